/*
 * Runs the enemies that wander from one random point to the next and attack along the way or
 * between legs. The control state leads into a leg, a leg's Start picks the target and its Execute
 * moves towards it. Where an attack state is used, it returns to EnemyMoveRandomState when the
 * strike is over. Enemy7 and Enemy30 fire from within their legs instead, and Enemy0 only walks.
 * Legs and attacks share m_TargetingPos, m_TrackingTime and m_IsMoving, so a Start callback must
 * set what its Execute reads.
 */
#include "combat/enemies/kinds/roaming/RoamingAttackers.h"

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "core/utility/Utilss.h"
#include "engine/scene/Node.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

/// Where a leg may end: a random point between `least` and `most` units away.
struct Ring {
    // The larger bound comes first, in the order AIRandomNavmeshLocation takes them: {5, 3} means
    // 3 to 5 units away.
    float most;
    float least;
};

constexpr Ring ENEMY0_RING{5, 3};
constexpr float ENEMY0_LEG_SECONDS = 3;

constexpr Ring ENEMY7_RING{7, 5};
constexpr float ENEMY7_ARRIVED = 0.2f;

constexpr float ENEMY15_SCALE = 1.5f;
constexpr Ring ENEMY15_RING{6, 4};
constexpr float ENEMY15_PAUSE_SECONDS = 0.5f;
constexpr float ENEMY15_STRIKE_SECONDS = 1.5f;

constexpr float ENEMY16_HEIGHT = 1;
constexpr Ring ENEMY16_RING{7, 3};
constexpr float ENEMY16_LEG_SECONDS = 2.5f;

constexpr Ring ENEMY19_RING{6, 4};
constexpr float ENEMY19_STRIKE_SECONDS = 2;

constexpr Ring ENEMY20_RING{5, 3};
constexpr float ENEMY20_STRIKE_SECONDS = 1.5f;

constexpr float ENEMY22_HEIGHT = 1;
constexpr Ring ENEMY22_RING{5, 4};
constexpr float ENEMY22_LEG_SECONDS = 2.5f;
constexpr float ENEMY22_STRIKE_SECONDS = 0.5f;

constexpr Ring ENEMY23_RING{5, 3};
constexpr float ENEMY23_PAUSE_SECONDS = 0.3f;
constexpr float ENEMY23_STRIKE_SECONDS = 1.5f;

constexpr float ENEMY25_RING_MOST = 5;
constexpr float ENEMY25_PAUSE_SECONDS = 0.5f;
constexpr float ENEMY25_STRIKE_SECONDS = 4;

constexpr float ENEMY30_SCALE = 1.5f;
constexpr Ring ENEMY30_RING{6, 4};
constexpr float ENEMY30_PAUSE_SECONDS = 0.3f;

constexpr Ring ENEMY34_RING{5, 4};
constexpr float ENEMY34_LEG_SECONDS = 3;
constexpr float ENEMY34_STRIKE_SECONDS = 1.5f;

constexpr Ring ENEMY39_RING{4, 3};
constexpr float ENEMY39_LEG_SECONDS = 3;
constexpr float ENEMY39_WARNING_SECONDS = 0.5f;
constexpr float ENEMY39_REST_SECONDS = 1;
constexpr float ENEMY39_DASH_FACTOR = 3;

}  // namespace

REGISTER_COMPONENT(Enemy0);
REGISTER_COMPONENT(Enemy7);
REGISTER_COMPONENT(Enemy15);
REGISTER_COMPONENT(Enemy16);
REGISTER_COMPONENT(Enemy19);
REGISTER_COMPONENT(Enemy20);
REGISTER_COMPONENT(Enemy22);
REGISTER_COMPONENT(Enemy23);
REGISTER_COMPONENT(Enemy25);
REGISTER_COMPONENT(Enemy26);
REGISTER_COMPONENT(Enemy30);
REGISTER_COMPONENT(Enemy34);
REGISTER_COMPONENT(Enemy39);

// Enemy0

void Enemy0::OnControlStart() {
    m_IsSaveSapwnPoint = true;
    SaveHpCheck();
    m_IsMoving = false;
    AIDisableToMove();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy0::OnRandomMoveStart() {
    AIEnableToMove();
    ResetVelocity();
    m_IsMoving = true;
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY0_RING.most, ENEMY0_RING.least);
    m_TrackingTime = ENEMY0_LEG_SECONDS;
}

