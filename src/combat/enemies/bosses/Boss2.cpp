/*
 * Runs a boss that works through a queue of actions. OnControlStart copies the queue of the
 * present stage and leaves at once for the state of the entry at m_CurrentBehaviorIndex,
 * OnControlExit steps the index, and the action returns to control when its rest timer
 * m_TrackingTime has run out. The actions share m_TargetingPos, m_TrackingTime and m_Attacked, so
 * a start method must set those it uses. Each action begins with a turn, and its target is chosen
 * before that turn.
 */
#include "combat/enemies/bosses/Boss2.h"

#include <algorithm>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "core/camera/CameraShaker.h"
#include "core/pools/PrefabManager.h"
#include "core/utility/Utilss.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

constexpr float BOSS_SCALE = 1.5f;
constexpr int MAX_STAGE = 2;

constexpr float RING_RADIUS = 12;
constexpr float RING_LEAST_DISTANCE = 8;
constexpr float REST_AT_POINT = 1;

constexpr float VOLLEY_SECONDS = 2.5f;
constexpr int FIRST_VOLLEY_WEAPON = 1;
constexpr int LAST_VOLLEY_WEAPON = 3;

constexpr int DASH_WEAPON = 0;
constexpr float DASH_SPEED_FACTOR = 4;
constexpr float REST_AFTER_DASH = 1;
constexpr float LANE_WIDTH = 2.6f;
/// How far the aim moves when the hero stands on the boss's spot.
constexpr int LEAST_SHIFT_X = -2;
constexpr int MOST_SHIFT_X = 1;
// The x shift is a whole number and may be 0, so z, which stays at 0.2 or more, keeps the aim off
// the boss's own spot.
constexpr float LEAST_SHIFT_Z = 0.2f;
constexpr float MOST_SHIFT_Z = 1;

constexpr float JUMP_FLIGHT = 0.8f;
constexpr float JUMP_WIND_UP = 0.8f;
constexpr float REST_AFTER_JUMP = 2;
constexpr float JUMP_HEIGHT = 2.5f;
constexpr float JUMP_MARK_RADIUS = 2.6f;
constexpr int FIRST_LANDING_WEAPON = 5;
constexpr int LAST_LANDING_WEAPON = 6;

}  // namespace

REGISTER_COMPONENT(Boss2);

