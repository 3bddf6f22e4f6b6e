/*
 * Runs the melee guards that wait, chase the hero and strike, as callbacks of the enemy state
 * machine. A guard leaves its control state for the chase, the chase moves it until the hero is in
 * attack range, and the attack hands back to the chase, the control state or a random leg,
 * depending on the kind. The Start callbacks set m_TrackingTime, m_TargetingPos, m_Attacked and
 * m_IsMoving, and the Execute callbacks work from them frame by frame. ChaseOrStrike holds the
 * chase that Enemy1 and Enemy14 share.
 */
#include "combat/enemies/kinds/guarding/GuardingChasers.h"

#include "combat/enemies/EnemyStates.h"
#include "core/pools/PrefabManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr float SHORTEST_STRIKE = 1;
constexpr float LONGEST_STRIKE = 1.5f;

constexpr float LEG_RADIUS = 5;
// Enemy6 and Enemy14 bring their own radius but share this lower bound, so a leaper's leg ends 3
// to 4 units away and a small guard's 3 to 6. A radius below 3 would leave no room between the
// two.
constexpr float LEG_LEAST_DISTANCE = 3;
constexpr float LEG_SECONDS = 3;

constexpr float HOVER_HEIGHT = 1;
constexpr float HOVER_SHORTEST_STRIKE = 1.2f;
/// Nearer than this, a hovering guard stops turning to the hero.
constexpr float HOVER_CLOSE = 1;

constexpr float LEAPER_CLOSE = 2;
constexpr float LEAPER_HOLD = 0.5f;
constexpr float LEAPER_STRIKE = 1.5f;
constexpr float LEAP_SPEED = 3;
constexpr float LEAPER_LEG_RADIUS = 4;

constexpr float WAITER_CLOSE = 1.2f;

constexpr float SMALL_SCALE = 0.65f;
constexpr float SMALL_LEG_RADIUS = 6;
constexpr float CORPSE_BOMB_AFTER = 3;
constexpr float BOMB_HEIGHT = 1;
const char* const BOMB = "BulletEnemy_Bomb";

// Draws a new length for each strike, so guards that begin together drift apart: 1 to 1.5 seconds
// by default, 1.2 to 1.5 for Enemy5.
float StrikeLength(float shortest = SHORTEST_STRIKE) {
    return Random::Range(shortest, LONGEST_STRIKE);
}

}  // namespace

REGISTER_COMPONENT(Enemy1);
REGISTER_COMPONENT(Enemy5);
REGISTER_COMPONENT(Enemy6);
REGISTER_COMPONENT(Enemy11);
REGISTER_COMPONENT(Enemy14);

// The family

void GuardingChaser::Expose(Operations& operations) {
    // The attack clip finds the strike by this name, so the string has to match the clip's event.
    operations("Event_Attack", [this] { Event_Attack(); });
}

void GuardingChaser::OnControlStart() {
    Enemy::OnControlStart();
    StartAgent();
}

void GuardingChaser::OnControlExecute() {
    ExcuseHitAnimation();
    // The same state is passed twice, so whichever of the two the base picks, guarding ends in the
    // chase.
    OnControlWithSavePoint(EnemyChaseState::Instance(), EnemyChaseState::Instance());
}

// The hero's absence is tested first, then the attack range, and the early returns keep it to one
// state change a frame.
void GuardingChaser::ChaseOrStrike() {
    ExcuseHitAnimation();
    if (!IsPlayerInRangeDetect()) return ChangeState<EnemyControlState>();
    if (IsPlayerInRangeAttack(0)) {
        AIDisableToMove();
        if (IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
        return ChangeState<EnemyMoveRandomState>();
    }
    // An earlier frame within range may have switched the agent off, so it is switched on again
    // before the step.
    AIEnableToMove();
    AIMoveToTarget(PlayerPosition(), 1);
}

// Enemy1

void Enemy1::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
}

void Enemy1::OnChaseStart() {
    StartAgent();
}

void Enemy1::OnChaseExecute() {
    ChaseOrStrike();
}

void Enemy1::OnAttackStart() {
    Enemy::OnAttackStart();
    m_Attacked = false;
    m_IsMoving = false;
    m_TrackingTime = StrikeLength();
}

void Enemy1::OnAttackExecute() {
    // Aims at the hero's current position in every frame, so the strike follows a hero who
    // sidesteps.
    RotateToward(PlayerPosition());
    if (RunStrikeOfEitherType()) ChangeState<EnemyChaseState>();
}

