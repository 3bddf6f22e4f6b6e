/*
 * Replaces the walking courier's movement with direct flight, moving the node itself while the
 * navigation agent stays off. The idle check is inherited, but it calls the search overridden
 * here, so a resting flyer also sets off for drops beyond m_Vision.
 */
#include "combat/heroes/couriers/CourierFly.h"

#include "combat/heroes/couriers/CourierStates.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "match/entities/IngameEntityManager.h"
#include "match/items/IngameItem.h"

namespace qv {
namespace {

constexpr float START_DELAY = 1;
constexpr float TURN_DEGREES_PER_SECOND = 1000;
/// The whole room.
constexpr float UNLIMITED_VISION = 9999999;

}  // namespace

REGISTER_COMPONENT(CourierFly);

void CourierFly::OnIdleStart() {
    Log::Info("Start OnIdleStart");
    m_IsMoving = false;
    AIDisableToMove();
    if (m_Animator) m_Animator->SetTrigger("flyidle");
}

void CourierFly::OnMovingStart() {
    Log::Info("Start Follow Character");
    m_IsMoving = true;
    delayFollow = START_DELAY;
    // The agent must not steer while TransformMoveToTarget sets the position.
    AIDisableToMove();
}

// It turns toward where it was heading, then picks where to head now.
void CourierFly::OnMovingExecute() {
    if (delayFollow > 0) {
        delayFollow -= Time::Delta();
        if (delayFollow <= 0 && m_Animator) m_Animator->SetTrigger("fly");
        return;
    }
    // At 1000 degrees per second, a frame of 0.02 s turns it by 20 degrees at most.
    AIRotateToTarget(m_TargetingPos, false, TURN_DEGREES_PER_SECOND);
    tf = FindNearestItem(m_Vision);
    if (tf) {
        m_TargetingPos = tf->Position();
    } else {
        m_TargetingPos = GetTargetPlayer();
        if (IsPlayerInRangeIdle()) {
            m_StateMachine.ChangeState(CourierIdleState::Instance());
            // Leaving here keeps it from gliding on after it has gone to rest.
            return;
        }
    }
    TransformMoveToTarget(m_TargetingPos, 1);
}

// The vision passed in is ignored.
Ref<Node> CourierFly::FindNearestItem(float) {
    const Ref<IngameItem> item = IngameEntityManager::Instance()->GetNearestItemTransform(GetNode(), UNLIMITED_VISION);
    return item ? item->GetNode() : nullptr;
}

}  // namespace qv
