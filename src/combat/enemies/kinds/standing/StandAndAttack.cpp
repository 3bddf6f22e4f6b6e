/*
 * Drives a family of enemies that test for an attack, strike, and walk a random leg, each step
 * being one state with a start and a per-frame execute. A start loads the shared target, the
 * timers and the attacked flag, and the execute counts them down and asks for the next state. Most
 * shots come from the attack clip through a named operation, while Enemy2 fires from its own code
 * at the end of a dash. Kinds that move without the agent switch it off in their own starts, since
 * the family's starts switch it on.
 */
#include "combat/enemies/kinds/standing/StandAndAttack.h"

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "engine/scene/Random.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr float LEG_RADIUS = 6;
constexpr float LEG_LEAST_DISTANCE = 4;
constexpr float LEG_SECONDS = 3;
constexpr float STRIKE_SECONDS = 1.5f;

constexpr float HOVER_HEIGHT = 1;
constexpr float DASH_SPEED = 4;
/// It fires once it is this near the end of its dash.
constexpr float DASH_REACH = 1;
constexpr float DASHER_LEG_RADIUS = 5;
constexpr float DASHER_LEG_LEAST_DISTANCE = 2;
constexpr float DASHER_LEG_SECONDS = 2.5f;

constexpr float MORTAR_AIM_SECONDS = 1;
constexpr float MORTAR_STRIKE_SECONDS = 2;
constexpr float MORTAR_LEG_RADIUS = 5;
constexpr float MORTAR_LEG_LEAST_DISTANCE = 3;

constexpr Vec3 LARGE_SCALE{1.2f, 1.1f, 1.2f};
constexpr float LARGE_STRIKE_SECONDS = 2;

constexpr float HUNTER_AIM_SECONDS = 0.5f;
constexpr float HUNTER_STRIKE_SECONDS = 2;
constexpr float HUNTER_LEG_RADIUS = 5;
constexpr float HUNTER_LEG_LEAST_DISTANCE = 4;
constexpr float HUNTER_PAUSE_SECONDS = 0.5f;

constexpr float FLOAT_HEIGHT = 0.9f;
constexpr float FLOAT_SCALE = 1.1f;
constexpr float FLOATER_STRIKE_SECONDS = 3;

}  // namespace

REGISTER_COMPONENT(Enemy2);
REGISTER_COMPONENT(Enemy3);
REGISTER_COMPONENT(Enemy4);
REGISTER_COMPONENT(Enemy8);
REGISTER_COMPONENT(Enemy12);
REGISTER_COMPONENT(Enemy24);
REGISTER_COMPONENT(Enemy31);

// The family

void StandingAttacker::Expose(Operations& operations) {
    // The call through the lambda is virtual, so this one registration also reaches the overrides
    // in Enemy4 and Enemy12.
    operations("Event_Attack", [this] { Event_Attack(); });
}

void StandingAttacker::OnControlStart() {
    Enemy::OnControlStart();
    m_IsMoving = false;
    AIEnableToMove();
}

// Both branches ask for another state, so the enemy never waits here: it either strikes or walks a
// leg and then tests again.
void StandingAttacker::OnControlExecute() {
    ExcuseHitAnimation();
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void StandingAttacker::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_TargetingPos = AIRandomNavmeshLocation(LEG_RADIUS, LEG_LEAST_DISTANCE);
    StartAgent();
    m_TrackingTime = LEG_SECONDS;
}

void StandingAttacker::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    // The clock is the way out when the point can't be reached: after 3 seconds the leg ends
    // wherever the enemy stands.
    const bool isTimeUp = CountDown(m_TrackingTime);
    AIMoveToTarget(m_TargetingPos, 1);
    if (!isTimeUp && !HasArrived()) return;
    // With the hero dead it starts another leg and skips the control state, so it wanders on
    // without testing for an attack.
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyControlState>();
}

void StandingAttacker::BeginAimedStrike(float seconds) {
    Enemy::OnAttackStart();
    BeginTurn(PlayerPosition());
    AIDisableToMove();
    m_Attacked = false;
    // The strike's time is loaded here but not yet counted; `RunAimedStrike` leaves it alone until
    // the turn is done.
    m_TrackingTime = seconds;
    m_IsMoving = false;
}

bool StandingAttacker::RunAimedStrike() {
    // While the turn phase still runs, the short circuit holds back the strike and the answer is
    // false. After that the answer is the strike's own.
    return !RunTurnPhase() && RunStrikeOfEitherType();
}

// Enemy3

void Enemy3::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
}

void Enemy3::OnAttackStart() {
    BeginAimedStrike(STRIKE_SECONDS);
}

void Enemy3::OnAttackExecute() {
    if (RunAimedStrike()) ChangeState<EnemyMoveRandomState>();
}