void Enemy0::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    WalkStraight();
    // Entering the same state again runs OnRandomMoveStart, which picks a new point and refills
    // the three seconds.
    if (IsLegOver()) ChangeState<EnemyMoveRandomState>();
}

// Enemy7

void Enemy7::Expose(Operations& operations) {
    operations("Event_Fire", [this] { Event_Fire(); });
}

void Enemy7::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy7::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    BeginTurn(AIRandomNavmeshLocation(ENEMY7_RING.most, ENEMY7_RING.least));
    m_IsMoving = false;
}

void Enemy7::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    // Tested before the turn phase returns, so it can fire while turning as well as while walking,
    // without leaving the leg.
    if (CanAttack()) Event_Fire();
    if (RunTurnPhase()) {
        m_IsMoving = false;
        return;
    }
    m_IsMoving = true;
    TransformMoveToTarget(m_TargetingPos, 1);
    // The leg has no clock, so arriving within 0.2 units is its only way to end.
    if (HasArrived(ENEMY7_ARRIVED)) ChangeState<EnemyMoveRandomState>();
}

void Enemy7::Event_Fire() {
    FireWeapon(0);
}

// Enemy15

void Enemy15::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy15::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    // Applied after the base call, so this scale is the one that remains.
    Self().SetLocalScale(ENEMY15_SCALE);
}

void Enemy15::OnControlStart() {
    Enemy::OnControlStart();
    m_IsMoving = true;
    ChangeState<EnemyMoveRandomState>();
}

void Enemy15::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    BeginTurn(AIRandomNavmeshLocation(ENEMY15_RING.most, ENEMY15_RING.least));
    m_IsMoving = false;
    m_TrackingTime = ENEMY15_PAUSE_SECONDS;
    AIDisableToMove();
}

void Enemy15::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    if (RunTurnPhase()) {
        // Still inside the turn phase: the moving flag goes up in its last frame, ready for the
        // first step.
        if (m_TurningTime <= 0) m_IsMoving = true;
        return;
    }
    // Also while it pauses at the point.
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    TransformMoveToTarget(m_TargetingPos, 1);
    if (!HasArrived()) return;
    m_IsMoving = false;
    // Reached only at the point, so the half second is a rest after arrival and not a limit on the
    // walk.
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void Enemy15::OnAttackStart() {
    Enemy::OnAttackStart();
    m_TrackingTime = ENEMY15_STRIKE_SECONDS;
    BeginTurn(GetTargetPlayer());
    m_Attacked = false;
}

void Enemy15::OnAttackExecute() {
    // The 1.5 seconds of the strike are not touched until the turn is over.
    if (RunTurnPhase()) return;
    if (RunStrike("IsAttack")) ChangeState<EnemyMoveRandomState>();
}

// Reloading on exit instead of at the strike's end also covers an attack that is cut short by
// another state.
void Enemy15::OnAttackExit() {
    ReloadWeapon(0);
}

void Enemy15::Event_Attack() {
    FireWeapon(0);
}

// Enemy16

void Enemy16::Describe(Fields& fields) {
    Enemy::Describe(fields);
    fields("m_FollowTime", m_FollowTime);
    fields("m_DelayFireTime", m_DelayFireTime);
    fields("m_FireTime", m_FireTime);
}

void Enemy16::BattleCry() {
    Enemy::BattleCry();
    SetHeight(ENEMY16_HEIGHT);
}

void Enemy16::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void Enemy16::OnRandomMoveStart() {
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY16_RING.most, ENEMY16_RING.least);
    m_IsMoving = true;
    m_TrackingTime = ENEMY16_LEG_SECONDS;
}