void Enemy1::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_IsMoving = true;
    m_TargetingPos = AIRandomNavmeshLocation(LEG_RADIUS, LEG_LEAST_DISTANCE);
    m_TrackingTime = LEG_SECONDS;
}

void Enemy1::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    // The clock runs before the arrival test, so a guard stuck on the way still gives up after
    // three seconds.
    const bool isTimeUp = CountDown(m_TrackingTime);
    AIMoveToTarget(m_TargetingPos, 1);
    if (!isTimeUp && !HasArrived()) return;
    // With the hero dead there is nothing to guard against, and it goes from leg to leg instead of
    // back to the control state.
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyControlState>();
}

// Enemy5

void Enemy5::BattleCry() {
    SetHeight(HOVER_HEIGHT);
    Enemy::BattleCry();
}

void Enemy5::OnChaseStart() {
    AIDisableToMove();
}

void Enemy5::OnChaseExecute() {
    ExcuseHitAnimation();
    if (!IsPlayerInRangeDetect()) return ChangeState<EnemyControlState>();
    // The strike is tested before the step, so a ready guard does not drift nearer in the frame in
    // which it attacks.
    if (IsReadyAttack(0) && IsPlayerInRangeAttack(0)) return ChangeState<EnemyAttackState>();
    m_TargetingPos = GetTargetPlayer();
    TransformMoveToTarget(m_TargetingPos, 1);
    // The step above is taken at any distance; only the turn and the moving flag depend on being
    // more than 1 unit away.
    if (GetDistanceToTarget(m_TargetingPos) > HOVER_CLOSE) {
        m_IsMoving = true;
        RotateToward(m_TargetingPos);
    }
}

void Enemy5::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_Attacked = false;
    m_TrackingTime = StrikeLength(HOVER_SHORTEST_STRIKE);
    m_IsMoving = false;
}

void Enemy5::OnAttackExecute() {
    // The aim is lifted to the guard's own hover height, which keeps the turn level instead of
    // tipping it towards the floor.
    m_TargetingPos = WithY(PlayerPosition(), HOVER_HEIGHT);
    RotateToward(m_TargetingPos);
    if (RunStrike("IsAttack")) ChangeState<EnemyControlState>();
}

// Enemy6

void Enemy6::Describe(Fields& fields) {
    GuardingChaser::Describe(fields);
    fields("m_WarningAttack", m_WarningAttack);
}

// The warning may still be on from an earlier life or from the template, so it starts hidden
// whenever the node is enabled.
void Enemy6::OnEnable() {
    HideWarning();
}

void Enemy6::HideWarning() {
    if (m_WarningAttack) m_WarningAttack->SetActive(false);
}

void Enemy6::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
    // Death can come during the hold before the leap, and then OnAttackExecute no longer gets to
    // hide the warning.
    HideWarning();
}

void Enemy6::OnChaseStart() {
    StartAgent();
}

void Enemy6::OnChaseExecute() {
    ExcuseHitAnimation();
    if (!IsPlayerInRangeDetect()) return ChangeState<EnemyControlState>();
    if (IsPlayerInRangeAttack(0)) {
        // The aim of the last chase frame: it would leap at the hero over the wall.
        if (!IsReadyAttack(0) || IsHitWallTrigger(m_TargetingPos)) return ChangeState<EnemyMoveRandomState>();
        return ChangeState<EnemyAttackState>();
    }
    m_TargetingPos = GetTargetPlayer();
    // Within 2 units it stands still but stays in the chase. The agent is started again below once
    // the hero moves off.
    if (GetDistanceToTarget(m_TargetingPos) <= LEAPER_CLOSE) return StopAgent();
    StartAgent();
    AIMoveToTarget(m_TargetingPos, 1);
}

void Enemy6::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginTurn(GetTargetPlayer());
    m_Attacked = false;
    AIDisableToMove();
    m_BreakingTime = LEAPER_HOLD;
    m_TrackingTime = LEAPER_STRIKE;
    m_IsMoving = false;
}

// Runs four phases, each returning until it is done: the turn, a hold of 0.5 seconds with the
// warning shown, the leap at factor 3, and the strike. The 1.5 seconds in m_TrackingTime are
// handed to the strike only after landing, so a long leap does not shorten it.
void Enemy6::OnAttackExecute() {
    if (RunTurnPhase()) {
        // True only in the turn's last frame, so the warning appears once the guard faces its
        // target.
        if (m_TurningTime < 0 && m_WarningAttack) m_WarningAttack->SetActive(true);
        return;
    }
    if (m_BreakingTime >= 0) {
        if (CountDown(m_BreakingTime)) HideWarning();
        return;
    }
    if (!HasArrived()) {
        TransformMoveToTarget(m_TargetingPos, LEAP_SPEED);
        m_IsMoving = true;
        return;
    }
    m_IsMoving = false;
    if (RunStrikeOfEitherType()) ChangeState<EnemyMoveRandomState>();
}

