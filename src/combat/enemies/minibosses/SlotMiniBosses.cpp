/*
 * Runs mini-bosses that wander or wait until a weapon is ready, strike, and pass the turn to the
 * next weapon. AttackID carries that turn through the states: the wander or control hooks test it,
 * OnAttackExecute picks a clip by it, and the handlers registered in Expose fire when the clip's
 * event arrives. OnAttackExit moves it on, so until then the whole strike sees one slot.
 * m_TrackingTime serves both the pause after a leg and the strike, so the start hooks set it anew.
 */
#include "combat/enemies/minibosses/SlotMiniBosses.h"

#include <string_view>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/patterns/MiniBossPatterns.h"
#include "engine/scene/Node.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr float PAUSE_SECONDS = 0.5f;
/// From the Sand Pharaoh's "IsAttack2" until its event places the beams, and a little over.
constexpr float BEAMS_WIND_UP = 0.65f;
constexpr std::string_view SLOT_CLIPS[] = {"IsAttack1", "IsAttack2", "IsAttack3"};

}  // namespace

REGISTER_COMPONENT(MiniBoss14);
REGISTER_COMPONENT(MiniBoss15);
REGISTER_COMPONENT(MiniBoss16);
REGISTER_COMPONENT(MiniBoss18);
REGISTER_COMPONENT(MiniBoss19);

void SlotMiniBoss::BattleCry() {
    Enemy::BattleCry();
    if (m_Kind.scale > 0) Self().SetLocalScale(m_Kind.scale);
}

void SlotMiniBoss::Settle() {
    AIDisableToMove();
    m_IsMoving = false;
}

void SlotMiniBoss::OnControlStart() {
    Settle();
    ChangeState<EnemyMoveRandomState>();
}

Vec3 SlotMiniBoss::LegEnd() {
    return AIRandomNavmeshLocation(m_Kind.legRadius, m_Kind.legDistance);
}

void SlotMiniBoss::OnRandomMoveStart() {
    AIDisableToMove();
    m_TargetingPos = LegEnd();
    m_IsMoving = true;
    if (m_Kind.pausesAfterLeg) m_TrackingTime = PAUSE_SECONDS;
}

void SlotMiniBoss::OnRandomMoveExecute() {
    WalkLegOrStrike(AttackID);
}

void SlotMiniBoss::OnAttackStart() {
    Settle();
    m_Attacked = false;
    m_TrackingTime = m_Kind.strikeSeconds;
}

void SlotMiniBoss::OnAttackExit() {
    // Three slots run 0, 1, 2, 0. Moving on any earlier would make an event in mid-strike fire the
    // next slot's weapon.
    AttackID = (AttackID + 1) % m_Kind.slots;
    if (!m_Kind.reloadsAfterStrike) return;
    // Stops at the slot count, so the extra weapon that Geode's last slot may draw, number 4, is
    // not restarted here.
    for (int weapon = 0; weapon < m_Kind.slots; ++weapon) ReloadWeapon(weapon);
}

// Sand Pharaoh