void Enemy16::OnRandomMoveExecute() {
    WalkStraight();
    if (!IsLegOver()) return;
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy16::OnAttackStart() {
    AIDisableToMove();
    BeginTurn(GetTargetPlayer());
    // Lengthens the turn by the time for which it keeps following the hero. If the turn takes 0.3
    // seconds and m_FollowTime is 1, it tracks for 1.3 seconds.
    m_TurningTime += m_FollowTime;
    m_IsMoving = false;
    m_Attacked = false;
    m_BreakingTime = m_DelayFireTime;
    m_TrackingTime = m_FireTime;
}

// Passes through tracking, holding the aim, firing and stopping, with one timer for each of the
// first three. The tests use >= 0, so a timer set to 0 still gets one frame: even with an
// m_FireTime of 0 the weapon is fired before StopAttack is called.
void Enemy16::OnAttackExecute() {
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        TrackPlayer();
        // True for the last m_FollowTime seconds of tracking, and PreAttack is called in each of
        // those frames, so it must bear repeated calls.
        if (m_TurningTime <= m_FollowTime) WeaponAt(0).PreAttack();
        return;
    }
    // The aim is held, and the hero can step out of the line.
    if (m_BreakingTime >= 0) {
        CountDown(m_BreakingTime);
        return;
    }
    if (m_TrackingTime >= 0) {
        // The flag makes this a single shot at the start of the phase, while the weapon stays on
        // until the timer runs out.
        if (!m_Attacked) FireWeapon(0);
        m_Attacked = true;
        CountDown(m_TrackingTime);
        return;
    }
    // The only StopAttack in this class, reached once the firing timer has dropped below zero.
    WeaponAt(0).StopAttack();
    ChangeState<EnemyMoveRandomState>();
}

// Enemy19

void Enemy19::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy19::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy19::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY19_RING.most, ENEMY19_RING.least);
    m_IsMoving = true;
}

void Enemy19::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    // Tested ahead of the step, so a leg is broken off as soon as an attack is possible.
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    WalkStraight();
    if (HasArrived()) ChangeState<EnemyMoveRandomState>();
}

void Enemy19::OnAttackStart() {
    Enemy::OnAttackStart();
    // The strike is prepared before the turn, but RunStrike is held back until RunTurnPhase lets
    // go, so turning costs none of its two seconds.
    BeginStrike(ENEMY19_STRIKE_SECONDS);
    BeginTurn(GetTargetPlayer());
}

void Enemy19::OnAttackExecute() {
    if (RunTurnPhase()) return;
    if (RunStrike("IsAttack")) ChangeState<EnemyMoveRandomState>();
}

void Enemy19::OnAttackExit() {
    // Event_Attack fires both weapons, so both are reloaded together.
    ReloadBothWeapons();
}

void Enemy19::Event_Attack() {
    FireBothWeapons();
}

// Enemy20

void Enemy20::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy20::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void Enemy20::OnRandomMoveStart() {
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY20_RING.most, ENEMY20_RING.least);
    m_IsMoving = true;
}

void Enemy20::OnRandomMoveExecute() {
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    WalkStraight();
    if (HasArrived()) ChangeState<EnemyMoveRandomState>();
}

void Enemy20::OnAttackStart() {
    // There is no turn phase here: the strike starts in the direction the enemy already faces.
    BeginStrike(ENEMY20_STRIKE_SECONDS);
}

void Enemy20::OnAttackExecute() {
    if (RunStrikeOfEitherType()) ChangeState<EnemyMoveRandomState>();
}

void Enemy20::Event_Attack() {
    FireWeapon(0);
}

// Enemy22

void Enemy22::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy22::BattleCry() {
    Enemy::BattleCry();
    SetHeight(ENEMY22_HEIGHT);
}

void Enemy22::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void Enemy22::OnRandomMoveStart() {
    AIDisableToMove();
    // The ground point is lifted to the height set in BattleCry, so start and end are level and
    // the flight neither sinks nor climbs.
    m_TargetingPos = WithY(AIRandomNavmeshLocation(ENEMY22_RING.most, ENEMY22_RING.least), ENEMY22_HEIGHT);
    m_IsMoving = true;
    m_TrackingTime = ENEMY22_LEG_SECONDS;
}

