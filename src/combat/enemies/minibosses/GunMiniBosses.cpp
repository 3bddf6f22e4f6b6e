/*
 * Runs two mini-bosses as state machines: the control state hands over at once to the random walk,
 * the walk can lead into a strike, and the end of the strike leads back to the walk. The weapon
 * that strikes is picked by a slot number that moves on in the attack's exit, so the walk and the
 * strike after it read the same slot. The paired guns fire outside that cycle, from OnRunning in
 * one and from the walk in the other.
 */
#include "combat/enemies/minibosses/GunMiniBosses.h"

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "core/utility/Yielders.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(MiniBoss20);
REGISTER_COMPONENT(MiniBoss8);

// Slagworks

void MiniBoss20::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(2.5f);
}

void MiniBoss20::OnRunning() {
    Enemy::OnRunning();
    // Firing the first gun restarts its recharge, so the pair fires once a period of weapon 0. A wreck fires nothing.
    if (!IsDead() && WeaponAt(0).IsReadyToAttack()) {
        FireWeapon(0);
        FireWeapon(1);
    }
}

void MiniBoss20::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss20::OnRandomMoveStart() {
    AIDisableToMove();
    // The hero's position is read once per leg, so half the legs head for where the hero stood
    // when the leg began.
    m_TargetingPos = FlipCoin() ? AIRandomNavmeshLocation(6, 5) : GetTargetPlayer();
    m_IsMoving = true;
}

void MiniBoss20::OnRandomMoveExecute() {
    WalkLegOrStrike(AttackID + FIRST_STRIKE_WEAPON);
}

void MiniBoss20::OnAttackStart() {
    AIDisableToMove();
    m_TrackingTime = 2.5f;
    m_Attacked = false;
    m_IsMoving = false;
    BeginTurn(GetTargetPlayer());
}

void MiniBoss20::OnAttackExecute() {
    if (RunShortTurnPhase()) return;
    if (!m_Attacked) m_DelayedShot = StartRoutine(Event_Attack());
    if (RunStrike("IsAttack")) ChangeState<EnemyMoveRandomState>();
}

Routine MiniBoss20::Event_Attack() {
    co_await Yielders::Get(SHOT_DELAY);
    // Read now: the slot only moves on when the strike ends, well after this.
    FireWeapon(AttackID + FIRST_STRIKE_WEAPON);
}

void MiniBoss20::OnAttackExit() {
    Enemy::OnAttackExit();
    // The slots run 0, 1, 2 and back to 0, which fires weapons 2, 3 and 4 in turn. The loop below
    // reloads weapons 0 to 4, so the twin guns are included.
    AttackID = (AttackID + 1) % STRIKES;
    for (int weapon = 0; weapon < FIRST_STRIKE_WEAPON + STRIKES; ++weapon) ReloadWeapon(weapon);
}

void MiniBoss20::OnDeadStart() {
    Enemy::OnDeadStart();
    // Stops a shot still waiting out SHOT_DELAY, which would otherwise go off after death.
    m_DelayedShot.Stop();
}

// Caldera

void MiniBoss8::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(2);
}

void MiniBoss8::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss8::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss8::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(8, 5);
    m_IsMoving = true;
    m_TrackingTime = 1;
}

void MiniBoss8::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    WalkStraight();
    if (WeaponAt(2).IsReadyToAttack()) {
        FireWeapon(2);
        FireWeapon(3);
    }
    // Reach is that of weapon 0 for both strikes, while readiness is asked of the weapon whose
    // turn it is.
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackId)) return ChangeState<EnemyAttackState>();
    if (!HasArrived(0.2f)) return;
    m_IsMoving = false;
    // After arriving it stands for a second, then enters the same state again, which picks a new
    // point and resets the pause.
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss8::OnAttackStart() {
    Enemy::OnAttackStart();
    m_Attacked = false;
    m_IsMoving = false;
    m_TargetingPos = GetTargetPlayer();
    m_TrackingTime = 2.7f;
}

void MiniBoss8::OnAttackExecute() {
    TrackPlayer();
    if (RunStrike("IsAttack")) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss8::OnAttackExit() {
    Enemy::OnAttackExit();
    m_AttackId = 1 - m_AttackId;
    ReloadWeapon(m_AttackId);
}

}  // namespace qv
