/*
 * Runs enemies that fight from where they stand: a control state turns them to the hero until an
 * attack may open, and the attack state picks a clip and waits out its time. The clips call back
 * through named operations, and those do the firing. The spider stays outside this cycle and only
 * arms its weapon at its battle cry.
 */
#include "combat/enemies/kinds/turrets/Turrets.h"

#include "combat/enemies/EnemyStates.h"
#include "engine/scene/Fields.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr float LONG_ATTACK_SECONDS = 3.5f;
constexpr float SHORT_ATTACK_SECONDS = 1.5f;
constexpr float TWIN_STRIKE_SECONDS = 2;
constexpr float HEAVY_STRIKE_SECONDS = 1.5f;
/// Degrees a second while it waits; it turns at the usual speed once it attacks.
constexpr float HEAVY_TURN_SPEED = 150;

}  // namespace

REGISTER_COMPONENT(Enemy13);
REGISTER_COMPONENT(Enemy28);
REGISTER_COMPONENT(Enemy40);
REGISTER_COMPONENT(EnemyW1_Spider);

// The family

void Turret::OnControlStart() {
    Enemy::OnControlStart();
    StopAgent();
}

void Turret::OnControlExecute() {
    ExcuseHitAnimation();
    TrackPlayer();
    if (CanAttack()) ChangeState<EnemyAttackState>();
}

// Enemy40

void Enemy40::Expose(Operations& operations) {
    operations("Event_Attack1", [this] { Event_Attack1(); });
    operations("EndEvent_Attack1", [this] { EndEvent_Attack1(); });
    operations("Event_Attack2", [this] { Event_Attack2(); });
}

void Enemy40::Event_Attack1() {
    FireWeapon(0);
    IsLockRotate = true;
}

void Enemy40::OnAttackStart() {
    Enemy::OnAttackStart();
    m_IsMoving = false;
    m_Attacked = false;
    // Cleared here as well as by the clip's end event, so an attack cut short before that event
    // can't leave the next one with a frozen aim.
    IsLockRotate = false;
}

void Enemy40::OnAttackExecute() {
    if (!IsLockRotate) TrackPlayer();
    // The coin is tossed once an attack, since the flag shuts this block afterwards. The clip and
    // its time are chosen together: 1.5 seconds for `IsAttack2`, 3.5 for `IsAttack1`.
    if (!m_Attacked) {
        m_Attacked = true;
        const bool isShort = FlipCoin();
        m_Animator->SetTrigger(isShort ? "IsAttack2" : "IsAttack1");
        m_TrackingTime = isShort ? SHORT_ATTACK_SECONDS : LONG_ATTACK_SECONDS;
    }
    if (!CountDown(m_TrackingTime)) return;
    m_Attacked = false;
    ChangeState<EnemyControlState>();
}

void Enemy40::OnAttackExit() {
    // Both are reloaded whichever attack was drawn, so the unused weapon waits too.
    ReloadBothWeapons();
}

// Enemy13

void Enemy13::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy13::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_Attacked = false;
    BeginTurn(GetTargetPlayer());
    m_TrackingTime = TWIN_STRIKE_SECONDS;
}

void Enemy13::OnAttackExecute() {
    // The strike's 2 seconds don't run during the turn.
    if (RunTurnPhase()) return;
    if (RunStrike("IsAttack")) ChangeState<EnemyControlState>();
}

void Enemy13::OnAttackExit() {
    ReloadBothWeapons();
}

// Enemy28

void Enemy28::Describe(Fields& fields) {
    Turret::Describe(fields);
    fields("m_AttackID", m_AttackID);
}

void Enemy28::Expose(Operations& operations) {
    operations("EventFire", [this] { EventFire(); });
}

void Enemy28::OnControlStart() {
    Enemy::OnControlStart();  // NOLINT(bugprone-parent-virtual-call): not the turret's start, which stops its agent
}

void Enemy28::OnControlExecute() {
    ExcuseHitAnimation();
    m_TargetingPos = GetTargetPlayer();
    AIRotateToTarget(m_TargetingPos, false, HEAVY_TURN_SPEED);
    // The weapon named by the template decides only readiness; the range is that of weapon 0 for
    // any value.
    if (IsReadyAttack(m_AttackID) && IsPlayerInRangeAttack(0)) ChangeState<EnemyAttackState>();
}

void Enemy28::OnAttackStart() {
    Enemy::OnAttackStart();
    m_TrackingTime = HEAVY_STRIKE_SECONDS;
    m_Attacked = false;
    BeginTurn(GetTargetPlayer());
}

void Enemy28::OnAttackExecute() {
    if (RunShortTurnPhase()) return;
    // The clip's event fires both weapons; this call only starts the clip and reports when its
    // time is up.
    if (RunStrike("IsFire")) ChangeState<EnemyControlState>();
}

// EnemyW1_Spider

void EnemyW1_Spider::BattleCry() {
    Enemy::BattleCry();
    ActiveAttack(0);
}

}  // namespace qv