void Enemy3::OnAttackExit() {
    // The reload waits for the exit, so it follows the whole strike and not the shot within the
    // clip.
    ReloadWeapon(0);
}

// Enemy2

void Enemy2::BattleCry() {
    SetHeight(HOVER_HEIGHT);
    Enemy::BattleCry();
}

void Enemy2::OnControlStart() {
    Enemy::OnControlStart();  // NOLINT(bugprone-parent-virtual-call): not the standing start, which sets it walking
    m_IsMoving = false;
    AIDisableToMove();
}

void Enemy2::OnAttackStart() {
    Enemy::OnAttackStart();
    // The point is lifted to the hovering height, so the turn is begun toward something level with
    // the enemy.
    BeginTurn(WithY(PlayerPosition(), HOVER_HEIGHT));
    m_Attacked = false;
    AIDisableToMove();
}

void Enemy2::OnAttackExecute() {
    // The frame that ends the turn still returns here, so the dash starts one frame later, toward
    // a spot that no longer changes.
    if (m_TurningTime >= 0) {
        RotateToward(PlayerPosition());
        // The aim is taken as the turn ends, so a hero who moved meanwhile is still met.
        if (CountDown(m_TurningTime)) m_TargetingPos = GetTargetPlayer();
        return;
    }
    TransformMoveToTarget(m_TargetingPos, DASH_SPEED);
    // Distance alone ends the dash: this method keeps no clock for it, and goes on until the fixed
    // spot is within 1.
    if (GetDistanceToTarget(m_TargetingPos) > DASH_REACH) return;
    FireWeapon(0);
    ChangeState<EnemyControlState>();
}

void Enemy2::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();  // NOLINT(bugprone-parent-virtual-call): not the standing start, which sets it walking
    // A navmesh point lies at floor level, so it is raised to keep the leg at the hovering height.
    m_TargetingPos = WithY(AIRandomNavmeshLocation(DASHER_LEG_RADIUS, DASHER_LEG_LEAST_DISTANCE), HOVER_HEIGHT);
    AIDisableToMove();
    m_TrackingTime = DASHER_LEG_SECONDS;
}

void Enemy2::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    WalkStraight();
    if (!IsLegOver()) return;
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyControlState>();
}

// Enemy4

void Enemy4::OnControlExecute() {
    ExcuseHitAnimation();
    // Range is measured with weapon 0 whichever weapon is due, but readiness is asked of the one
    // whose turn it is.
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(attackID)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy4::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
}

void Enemy4::OnAttackStart() {
    Enemy::OnAttackStart();
    m_TargetingPos = PlayerPosition();
    AIDisableToMove();
    m_Attacked = false;
    m_TrackingTime = STRIKE_SECONDS;
    m_IsMoving = false;
}

void Enemy4::OnAttackExecute() {
    // There is no turning phase before this strike. The aim is renewed in every frame instead, so
    // the enemy follows the hero through the full 1.5 seconds.
    m_TargetingPos = PlayerPosition();
    RotateToward(m_TargetingPos);
    if (RunStrikeOfEitherType()) ChangeState<EnemyMoveRandomState>();
}

// With `attackID` at 0 it fires weapon 0, reloads weapon 1 and stores 1; the next event fires 1,
// reloads 0 and stores 0. Any value other than 0 counts as 1. The turn passes with each event and
// not with each strike, so a clip that raised the event twice would use both weapons.
void Enemy4::Event_Attack() {
    const int fired = attackID == 0 ? 0 : 1;
    const int next = 1 - fired;
    FireWeapon(fired);
    ReloadWeapon(next);
    attackID = next;
}

// Enemy8

void Enemy8::Expose(Operations& operations) {
    // The family's registration must stay, because the shot itself still comes through
    // `Event_Attack`; this kind only adds the earlier event.
    StandingAttacker::Expose(operations);
    operations("Event_FireBegin", [this] { Event_FireBegin(); });
}

void Enemy8::Event_FireBegin() {
    // The clip starts only after the aim is over, so the weapon already holds the last saved
    // target when this runs.
    WeaponAt(0).PreAttack();
}

void Enemy8::OnControlStart() {
    Enemy::OnControlStart();  // NOLINT(bugprone-parent-virtual-call): not the standing start, which sets it walking
    AIDisableToMove();
    m_IsMoving = false;
}

void Enemy8::OnControlExecute() {
    ExcuseHitAnimation();
    // Unlike the family's test, this one asks for the detect range and weapon 0's readiness.
    if (IsPlayerInRangeDetect() && IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy8::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_TurningTime = MORTAR_AIM_SECONDS;
    m_Attacked = false;
    m_TrackingTime = MORTAR_STRIKE_SECONDS;
    m_IsMoving = false;
}

void Enemy8::OnAttackExecute() {
    // Each frame of the aim replaces the target and saves it in the weapon, so the last one
    // stands. Once the strike begins, neither the target nor the facing is updated here, and a
    // hero who keeps moving can leave the spot.
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        m_TargetingPos = GetTargetPlayer();
        WeaponAt(0).SaveTargetPlayer(Vec3(0));
        RotateToward(m_TargetingPos);
        return;
    }
    if (RunStrike("IsFire")) ChangeState<EnemyMoveRandomState>();
}

