#pragma once

#include "engine/scene/Template.h"

namespace qv {

class Animator;

/// A room's gate, edges, camera limits and light.
class BaseMap final : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenGate(bool isOpen);
    /// Switches the trigger off, so that the gate is not passed twice.
    void HideGateCollider();

    Ref<Animator> m_GateAnimator;
    /// The open passage.
    Ref<Node> m_PassGate;
    /// Keeps the hero from the trigger while the gate is closed.
    Ref<Node> m_GateCollider;
    Ref<Node> m_GateTriggerCollider;
    Template m_BakedLightPrefab;
    Ref<Node> m_MapTopTrans;
    Ref<Node> m_MapBottomTrans;
    Ref<Node> m_MapLeftTrans;
    Ref<Node> m_MapRightTrans;
    float m_CameraMaxZ = 0;
    float m_CameraMinZ = 0;
    /// How far the camera may move to either side.
    float m_CameraReachX = 0;
    /// The scene's default light is switched off in this room.
    bool IsUsingMapLight = false;
};

}  // namespace qv