void MiniBoss14::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss14::OnRandomMoveExecute() {
    // It walks first, so that the pause starts in the frame it arrives.
    WalkStraight();
    // CountDown is reached only after arrival, so walking time does not eat into the pause.
    if (!HasArrived() || !CountDown(m_TrackingTime)) return;
    // Weapon 0 alone paces it, and nothing but a strike restarts that.
    if (IsPlayerInRangeDetect() && IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss14::OnAttackStart() {
    SlotMiniBoss::OnAttackStart();
    m_TurningTime = 0.5f;
    m_TargetingPos = GetTargetPlayer();
    // Gives the event a valid weapon even before BeginSlotStrike has made its draw.
    m_StrikeWeapon = AttackID;
}

void MiniBoss14::OnAttackExecute() {
    if (RunShortTurnPhase()) return;
    // Has to come before RunStrike, since the clip's event fires whatever weapon was drawn here.
    if (!m_Attacked) BeginSlotStrike();
    if (RunStrike(AttackID == 0 ? "IsAttack1" : "IsAttack2")) ChangeState<EnemyControlState>();
}

void MiniBoss14::BeginSlotStrike() {
    // The coin is tossed only in the last slot: with three slots, slot 2 gives weapon 2 or 3,
    // while slots 0 and 1 keep their own.
    m_StrikeWeapon = AttackID == Slots() - 1 && FlipCoin() ? AttackID + 1 : AttackID;
    const auto& pattern = WeaponAt(m_StrikeWeapon).m_SPShoot;
    if (const auto beams = pattern.As<MiniBoss14Sp1>()) beams->ShowLanes(BEAMS_WIND_UP);
}

void MiniBoss14::Event_Attack() {
    FireWeapon(m_StrikeWeapon);
}

// Tusker

void MiniBoss15::Expose(Operations& operations) {
    operations("Event_Attack1", [this] { Event_Attack1(); });
    operations("Event_Attack2", [this] { Event_Attack2(); });
    operations("Event_Attack3", [this] { Event_Attack3(); });
}

void MiniBoss15::OnRandomMoveExecute() {
    // Tested before the step, so a ready weapon cuts short the leg or the pause.
    if (IsPlayerInRangeAttack(AttackID) && IsReadyAttack(AttackID)) return ChangeState<EnemyAttackState>();
    WalkStraight();
    if (HasArrived() && CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss15::OnAttackExecute() {
    TrackPlayer();
    // The remainder keeps the index inside the three-entry clip table, so a higher slot count
    // would need a longer table.
    if (RunStrike(SLOT_CLIPS[AttackID % Slots()])) ChangeState<EnemyMoveRandomState>();
}

// Snapmaw

void MiniBoss16::Expose(Operations& operations) {
    operations("Event_Attack1", [this] { Event_Attack1(); });
    operations("EndEvent_Attack1", [this] { EndEvent_Attack1(); });
    operations("Event_Attack2", [this] { Event_Attack2(); });
}

void MiniBoss16::OnControlExecute() {
    ExcuseHitAnimation();
    TrackPlayer();
    // The slot changes only when a strike ends, so it waits here for this one weapon, however long
    // that takes.
    if (IsPlayerInRangeAttack(AttackID) && IsReadyAttack(AttackID)) ChangeState<EnemyAttackState>();
}

void MiniBoss16::OnAttackStart() {
    SlotMiniBoss::OnAttackStart();
    // Clears a lock left by a strike that ended before EndEvent_Attack1 came; otherwise the next
    // strike could not turn.
    IsLockRotate = false;
}

void MiniBoss16::OnAttackExecute() {
    if (!IsLockRotate) TrackPlayer();
    if (RunStrike(AttackID == 0 ? "IsAttack1" : "IsAttack2")) ChangeState<EnemyControlState>();
}

void MiniBoss16::Event_Attack1() {
    FireWeapon(0);
    // The spiral keeps the facing it started with until the clip lets go.
    IsLockRotate = true;
}

// Overmind

void MiniBoss18::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss18::OnAttackExecute() {
    TrackPlayer();
    if (RunStrike("IsFire")) ChangeState<EnemyMoveRandomState>();
}

// Geode

void MiniBoss19::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

Vec3 MiniBoss19::LegEnd() {
    // The hero's position is taken once, as the leg starts, so it walks to where he was then.
    return FlipCoin() ? SlotMiniBoss::LegEnd() : GetTargetPlayer();
}

void MiniBoss19::OnAttackStart() {
    SlotMiniBoss::OnAttackStart();
    // It still holds the walk's destination, and turns to that rather than to the hero.
    m_TurningTime = GetTurningTimeByTarget(m_TargetingPos);
}

void MiniBoss19::OnAttackExecute() {
    if (RunShortTurnPhase()) return;
    if (RunStrike(AttackID == 1 ? "IsAttack1" : "IsAttack2")) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss19::Event_Attack() {
    // With four slots, slot 3 fires weapon 3 or 4, drawn only when the event arrives.
    if (AttackID == Slots() - 1) return FireWeapon(FlipCoin() ? AttackID + 1 : AttackID);
    FireWeapon(AttackID);
}

}  // namespace qv