void Enemy6::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    // The leg is walked in a straight line by WalkStraight, so the agent must not steer as well.
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(LEAPER_LEG_RADIUS, LEG_LEAST_DISTANCE);
    m_IsMoving = true;
    m_TrackingTime = LEG_SECONDS;
}

void Enemy6::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    const bool isTimeUp = CountDown(m_TrackingTime);
    WalkStraight();
    // Kept in a local before any state change, because OnAttackStart sets m_TrackingTime and the
    // target anew.
    const bool isLegOver = isTimeUp || HasArrived();
    // Both may happen in one frame, and then the leg's end has the last word.
    if (IsReadyAttack(0) && !IsHitWallTrigger(m_TargetingPos)) ChangeState<EnemyAttackState>();
    if (!isLegOver) return;
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyChaseState>();
}

// Enemy11

void Enemy11::OnChaseStart() {
    StartAgent();
}

void Enemy11::OnChaseExecute() {
    ExcuseHitAnimation();
    if (!IsPlayerInRangeDetect()) return ChangeState<EnemyControlState>();
    if (IsReadyAttack(0) && IsPlayerInRangeAttack(0)) return ChangeState<EnemyAttackState>();
    m_TargetingPos = GetTargetPlayer();
    // Within 1.2 units it returns before any movement, and the checks above run again next frame
    // until the weapon is ready.
    if (GetDistanceToTarget(m_TargetingPos) <= WAITER_CLOSE) return StopAgent();
    StartAgent();
    AIMoveToTarget(m_TargetingPos, 1);
}

void Enemy11::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_IsMoving = false;
    m_Attacked = false;
    m_TrackingTime = StrikeLength();
}

void Enemy11::OnAttackExecute() {
    // Nothing in this class refreshes m_TargetingPos during the strike, so it keeps to the aim
    // taken in the chase and can be sidestepped, unlike Enemy1.
    RotateToward(m_TargetingPos);
    if (RunStrike("IsAttack")) ChangeState<EnemyChaseState>();
}

// Enemy14

void Enemy14::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    // Set after the base call, so this scale holds whatever the base does to it.
    Self().SetLocalScale(SMALL_SCALE);
}

void Enemy14::OnDeadStart() {
    // Drawn once per death and stored, since OnDeadExecute runs in many frames and must not draw
    // again.
    isSpawnBullet = Random::Range(0, 2) == 0;
    Enemy::OnDeadStart();
}

void Enemy14::OnDeadExecute() {
    Enemy::OnDeadExecute();
    // The bomb waits for the first frame with m_DeadTimer at 3 or less. Clearing the flag right
    // after keeps it to one bomb.
    if (m_DeadTimer > CORPSE_BOMB_AFTER || !isSpawnBullet) return;
    isSpawnBullet = false;
    PrefabManager::Instance()->SpawnBulletPool(BOMB, WithY(Position(), BOMB_HEIGHT));
}

void Enemy14::OnChaseStart() {
    StartAgent();
}

void Enemy14::OnChaseExecute() {
    ChaseOrStrike();
}

void Enemy14::OnAttackStart() {
    Enemy::OnAttackStart();
    m_Attacked = false;
    m_IsMoving = false;
    m_TrackingTime = StrikeLength();
}

void Enemy14::OnAttackExecute() {
    RotateToward(PlayerPosition());
    if (RunStrike("IsAttack")) ChangeState<EnemyChaseState>();
}

void Enemy14::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    BeginTurn(AIRandomNavmeshLocation(SMALL_LEG_RADIUS, LEG_LEAST_DISTANCE));
    StopAgent();
}

void Enemy14::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    if (RunShortTurnPhase()) {
        // The flag goes up in the turn's last frame, just before the first step of the leg.
        if (m_TurningTime <= 0) m_IsMoving = true;
        return;
    }
    TransformMoveToTarget(m_TargetingPos, 1);
    // This leg has no clock: only arrival ends it.
    if (!HasArrived()) return;
    m_IsMoving = false;
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyControlState>();
}

}  // namespace qv