void Boss2::Expose(Operations& operations) {
    Boss::Expose(operations);
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Boss2::BattleCry() {
    // A boss from the pool starts its fight afresh, one second after the cry, like any enemy.
    Enemy::BattleCry();
    SetUpBoss();
}

void Boss2::SetUpBoss() {
    Self().SetLocalScale(BOSS_SCALE);
    WeaponAt(DASH_WEAPON).IsActive = true;
    m_AttackRange = WeaponAt(DASH_WEAPON).GetAttackRange();
    // Replaces the constructor's 3: there are two queues, and m_HPStages has two spans, 100 to 50
    // and 50 to 0.
    m_MaxBossStage = MAX_STAGE;
    m_CurrentBossStage = 1;
    m_BossHpStage = m_HPStages;
}

void Boss2::OnRunning() {
    Enemy::OnRunning();
    GetBossHPCurentStagePercent();
}

const std::vector<int>& Boss2::GetCurrentBehaviorQueue() const {
    switch (m_CurrentBossStage) {
        case 1: return m_DefaultBehaviorQueue;
        case 2: return m_AngryBehaviorQueue;
        default: return m_CurrentBehaviorQueue;
    }
}

void Boss2::ChangeEnemyState() {
    // The index runs on across a stage change and wraps here. After the seventh entry it is 7,
    // which becomes 0; if the stage changes after the fourth entry, the boss goes on with the
    // fifth of the angry queue, a reposition.
    if (m_CurrentBehaviorIndex >= std::ssize(m_CurrentBehaviorQueue)) m_CurrentBehaviorIndex = 0;
    if (m_CurrentBehaviorQueue.empty()) return;
    switch (m_CurrentBehaviorQueue[m_CurrentBehaviorIndex]) {
        case REPOSITION: return ChangeState<EnemyMoveRandomState>();
        case VOLLEY: return ChangeState<EnemyAttackState>();
        case DASH: return ChangeState<EnemyChaseState>();
        case JUMP: return ChangeState<EnemyJumpState>();
        default: return;
    }
}

void Boss2::OnControlStart() {
    Enemy::OnControlStart();
    m_CurrentBehaviorQueue = GetCurrentBehaviorQueue();
    ChangeEnemyState();
}

void Boss2::OnControlExit() {
    Enemy::OnControlExit();
    // Steps on leaving, after ChangeEnemyState has read the entry, so the next return to control
    // finds the following one.
    ++m_CurrentBehaviorIndex;
}

void Boss2::StepStraight(float factor) {
    const float speed = m_Movement.moveSpeed * factor;
    Self().SetPosition(MoveTowards(Position(), m_TargetingPos, speed * Time::Delta()));
}

// Reposition

void Boss2::OnRandomMoveStart() {
    AIDisableToMove();
    BeginTurn(AIRandomNavmeshLocation(PlayerTransform(), RING_RADIUS, RING_LEAST_DISTANCE));
    m_TrackingTime = REST_AT_POINT;
    m_IsMoving = false;
}

void Boss2::OnRandomMoveExecute() {
    if (RunTurnPhase()) return;
    m_IsMoving = true;
    StepStraight(1);
    if (!HasArrived()) return;
    m_IsMoving = false;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

// Volley

void Boss2::OnAttackStart() {
    AIDisableToMove();
    BeginTurn(GetTargetPlayer());
    m_TrackingTime = VOLLEY_SECONDS;
    m_Attacked = false;
}

void Boss2::OnAttackExecute() {
    if (RunTurnPhase()) return;
    TrackPlayer();
    // The trigger goes out once; the shots come from the clip through Event_Attack, while the
    // timer alone ends the volley.
    if (!m_Attacked) {
        m_Attacked = true;
        m_Animator->SetTrigger("IsAttack1");
    }
    if (CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

void Boss2::Event_Attack() {
    FireWeapon(Random::Range(FIRST_VOLLEY_WEAPON, LAST_VOLLEY_WEAPON + 1));
}

// Dash

void Boss2::OnChaseStart() {
    m_IsMoving = false;
    AIDisableToMove();
    BeginTurn(GetTargetForDash());
    m_TrackingTime = REST_AFTER_DASH;
    m_Attacked = false;
    // Must follow BeginTurn, since the wind-up and the lane both use the turning time of this
    // turn.
    BeginWindUp(DASH_WARNING, m_TurningTime);
    // At a base speed of 5 the dash does 20 a second, so 10 units take 0.5 s, which the lane adds
    // to the turn and the wind-up. The floor of 1 keeps a speed of 0 from dividing by zero.
    const float dashSeconds =
        Distance(Position(), m_TargetingPos) / std::max(m_Movement.moveSpeed * DASH_SPEED_FACTOR, 1.f);
    BossWarning::ShowLane(Position(), m_TargetingPos, LANE_WIDTH, m_TurningTime + m_WindUp + dashSeconds);
}

void Boss2::OnChaseExecute() {
    if (RunTurnPhase() || RunWindUp()) return;
    m_IsMoving = true;
    if (!m_Attacked && WeaponAt(DASH_WEAPON).IsReadyToAttack()) FireWeapon(DASH_WEAPON);
    StepStraight(DASH_SPEED_FACTOR);
    if (!HasArrived()) return;
    // In the dash this flag means that the run is over: it stops the fire while the boss rests.
    m_Attacked = true;
    AIRotateToTarget(PlayerPosition(), false, TURN_SPEED);
    m_IsMoving = false;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

Vec3 Boss2::GetTargetForDash() const {
    const Vec3 from = Position();
    Vec3 aim = PlayerPosition();
    if (Distance(aim, from) <= ARRIVED) {
        aim += Vec3(static_cast<float>(Random::Range(LEAST_SHIFT_X, MOST_SHIFT_X + 1)), 0,
                    Random::Range(LEAST_SHIFT_Z, MOST_SHIFT_Z));
    }
    const Vec3 direction = Normalized(Vec3(aim.x, from.y, aim.z) - from);
    // The length is the attack range, not the distance to the hero: with a range of 10 and the
    // hero 4 away, the dash ends 6 behind him. A wall in the way cuts it short at the point of the
    // hit, kept at the boss's own height.
    const Vec3 end = from + direction * m_AttackRange;
    if (Utilss::IsHitWall(from, end)) return WithY(Utilss::GetHitPointWall(from, end), from.y);
    return end;
}

// Jump

void Boss2::OnJumpStart() {
    Enemy::OnJumpStart();
    AIDisableToMove();
    m_JumpingTime = JUMP_FLIGHT;
    m_BreakingTime = JUMP_WIND_UP;
    m_TrackingTime = REST_AFTER_JUMP;
    BeginTurn(GetTargetPlayer());
    m_Attacked = false;
    m_IsMoving = false;
    // Off through the turn, the wind-up and the flight; Land switches it on again.
    if (m_Collider) m_Collider->SetEnabled(false);
    m_Tracking = false;
}

void Boss2::OnJumpExecute() {
    if (RunTurnPhase()) return;
    if (!m_Attacked) {
        m_Attacked = true;
        m_Animator->SetTrigger("IsAttack3");
        // The mark covers the delay and the flight, 0.8 + 0.8 = 1.6 s, and so lasts until the boss
        // lands.
        BossWarning::ShowCircle(m_TargetingPos, JUMP_MARK_RADIUS, m_BreakingTime + m_JumpingTime);
        Tween::Jump(GetNode(), m_TargetingPos, JUMP_HEIGHT, 1, m_JumpingTime)
            .SetDelay(m_BreakingTime)
            .SetEase(Ease::LINEAR)
            .OnComplete(this, [this] { Land(); });
    }
    // Land sets m_Tracking, so the 2 s of rest count from the landing.
    if (m_Tracking && HasArrived() && CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

void Boss2::Land() {
    // A corpse comes down without its hit box, and fires nothing.
    if (IsDead()) return;
    if (m_Collider) m_Collider->SetEnabled(true);
    m_Tracking = true;
    IngameManager::Instance()->m_CameraShaker->Shake();
    FireWeapon(Random::Range(FIRST_LANDING_WEAPON, LAST_LANDING_WEAPON + 1));
    PrefabManager::Instance()->SpawnPool("Boss2JumpEffect", Position());
}

// Death

void Boss2::OnDeadStart() {
    Enemy::OnDeadStart();
    // Death can break into a dash while its weapon is still firing.
    WeaponAt(DASH_WEAPON).StopAttack();
    m_Animator->SetTrigger("IsDie");
}

}  // namespace qv
