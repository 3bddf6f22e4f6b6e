/*
 * Runs a tank through idle, chase, attack and patrol, choosing by two distances to the hero: its
 * detect range and the range of weapon 0. Its battle cry records the start point, which the patrol
 * steers back to before it idles again. States that stand still switch the agent off, and whoever
 * leaves them must switch it on, or the next chase would not move.
 */
#include "combat/enemies/kinds/tank/EnemyGoblinTank1.h"

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "engine/world/NavAgent.h"

namespace qv {
namespace {

/// How near its start it counts as home.
constexpr float HOME_REACHED = 0.2f;

}  // namespace

REGISTER_COMPONENT(EnemyGoblinTank1);

void EnemyGoblinTank1::BattleCry() {
    Enemy::BattleCry();
    m_StartPoint = Position();
    ChangeState<EnemyIdleState>();
}

bool EnemyGoblinTank1::IsPlayerDetected() const {
    return InRangeDetect(Position(), PlayerPosition(), m_DetectRange);
}

bool EnemyGoblinTank1::IsPlayerInGunRange() const {
    return InRangeAttack(Position(), PlayerPosition(), WeaponAt(0).GetAttackRange());
}

void EnemyGoblinTank1::OnIdleStart() {
    PlayAnim("idle");
    AIDisableToMove();
}

void EnemyGoblinTank1::OnIdleExecute() {
    if (!IsPlayerDetected()) return;
    AIEnableToMove();
    ChangeState<EnemyChaseState>();
}

void EnemyGoblinTank1::OnIdleExit() {
    AIEnableToMove();
}

void EnemyGoblinTank1::OnChaseStart() {
    PlayAnim("run");
}

void EnemyGoblinTank1::OnChaseExecute() {
    AIMoveToTarget(PlayerPosition(), 1);
    // Gun range is tested before detection, so a hero within reach of the gun is attacked whatever
    // the detect range says.
    if (IsPlayerInGunRange()) {
        AIDisableToMove();
        return ChangeState<EnemyAttackState>();
    }
    if (IsPlayerDetected()) return;
    AIEnableToMove();
    ChangeState<EnemyPatrolState>();
}

void EnemyGoblinTank1::OnPatrolStart() {
    PlayAnim("run");
}

void EnemyGoblinTank1::OnPatrolExecute() {
    AIMoveToTarget(m_StartPoint, 1);
    if (IsPlayerDetected()) {
        AIEnableToMove();
        return ChangeState<EnemyChaseState>();
    }
    // Heights are flattened to 0, so a difference in level can't keep it from counting as home.
    if (Distance(WithY(Position(), 0), WithY(m_StartPoint, 0)) <= HOME_REACHED) ChangeState<EnemyIdleState>();
}

void EnemyGoblinTank1::OnAttackStart() {
    PlayAnim("idle");
    WeaponAt(0).Active(true);
    // The first shot comes a full recharge after it stops, and coming back into this state starts
    // that wait again.
    m_RechargingTime = WeaponAt(0).GetRechargeTime();
}

void EnemyGoblinTank1::OnAttackExecute() {
    // The clock is served before the range test, so a shot that falls due is still fired in the
    // frame the hero gets out of range.
    if (CountDown(m_RechargingTime)) {
        m_RechargingTime = WeaponAt(0).GetRechargeTime();
        FireWeapon(0);
    }
    if (IsPlayerInGunRange()) return AIRotateToTarget(PlayerPosition(), false, TURN_SPEED);
    AIEnableToMove();
    ChangeState<EnemyChaseState>();
}

void EnemyGoblinTank1::OnAttackExit() {
    WeaponAt(0).Active(false);
}

void EnemyGoblinTank1::OnDeadStart() {
    Enemy::OnDeadStart();
    // Played after the base start, so this clip is the last one asked for.
    PlayAnim("die");
}

}  // namespace qv
