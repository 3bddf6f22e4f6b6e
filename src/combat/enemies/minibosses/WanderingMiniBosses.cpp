/*
 * Runs mini-bosses that alternate legs to random points with strikes by a rotating weapon slot.
 * The start hook of a state sets its target and timers, the execute hook runs them down and
 * changes state, and clip events registered in Expose fire the weapons. The slot moves on at a
 * different moment in each class: as the strike starts, at its event, or as it ends. Code that
 * reads the slot during a strike must therefore respect that class's order. m_TrackingTime is
 * shared by legs and strikes, so each start hook has to set it.
 */
#include "combat/enemies/minibosses/WanderingMiniBosses.h"

#include <array>

#include "combat/enemies/EnemyStates.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr float PAUSE_SECONDS = 0.5f;
constexpr float AIM_SPEED_400 = 400;

}  // namespace

REGISTER_COMPONENT(MiniBoss1);
REGISTER_COMPONENT(MiniBoss3);
REGISTER_COMPONENT(MiniBoss5);
REGISTER_COMPONENT(MiniBoss7);
REGISTER_COMPONENT(MiniBoss13);

// Sporecap

void MiniBoss1::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(2);
    m_AttackID = 0;
}

void MiniBoss1::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss1::OnControlStart() {
    Enemy::OnControlStart();
}

void MiniBoss1::OnControlExecute() {
    ExcuseHitAnimation();
    // Range is measured with weapon 0 whatever the slot is, while readiness is asked of the slot's
    // own weapon.
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackID)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss1::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_IsMoving = true;
    BeginTurn(AIRandomNavmeshLocation(7, 4));
    m_TrackingTime = 2.5f;
}

void MiniBoss1::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    if (RunShortTurnPhase()) return;
    // Comes after the turn phase, so a strike can cut the walk short but not the turn.
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackID)) return ChangeState<EnemyAttackState>();
    TransformMoveToTarget(m_TargetingPos, 1);
    if (IsLegOver(0.5f)) ChangeState<EnemyControlState>();
}

void MiniBoss1::OnAttackStart() {
    Enemy::OnAttackStart();
    StopAgent();
    m_Attacked = false;
    m_TrackingTime = 4;
    m_HasFire = false;
}

void MiniBoss1::OnAttackExecute() {
    TrackPlayer();
    if (!RunStrike("IsAttack")) return;
    // Wraps at the number of attack behaviours, so with three the slot after 2 is 0. The list must
    // not be empty, or the remainder would divide by zero.
    m_AttackID = (m_AttackID + 1) % static_cast<int>(m_EnemyAttackBehaviors.size());
    // Restarts the weapon that the next wander will wait for, so its recharge counts from the end
    // of this strike.
    ReloadWeapon(m_AttackID);
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss1::Event_Attack() {
    // Lets one shot through per strike, however often the clip raises the event; OnAttackStart
    // lifts the block.
    if (m_HasFire) return;
    m_HasFire = true;
    FireWeapon(m_AttackID);
}

// Warden

void MiniBoss3::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(1.5f);
}

void MiniBoss3::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss3::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss3::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    BeginTurn(AIRandomNavmeshLocation(6, 3));
    m_IsMoving = false;
    m_TrackingTime = PAUSE_SECONDS;
}

void MiniBoss3::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    if (RunTurnPhase()) {
        // The moving flag stays down during the turn and goes up once the timer has passed below
        // zero. This frame still returns without a step.
        if (m_TurningTime < 0) m_IsMoving = true;
        return;
    }
    if (IsReadyAttack(m_AttackId) && IsPlayerInRangeAttack(m_AttackId)) return ChangeState<EnemyAttackState>();
    // It steps first, so that the pause starts in the frame it arrives.
    TransformMoveToTarget(m_TargetingPos, 1);
    if (!HasArrived(0.5f)) return;
    m_IsMoving = false;
    // Entering the same state again runs OnRandomMoveStart, which picks a new point and refills
    // the pause.
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss3::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_Attacked = false;
    m_BreakingTime = 0.5f;
    m_TrackingTime = 2.5f;
}