void Enemy8::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();  // NOLINT(bugprone-parent-virtual-call): not the standing start, which sets it walking
    m_IsMoving = true;
    m_TargetingPos = AIRandomNavmeshLocation(MORTAR_LEG_RADIUS, MORTAR_LEG_LEAST_DISTANCE);
    AIDisableToMove();
    m_TrackingTime = LEG_SECONDS;
}

void Enemy8::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    WalkStraight();
    if (!IsLegOver()) return;
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyControlState>();
}

// Enemy12

void Enemy12::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    // It grows more in width than in height: 1.2 across against 1.1 upward.
    Self().SetLocalScale(LARGE_SCALE);
}

void Enemy12::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
}

void Enemy12::OnAttackStart() {
    BeginAimedStrike(LARGE_STRIKE_SECONDS);
}

void Enemy12::OnAttackExecute() {
    if (RunAimedStrike()) ChangeState<EnemyMoveRandomState>();
}

void Enemy12::OnAttackExit() {
    // One event fires both weapons, so both need reloading.
    ReloadBothWeapons();
}

// Enemy24

void Enemy24::OnControlStart() {
    // This kind's starts leave out the base starts, so each must set for itself the flags and
    // timers its execute relies on.
    AIDisableToMove();
    m_IsMoving = false;
}

void Enemy24::OnControlExecute() {
    if (IsPlayerInRangeDetect() && IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy24::OnChaseStart() {
    StartAgent();
}

void Enemy24::OnChaseExecute() {
    if (CanAttack()) {
        // The agent was started for the chase and has to be stopped here, because the strike is
        // made standing.
        StopAgent();
        return ChangeState<EnemyAttackState>();
    }
    Pursue(GetTargetPlayer());
}

void Enemy24::OnAttackStart() {
    AIDisableToMove();
    m_IsMoving = false;
    m_Attacked = false;
    m_TargetingPos = GetTargetPlayer();
    // The two clocks run one after the other: half a second of aim, then 2 seconds of strike.
    m_TurningTime = HUNTER_AIM_SECONDS;
    m_TrackingTime = HUNTER_STRIKE_SECONDS;
}

void Enemy24::OnAttackExecute() {
    if (RunShortTurnPhase()) return;
    if (RunStrikeOfEitherClip()) ChangeState<EnemyControlState>();
}

void Enemy24::OnRandomMoveStart() {
    m_TargetingPos = AIRandomNavmeshLocation(HUNTER_LEG_RADIUS, HUNTER_LEG_LEAST_DISTANCE);
    AIDisableToMove();
    m_IsMoving = true;
    // In this kind the tracking clock measures the pause and not the walk. It is counted only
    // after arrival, so the leg itself has no time limit.
    m_TrackingTime = HUNTER_PAUSE_SECONDS;
}

void Enemy24::OnRandomMoveExecute() {
    WalkStraight();
    if (!HasArrived()) return;
    // It stands still through its pause.
    m_IsMoving = false;
    if (!CountDown(m_TrackingTime)) return;
    // Neither way leads back through the control state: a hero in sight is chased, and otherwise
    // the next leg begins.
    if (IsPlayerInRangeDetect()) return ChangeState<EnemyChaseState>();
    ChangeState<EnemyMoveRandomState>();
}

// Enemy31

void Enemy31::BattleCry() {
    SetHeight(FLOAT_HEIGHT);
    Self().SetLocalScale(FLOAT_SCALE);
    Enemy::BattleCry();
}

void Enemy31::OnControlStart() {
    Enemy::OnControlStart();  // NOLINT(bugprone-parent-virtual-call): not the standing start, which sets it walking
    m_IsMoving = false;
}

void Enemy31::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_Attacked = false;
    m_TrackingTime = FLOATER_STRIKE_SECONDS;
    m_IsMoving = false;
}

void Enemy31::OnAttackExecute() {
    // It turns in every frame of the strike, so there is no separate aim to finish first.
    TrackPlayer();
    if (RunStrike("IsAttack")) ChangeState<EnemyControlState>();
}

// The start is the family's, which picks the point and loads the 3 seconds. Only the ending
// differs: it returns to control even when the hero is dead.
void Enemy31::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    const bool isTimeUp = CountDown(m_TrackingTime);
    AIMoveToTarget(m_TargetingPos, 1);
    if (isTimeUp || HasArrived()) ChangeState<EnemyControlState>();
}

}  // namespace qv
