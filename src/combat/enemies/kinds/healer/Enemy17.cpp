/*
 * Runs an enemy that sleeps until the hero is near, then alternates random legs with a shot or a
 * heal. The control state only passes on to idle, idle wakes into the first leg, and both actions
 * return to a new leg. attackCount, raised at the start of either action, decides which one the
 * next leg leads to.
 */
#include "combat/enemies/kinds/healer/Enemy17.h"

#include "combat/enemies/EnemyStates.h"
#include "engine/scene/Fields.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

/// It wakes when the hero comes this near, whatever its detect range.
constexpr float WAKING_DISTANCE = 15;
constexpr float LEG_RADIUS = 5;
constexpr float LEG_LEAST_DISTANCE = 3;
constexpr float LEG_SECONDS = 3;
constexpr float SHOT_SECONDS = 1.5f;
constexpr float SHOT_TURN_SECONDS = 0.4f;
constexpr float HEAL_WIND_UP_SECONDS = 1;
constexpr float HEAL_SECONDS = 1;
/// Every third action, from the first, is a heal.
constexpr int ACTIONS_PER_HEAL = 3;

}  // namespace

REGISTER_COMPONENT(Enemy17);

void Enemy17::Describe(Fields& fields) {
    Enemy::Describe(fields);
    fields("HealArea", HealArea);
}

void Enemy17::ShowHealArea(bool isShown) {
    if (HealArea) HealArea->SetActive(isShown);
}

// Only OnHealingExecute closes the zone otherwise, so a healer killed during a heal would leave it
// open.
void Enemy17::Dead() {
    Enemy::Dead();
    ShowHealArea(false);
}

void Enemy17::OnControlStart() {
    m_StartPoint = Position();
    ChangeState<EnemyIdleState>();
}

void Enemy17::OnIdleStart() {
    m_IsMoving = false;
    AIDisableToMove();
}

void Enemy17::OnIdleExecute() {
    if (Distance(Position(), PlayerPosition()) <= WAKING_DISTANCE) ChangeState<EnemyMoveRandomState>();
}

void Enemy17::OnRandomMoveStart() {
    m_IsMoving = true;
    m_RandomPos = AIRandomNavmeshLocation(LEG_RADIUS, LEG_LEAST_DISTANCE);
    AIEnableToMove();
    m_TrackingTime = LEG_SECONDS;
}

void Enemy17::OnRandomMoveExecute() {
    AIMoveToTarget(m_RandomPos, 1);
    const bool isTimeUp = CountDown(m_TrackingTime);
    if (!isTimeUp && GetDistanceToTarget(m_RandomPos) > ARRIVED) return;
    // Neither the hero's distance nor the weapon's recharge has a say.
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    // Counts 0, 3 and 6 lead to a heal, while 1, 2, 4 and 5 lead to a shot.
    if (attackCount % ACTIONS_PER_HEAL != 0) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyHealingState>();
}

void Enemy17::OnAttackStart() {
    m_TrackingTime = SHOT_SECONDS;
    m_TurningTime = SHOT_TURN_SECONDS;
    m_Attacked = false;
    ++attackCount;
}

void Enemy17::OnAttackExecute() {
    // The shot's own clock waits for the turn, so the state lasts about 0.4 + 1.5 = 1.9 seconds.
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        TrackPlayer();
        return;
    }
    // The flag limits the state to one shot while the clock below runs out.
    if (!m_Attacked) {
        m_Attacked = true;
        m_Animator->SetTrigger("IsAttack");
        FireWeapon(0);
    }
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void Enemy17::OnHealingStart() {
    AIDisableToMove();
    m_CastingTime = HEAL_SECONDS;
    m_BreakingTime = HEAL_WIND_UP_SECONDS;
    ++attackCount;
}

void Enemy17::OnHealingExecute() {
    // The zone's second begins only after the wind-up's, so a heal takes about two seconds and the
    // zone is open for the latter one.
    if (!CountDown(m_BreakingTime)) return;
    m_Animator->SetTrigger("IsAttack");
    ShowHealArea(true);
    if (!CountDown(m_CastingTime)) return;
    ShowHealArea(false);
    ChangeState<EnemyMoveRandomState>();
}

}  // namespace qv