void MiniBoss3::OnAttackExecute() {
    // An aiming phase of half a second comes before the clip. The hero's position is read again
    // each frame, and this method stops turning once the timer is below zero.
    if (m_BreakingTime >= 0) {
        CountDown(m_BreakingTime);
        m_TargetingPos = GetTargetPlayer();
        AIRotateToTarget(m_TargetingPos, false, AIM_SPEED_400);
        return;
    }
    // The event moves the slot on in mid-strike, so the name passed here changes after it: a
    // strike begun in slot 0 passes "IsAttack2" at first and "IsAttack1" afterwards.
    if (RunStrike(m_AttackId == 0 || m_AttackId == 2 ? "IsAttack2" : "IsAttack1")) {
        ChangeState<EnemyMoveRandomState>();
    }
}

void MiniBoss3::OnAttackExit() {
    // After the event this is already the next slot's weapon: a strike begun in slot 0 restarts
    // weapon 1. If no event came, it is still the strike's own.
    ReloadWeapon(m_AttackId);
}

void MiniBoss3::Event_Attack() {
    // The slots run 0, 1, 2, 0, but slot and weapon numbers part ways: slot 0 fires weapon 0, slot
    // 1 fires 1 or 2, and slot 2 fires 3. Each case sets the next slot before it fires.
    switch (m_AttackId) {
        case 0:
            m_AttackId = 1;
            FireWeapon(0);
            ReloadWeapon(1);
            ReloadWeapon(2);
            ReloadWeapon(3);
            break;
        case 1:
            m_AttackId = 2;
            ReloadWeapon(0);
            // The weapon that the coin passes over is neither fired nor restarted in this case.
            // Weapon 2 is restarted in OnAttackExit, being the next slot's.
            FireWeapon(FlipCoin() ? 2 : 1);
            ReloadWeapon(3);
            break;
        // Takes slot 2 and would also bring any unexpected value back to 0.
        default:
            m_AttackId = 0;
            ReloadWeapon(0);
            ReloadWeapon(1);
            ReloadWeapon(2);
            FireWeapon(3);
            break;
    }
}

// Old Needles

void MiniBoss5::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(1.3f);
    m_AttackID = 0;
}

void MiniBoss5::Expose(Operations& operations) {
    operations("Event_Attack1", [this] { Event_Attack1(); });
    operations("Event_Attack2", [this] { Event_Attack2(); });
    operations("Event_Attack3", [this] { Event_Attack3(); });
    operations("Event_Attack4", [this] { Event_Attack4(); });
}

void MiniBoss5::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss5::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(6, 5);
    m_IsMoving = true;
    m_TrackingTime = PAUSE_SECONDS;
}

void MiniBoss5::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    WalkStraight();
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackID)) return ChangeState<EnemyAttackState>();
    if (!HasArrived()) return;
    m_IsMoving = false;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss5::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_Attacked = false;
    m_IsMoving = false;
    m_TrackingTime = 3;
    BeginTurn(GetTargetPlayer());
    // The slot moves on now, so that the next wander already waits for the next volley's weapon.
    m_Animator->SetInteger("AttackType", m_AttackID + 1);
    // Must follow the AttackType line, which needs this strike's slot: slot 0 sends 1 and then
    // becomes 1, and the last volley wraps to 0.
    m_AttackID = (m_AttackID + 1) % VOLLEYS;
}

void MiniBoss5::OnAttackExecute() {
    if (RunShortTurnPhase()) return;
    // The result is kept so that it still turns to the hero in the strike's last frame, before the
    // state changes.
    const bool isOver = RunStrike("IsAttack");
    TrackPlayer();
    if (isOver) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss5::OnAttackExit() {
    // Every volley's weapon recharges from the end of the strike, including the one the next
    // wander waits for.
    for (int weapon = 0; weapon < VOLLEYS; ++weapon) ReloadWeapon(weapon);
}

// Rime Wraith

void MiniBoss7::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(1.5f);
    m_AttackID = 0;
}

