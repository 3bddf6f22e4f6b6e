#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// Points a forearm at a target after each frame's animation, to try out aiming poses.
class TestAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Notes the moment of the shot, from which a recoil would be measured.
    void Fire();

    Vec3 m_Offset{0};
    Ref<Node> m_Target;
    Ref<Animator> m_Animator;
    Ref<Node> m_Forearm;
    /// Keys of the recoil's shape: (time, value).
    std::vector<Vec2> m_AnimationCurve;
    float recoilMaxRotation = 0;
    float recoilTimer = 0;
    float recoilDuration = 0;
};

}  // namespace qv
