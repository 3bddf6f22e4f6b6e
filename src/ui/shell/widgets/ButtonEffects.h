#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Animator;
class Button;
class Image;

/// Shows one picture while its button is interactable and another while it is not.
class UIButtonSwapSprite final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    Ref<Button> m_Button;
    Ref<Image> m_ImageButton;
    std::array<std::string, 2> m_Sprites;
};

/// Flashes every few seconds, out of step with other buttons.
class UIFlashButton final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<Animator> m_FlashAnimator;
    float m_Time = 0;
};

}  // namespace qv