void MiniBoss7::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss7::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss7::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    // The upper bound is left out, so the radius is 6, 7 or 8.
    const float radius = static_cast<float>(Random::Range(6, 9));
    m_TargetingPos = WithY(AIRandomNavmeshLocation(Vec3(0, 1, 0), radius, 5), 1);
    m_IsMoving = true;
    m_TrackingTime = PAUSE_SECONDS;
}

void MiniBoss7::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    WalkStraight();
    if (!HasArrived(0.2f)) return;
    m_IsMoving = false;
    // Range and recharge are looked at only after the pause, so a leg is always walked to its end;
    // if either fails, another leg follows.
    if (!CountDown(m_TrackingTime)) return;
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackID)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss7::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_TrackingTime = 2;
    m_Attacked = false;
}

void MiniBoss7::OnAttackExecute() {
    const bool isOver = RunStrike("IsFire");
    TrackPlayer();
    if (isOver) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss7::Event_Attack() {
    constexpr int WEAPONS = 3;
    // A slot outside 0 to 2 counts as the last weapon, so 3 would fire weapon 2.
    const int fired = m_AttackID >= 0 && m_AttackID < WEAPONS ? m_AttackID : WEAPONS - 1;
    for (int weapon = 0; weapon < WEAPONS; ++weapon) {
        if (weapon == fired) {
            FireWeapon(weapon);
        } else {
            ReloadWeapon(weapon);
        }
    }
    // From slot 1, weapon 1 fires, weapons 0 and 2 restart, and the slot becomes 2. The next
    // strike's weapon thus recharges from this event, not from the strike's end.
    m_AttackID = (fired + 1) % WEAPONS;
}

// Bombard

void MiniBoss13::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(1.8f);
}

void MiniBoss13::Expose(Operations& operations) {
    operations("Event_Fire1", [this] { Event_Fire1(); });
    operations("Event_Fire2", [this] { Event_Fire2(); });
}

void MiniBoss13::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss13::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(Vec3(0), 6, 4);
    m_IsMoving = true;
    m_TrackingTime = PAUSE_SECONDS;
}

void MiniBoss13::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    // Arrival is tested before the step, so the pause starts in the frame after the one that
    // reaches the point.
    if (!HasArrived(0.2f)) {
        m_IsMoving = true;
        return WalkStraight();
    }
    m_IsMoving = false;
    if (!CountDown(m_TrackingTime)) return;
    // Only weapon 0's recharge counts, and neither range nor sight: it strikes from wherever the leg ended.
    if (IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss13::OnAttackStart() {
    Enemy::OnAttackStart();
    m_Attacked = false;
    m_TrackingTime = 2.5f;
    m_IsMoving = false;
    m_TurningTime = 0.5f;
}

void MiniBoss13::OnAttackExecute() {
    if (m_TurningTime > 0) {
        CountDown(m_TurningTime);
        return TrackPlayer();
    }
    // The first slot keeps the facing that its turn ended with; the others follow the hero.
    if (m_AttackID != 0) TrackPlayer();
    // Slots 0 and 1 share the first clip, 2 and 3 the second.
    if (RunStrike(m_AttackID > 1 ? "IsFire2" : "IsFire1")) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss13::OnAttackExit() {
    // Indexed by the slot just used: 0 leads to 2, 2 to 1 and 1 to 3, so the two clips alternate.
    constexpr std::array<int, 3> NEXT_SLOT{2, 3, 1};
    for (int weapon = 0; weapon < 4; ++weapon) ReloadWeapon(weapon);
    // Slot 3 lies past the table's end and goes back to 0, which closes the round 0, 2, 1, 3; the
    // bounds check also catches any stray value.
    m_AttackID = m_AttackID >= 0 && m_AttackID < std::ssize(NEXT_SLOT) ? NEXT_SLOT[m_AttackID] : 0;
}

// Fires a fixed pair at once and does not read the slot.
void MiniBoss13::Event_Fire2() {
    FireWeapon(2);
    FireWeapon(3);
}

}  // namespace qv
