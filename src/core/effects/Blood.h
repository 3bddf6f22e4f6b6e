#pragma once

#include <string>
#include <vector>

#include "core/kinds/BloodLifeType.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace qv {

class SpriteRenderer;

/// A stain on the floor, in one of several looks.
class Blood final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    void Init();
    /// Fades after a while, then returns to its pool.
    void FadeOut();

private:
    BloodLifeType m_Type = BloodLifeType::NONE;
    /// Each sprite goes with the material at its place.
    std::vector<std::string> m_list;
    std::vector<Material> shader;
    Ref<SpriteRenderer> m_Sprite;
    Tween m_Fade;
};

}  // namespace qv
