#pragma once

#include "engine/scene/Node.h"

namespace qv {

class Character;
class UIProgressBar;

/// The bars that float over the hero for a while after each hit.
class HeroHealthBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void Setup(Ref<Character> character);
    void Show();
    void Hide();

private:
    void Follow();

    Ref<UIProgressBar> m_HPBar;
    Ref<UIProgressBar> m_ShieldBar;
    Ref<Character> m_Character;
    Vec3 offset{0, 1.3f, 0.3f};
    float m_HideTime = 0;
};

}  // namespace qv