void Enemy22::OnRandomMoveExecute() {
    WalkStraight();
    // Attacks are considered only between legs, when the point is reached or 2.5 seconds have
    // passed.
    if (!IsLegOver()) return;
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy22::OnAttackStart() {
    BeginStrike(ENEMY22_STRIKE_SECONDS);
}

void Enemy22::OnAttackExecute() {
    // It stings at once, with no clip of its own to wait for.
    if (!m_Attacked) Event_Attack();
    // Event_Attack is called from code, so this flag is what keeps it to one shot in the half
    // second.
    m_Attacked = true;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void Enemy22::Event_Attack() {
    FireWeapon(0);
}

// Enemy23

void Enemy23::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy23::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void Enemy23::OnRandomMoveStart() {
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY23_RING.most, ENEMY23_RING.least);
    m_IsMoving = true;
    m_TrackingTime = ENEMY23_PAUSE_SECONDS;
}

void Enemy23::OnRandomMoveExecute() {
    WalkStraight();
    // The order matters: CountDown is skipped until the point is reached, so the 0.3 seconds are a
    // pause there and the walk has no time limit.
    if (!HasArrived() || !CountDown(m_TrackingTime)) return;
    // It looks as far as it can see, not only as far as it can reach.
    if (IsReadyAttack(0) && IsPlayerInRangeDetect()) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy23::OnAttackStart() {
    BeginStrike(ENEMY23_STRIKE_SECONDS);
}

void Enemy23::OnAttackExecute() {
    if (RunStrike("IsAttack2")) ChangeState<EnemyMoveRandomState>();
}

void Enemy23::Event_Attack() {
    FireWeapon(0);
}

// Enemy25 and Enemy26

void Enemy25::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy25::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void Enemy25::OnRandomMoveStart() {
    AIDisableToMove();
    // The far bound is fixed at 5, while the near one comes from RingLeast().
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY25_RING_MOST, RingLeast());
    m_IsMoving = true;
    m_TrackingTime = ENEMY25_PAUSE_SECONDS;
}

void Enemy25::OnRandomMoveExecute() {
    // When IsAttackingOnTheWay() is false, the walk is never broken off, and the first chance to
    // attack comes after the pause below.
    if (IsAttackingOnTheWay() && CanAttack()) return ChangeState<EnemyAttackState>();
    WalkStraight();
    if (!HasArrived()) return;
    m_IsMoving = false;
    // Counts only from arrival on, which makes a half-second stop before the choice between a
    // strike and a new leg.
    if (!CountDown(m_TrackingTime)) return;
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy25::OnAttackStart() {
    BeginStrike(ENEMY25_STRIKE_SECONDS);
}

void Enemy25::OnAttackExecute() {
    // It keeps turning to the hero through the whole four-second strike, so stepping aside does
    // not shake off the aim.
    RotateToward(PlayerPosition());
    if (RunStrike(StrikeTrigger())) ChangeState<EnemyMoveRandomState>();
}

void Enemy25::Event_Attack() {
    FireWeapon(0);
}

// Enemy30

void Enemy30::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(ENEMY30_SCALE);
}

void Enemy30::OnControlStart() {
    // Both states run the same RunLeg and differ only in the target: a random point for one, the
    // hero's position for the other.
    if (FlipCoin()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyChaseState>();
}

void Enemy30::OnChaseStart() {
    AIDisableToMove();
    m_IsMoving = false;
    // The hero's position is read once, at the start, so the leg ends where the hero was and not
    // where the hero has gone.
    BeginTurn(GetTargetPlayer());
    m_TrackingTime = ENEMY30_PAUSE_SECONDS;
}

void Enemy30::OnRandomMoveStart() {
    AIDisableToMove();
    BeginTurn(AIRandomNavmeshLocation(ENEMY30_RING.most, ENEMY30_RING.least));
    m_IsMoving = false;
    m_TrackingTime = ENEMY30_PAUSE_SECONDS;
}

void Enemy30::OnChaseExecute() {
    RunLeg();
}

void Enemy30::OnRandomMoveExecute() {
    RunLeg();
}

// Turns, moves to the target, rests there for 0.3 seconds and goes back to the control state,
// which flips the coin again.
void Enemy30::RunLeg() {
    if (RunTurnPhase()) {
        if (m_TurningTime <= 0) m_IsMoving = true;
        return;
    }
    // Fires without leaving the leg, both on the way and during the rest, but not while turning.
    if (CanAttack()) FireWeapon(0);
    TransformMoveToTarget(m_TargetingPos, 1);
    if (!HasArrived()) return;
    m_IsMoving = false;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

// Enemy34

void Enemy34::Expose(Operations& operations) {
    // The two attack clips fire different weapons: the first event weapon 0, the second weapon 1.
    operations("Event_Attack1", [this] { Event_Attack1(); });
    operations("Event_Attack2", [this] { Event_Attack2(); });
}

void Enemy34::OnControlStart() {
    AIDisableToMove();
    m_IsMoving = false;
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy34::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    // Its walking clip keeps what the last state left: this leg does not start it.
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY34_RING.most, ENEMY34_RING.least);
    m_TrackingTime = ENEMY34_LEG_SECONDS;
}

void Enemy34::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    WalkStraight();
    // The looser or tighter test of NEARLY_ARRIVED replaces the default one; the three-second
    // limit ends the leg if the point is not reached.
    if (IsLegOver(NEARLY_ARRIVED)) ChangeState<EnemyMoveRandomState>();
}

void Enemy34::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginStrike(ENEMY34_STRIKE_SECONDS);
    BeginTurn(GetTargetPlayer());
}

