#include "combat/enemies/WarningMark.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "match/IngameManager.h"

namespace qv {

REGISTER_COMPONENT(WarningMark);

void WarningMark::OnEnable() {
    if (const auto match = IngameManager::Instance()) match->m_WarningMarks.push_back(GetNode());
}

void WarningMark::OnDisable() {
    if (const auto match = IngameManager::Instance()) std::erase(match->m_WarningMarks, GetNode());
}

std::array<Vec3, 4> WarningMark::Edges() const {
    // A sprite spans its size across its node's x and z, which the scale stretches; a rim may reach past the disc.
    Vec2 size(0);
    for (const auto& sprite : Self().GetComponentsInChildren<SpriteRenderer>()) {
        const Node& node = sprite->Self();
        if (&node == &Self()) {
            size = glm::max(size, sprite->m_Size);
        } else if (node.Parent() == GetNode()) {
            size = glm::max(size, sprite->m_Size * Vec2(node.LocalScale().x, node.LocalScale().z));
        }
    }
    const Vec2 half = (size == Vec2(0) ? Vec2(1) : size) / 2.f;
    return {Self().TransformPoint({half.x, 0, 0}), Self().TransformPoint({-half.x, 0, 0}),
            Self().TransformPoint({0, 0, half.y}), Self().TransformPoint({0, 0, -half.y})};
}

}  // namespace qv
