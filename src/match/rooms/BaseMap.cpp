/*
 * Switches a room's gate between shut and open. The passage and its barrier are set to opposite
 * states, while the trigger is switched on by either call and stays on until HideGateCollider.
 */
#include "match/rooms/BaseMap.h"

#include "engine/world/Animator.h"

namespace qv {

REGISTER_COMPONENT(BaseMap);

void BaseMap::Describe(Fields& fields) {
    fields("m_GateAnimator", m_GateAnimator);
    fields("m_PassGate", m_PassGate);
    fields("m_GateCollider", m_GateCollider);
    fields("m_GateTriggerCollider", m_GateTriggerCollider);
    fields("m_BakedLightPrefab", m_BakedLightPrefab);
    fields("m_MapTopTrans", m_MapTopTrans);
    fields("m_MapBottomTrans", m_MapBottomTrans);
    fields("m_MapLeftTrans", m_MapLeftTrans);
    fields("m_MapRightTrans", m_MapRightTrans);
    fields("m_CameraMaxZ", m_CameraMaxZ);
    fields("m_CameraMinZ", m_CameraMinZ);
    fields("m_CameraReachX", m_CameraReachX);
    fields("IsUsingMapLight", IsUsingMapLight);
}

void BaseMap::OpenGate(bool isOpen) {
    m_PassGate->SetActive(isOpen);
    m_GateCollider->SetActive(!isOpen);
    // Also undoes an earlier HideGateCollider.
    m_GateTriggerCollider->SetActive(true);
    // Only opening is animated, and a gate without an animator still opens.
    if (isOpen && m_GateAnimator) m_GateAnimator->SetTrigger("Open");
}

void BaseMap::HideGateCollider() {
    m_GateTriggerCollider->SetActive(false);
}

}  // namespace qv