void Enemy34::OnAttackExecute() {
    if (RunTurnPhase()) return;
    if (RunStrikeOfEitherClip()) ChangeState<EnemyMoveRandomState>();
}

void Enemy34::OnAttackExit() {
    // Either clip may have played, so both weapons are reloaded without asking which one fired.
    ReloadBothWeapons();
}

void Enemy34::Event_Attack1() {
    FireWeapon(0);
}

void Enemy34::Event_Attack2() {
    FireWeapon(1);
}

// Enemy39

void Enemy39::Describe(Fields& fields) {
    Enemy::Describe(fields);
    fields("WarningFastMove", WarningFastMove);
}

void Enemy39::Expose(Operations& operations) {
    operations("Event_AttackExcute", [this] { Event_AttackExcute(); });
}

// A node enabled again may carry the warning from its last use, so it is cleared before the first
// leg.
void Enemy39::OnEnable() {
    ShowWarning(false);
}

void Enemy39::ShowWarning(bool isShown) {
    if (WarningFastMove) WarningFastMove->SetActive(isShown);
}

void Enemy39::OnControlStart() {
    AIDisableToMove();
    m_IsMoving = false;
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy39::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY39_RING.most, ENEMY39_RING.least);
    // The walking clip is left as the control state or the last dash left it.
    m_TrackingTime = ENEMY39_LEG_SECONDS;
    // A leg must find its own clear line, so the result of the last one is dropped.
    IsEnableFastMove = false;
    ShowWarning(false);
}

void Enemy39::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    WalkStraight();

    // The dash needs a free line: where a wall stops it, the line ends short of the hero.
    const Vec3 playerPoint = GetTargetPlayer();
    EndPoint = playerPoint;
    // GetHitPointWall gives a point on this side of the wall. With the hero 6 units away and a
    // wall at 4, the end lies about 2 units short of the hero, and unless that is within ARRIVED
    // the flag is not set.
    if (IsHitWall(EndPoint)) EndPoint = Utilss::GetHitPointWall(Position(), EndPoint);
    if (Distance(playerPoint, EndPoint) <= ARRIVED) IsEnableFastMove = true;

    if (IsEnableFastMove && CanAttack()) {
        IsEnableFastMove = false;
        return ChangeState<EnemyAttackState>();
    }
    if (IsLegOver(NEARLY_ARRIVED)) ChangeState<EnemyMoveRandomState>();
}

void Enemy39::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginTurn(GetTargetPlayer());
    AIDisableToMove();
    m_Attacked = false;
    // Must be false here, since OnAttackExecute takes a raised flag as the clip's signal to dash.
    m_IsMoving = false;
    m_BreakingTime = ENEMY39_WARNING_SECONDS;
    m_TrackingTime = ENEMY39_REST_SECONDS;
}

// Goes through the turn, half a second of warning, the wait for the clip, the dash and one second
// of rest. Each step returns until it is over, so the timers run one after another.
void Enemy39::OnAttackExecute() {
    if (RunTurnPhase()) return;
    if (m_BreakingTime > 0) {
        // Called in each frame of the warning, and the mark stays on afterwards until
        // Event_AttackExcute hides it.
        ShowWarning(true);
        CountDown(m_BreakingTime);
        return;
    }
    // The trigger is set once, while the IsAttacking flag stays up until the dash has arrived.
    if (!m_Attacked) {
        m_Animator->SetTrigger("IsAttack");
        m_Animator->SetBool("IsAttacking", true);
        m_Attacked = true;
    }
    // The clip says when the dash begins.
    if (!m_IsMoving) return;
    // The rest below starts only on arrival, so the length of the dash does not eat into it.
    if (!HasArrived()) return TransformMoveToTarget(m_TargetingPos, ENEMY39_DASH_FACTOR);
    m_Animator->SetBool("IsAttacking", false);
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void Enemy39::OnAttackExit() {
    ReloadWeapon(0);
    // Leaving before the clip's event would otherwise keep the warning on screen.
    ShowWarning(false);
}

void Enemy39::Event_AttackExcute() {
    // Opens the gate in OnAttackExecute: the next frame of the attack makes the first step of the
    // dash.
    m_IsMoving = true;
    ShowWarning(false);
}

}  // namespace qv
