/*
 * Runs a boss whose driver, OnControlState, picks a skill each time its timer runs out and hands
 * over to the matching attack state. The stage selects the skill order, the repeats, the pause and
 * the bullet counts, while two counters remember the place in the order and in the row of repeats.
 * A charge or jump slam that starts out of range turns into a chase, during which IsMoving holds
 * the driver; once in reach, the chase enters the postponed state again.
 */
#include "combat/enemies/bosses/Boss1.h"

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/heroes/patterns/GenericPatterns.h"
#include "core/camera/CameraShaker.h"
#include "core/pools/PrefabManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

// The values index m_States, m_Data, m_EnemyAttackBehaviors and the weapons alike, and the stage
// orders hold them too, so all of these must keep one sequence.
enum Skill { SPREAD = 0, CHARGE = 1, JUMP_SLAM = 2 };

struct StageTuning {
    int bullets;
    int ways;
    /// Seconds to the next pick; the jump slam takes its own.
    float pause;
    float jumpSlamPause;
};

constexpr StageTuning STAGES[] = {{5, 5, 3, 3}, {14, 7, 2, 2}, {27, 9, 1, 2}};

constexpr float DASH_SPEED = 50;
constexpr float DASH_LENGTH = 10;
constexpr float SLAM_HEIGHT = 20;
constexpr float SLAM_SECONDS = 1;
constexpr float SLAM_MARK_RADIUS = 2.4f;

}  // namespace

REGISTER_COMPONENT(Boss1);

void Boss1::BattleCry() {
    Enemy::BattleCry();
    m_States = {EnemyAttackState::Instance(), BossAttackChargeState::Instance(), BossAttackJumpSlamState::Instance()};
    m_Data = {m_AttackDataBehavior1, m_AttackDataBehavior2, m_AttackDataBehavior3};
    m_BossHpStage = m_HPState;
}

void Boss1::OnRunning() {
    Enemy::OnRunning();
    // The stage follows the health, so that the later stages are fought.
    GetBossHPCurentStagePercent();
    // A stage change keeps the index, and the orders differ in length: an index of 2 is valid in
    // stages 2 and 3 but past the end of the two entries of stage 1.
    if (const auto* order = SkillOrderOfStage(); order && m_CurrentSubState >= std::ssize(*order)) {
        m_CurrentSubState = 0;
        m_CurrentSubSubState = 0;
    }
    OnControlState();
}

const std::vector<int>* Boss1::SkillOrderOfStage() const {
    switch (m_CurrentBossStage) {
        case 1: return &m_StageSkillOrder1;
        case 2: return &m_StageSkillOrder2;
        case 3: return &m_StageSkillOrder3;
        default: return nullptr;
    }
}

void Boss1::OnControlState() {
    // Tested ahead of the timer, so the pause does not run down while the boss walks into reach.
    if (IsMoving || IsDead()) return;
    if (!CountDown(m_BehaviorTimer)) return;
    const std::vector<int>* order = SkillOrderOfStage();
    if (!order || m_States.empty()) return;

    // The non-null order proves that the stage is 1 to 3, so the index stays within 0 to 2.
    const StageTuning& tuning = STAGES[m_CurrentBossStage - 1];
    TuneSpread(tuning.bullets, tuning.ways);
    const int skill = (*order)[m_CurrentSubState];
    m_BehaviorTimer = skill == JUMP_SLAM ? tuning.jumpSlamPause : tuning.pause;
    BeginSkill(skill);
    CountRepetition(skill);
}

void Boss1::TuneSpread(int bullets, int ways) const {
    const auto spread = WeaponAt(SPREAD).m_SPShoot.As<SpNWayShot>();
    if (!spread) return;
    spread->m_BulletAmount = bullets;
    spread->m_WayNum = ways;
}

void Boss1::BeginSkill(int skill) {
    m_CurrentAttackBehavior = m_EnemyAttackBehaviors.at(skill);
    m_CurrentEnemyState = m_States.at(skill);
    m_StateMachine.ChangeState(m_CurrentEnemyState);
}

// Counts one use of the skill and moves on once its row is complete. With 3 spreads at stage 1 the
// inner counter goes 0, 1, 2, and the third use resets it and steps to the next skill. A count of
// 0 fails the test at once, 0 < -1, and so also gives one use.
void Boss1::CountRepetition(int skill) {
    const int times = m_Data.at(skill).at(m_CurrentBossStage - 1);
    if (m_CurrentSubSubState < times - 1) {
        ++m_CurrentSubSubState;
        return;
    }
    m_CurrentSubSubState = 0;
    if (++m_CurrentSubState >= std::ssize(*SkillOrderOfStage())) m_CurrentSubState = 0;
}

void Boss1::OnTriggerEnter(Collider& other) {
    Enemy::OnTriggerEnter(other);
    if (!other.HasTag("Undestruction") || IsDead()) return;
    WalkIntoReach();
}

void Boss1::WalkIntoReach() {
    IsMoving = true;
    ChangeState<EnemyChaseState>();
}

// The spread shot

void Boss1::OnAttackStart() {
    PlayAnim("attack2");
    FireWeapon(SPREAD);
}

void Boss1::OnAttackExecute() {
    AIRotateToTarget(PlayerPosition(), false, TURN_SPEED);
}

// The charge

void Boss1::OnChargeStart() {
    m_DashingSpeed = DASH_SPEED;
    m_Dashed = false;
    m_CurrentDashingTime = m_DashingTime;
    if (!InRangeAttack(Position(), PlayerPosition(), WeaponAt(CHARGE).GetAttackRange())) return WalkIntoReach();

    OnShowEffect();
    PlayAnim("attack1");
    lookAtPlayer = false;
    Vec3 direction = Normalized(WithY(PlayerPosition(), 0) - WithY(Position(), 0));
    if (direction == Vec3(0)) direction = {0, 0, 1};
    // The dash has a fixed length, so it runs past a hero who stands nearer than 10 units.
    targetPos = Position() + direction * DASH_LENGTH;
    BeginWindUp(CHARGE_WIND_UP);
    BossWarning::ShowLane(Position(), targetPos, LANE_WIDTH, CHARGE_WIND_UP + DASH_LENGTH / DASH_SPEED);
}

void Boss1::OnChargeExecute() {
    if (RunWindUp()) {
        AIRotateToTarget(targetPos, false, TURN_SPEED);
        if (m_WindUp <= 0) SpawnDashEffect();
        return;
    }
    // The dash is given 0.5 s but covers its 10 units at 50 a second in 0.2 s, so the boss stands
    // at the end for the remainder and then turns to the hero. This method never leaves the state;
    // it lasts until another one replaces it.
    if (CountDown(m_CurrentDashingTime)) {
        m_Dashed = true;
        lookAtPlayer = true;
        OnDisableEffect();
        EndDashEffect();
    } else if (!m_Dashed) {
        Self().SetPosition(MoveTowards(Position(), targetPos, m_DashingSpeed * Time::Delta()));
    }
    AIRotateToTarget(lookAtPlayer ? PlayerPosition() : targetPos, false, TURN_SPEED);
}

void Boss1::OnChargeExit() {
    m_WindUp = 0;
    EndDashEffect();
}

void Boss1::SpawnDashEffect() {
    // An effect still held goes back to the pool first, or its reference would be lost.
    EndDashEffect();
    m_DashEffect = PrefabManager::Instance()->SpawnPool("BossDash");
    if (!m_DashEffect) return;
    m_DashEffect->SetParent(GetNode());
    m_DashEffect->SetLocalPosition(Vec3(0));
    m_DashEffect->SetRotation(Self().Rotation());
}

void Boss1::EndDashEffect() {
    if (m_DashEffect) PrefabManager::Instance()->DespawnPool(m_DashEffect);
    m_DashEffect = nullptr;
}

// The jump slam

void Boss1::OnJumpStart() {
    if (!InRangeAttack(Position(), PlayerPosition(), WeaponAt(JUMP_SLAM).GetAttackRange())) return WalkIntoReach();

    PlayAnim("attack3");
    // Taken once, so the mark and the landing agree and the hero can walk out from under the leap.
    const Vec3 landing = PlayerPosition();
    BossWarning::ShowCircle(landing, SLAM_MARK_RADIUS, SLAM_SECONDS);
    Tween::Jump(GetNode(), landing, SLAM_HEIGHT, 1, SLAM_SECONDS).SetEase(Ease::IN_EXPO).OnComplete(this, [this] {
        if (IsDead()) return;
        IngameManager::Instance()->m_CameraShaker->Shake();
        PrefabManager::Instance()->SpawnPool("BossSlam", Position());
    });
}

void Boss1::OnJumpExecute() {
    AIRotateToTarget(PlayerPosition(), false, TURN_SPEED);
}

// Walking into reach

void Boss1::OnChaseStart() {
    PlayAnim("idle");
    m_IsMoving = true;
    AIEnableToMove();
}

void Boss1::OnChaseExecute() {
    AIMoveToTarget(PlayerPosition(), 1);
    // A wall can start the walk before any skill was picked; the spread's range, and below it the
    // plain attack state, stand in then.
    const auto& weapon = m_CurrentAttackBehavior ? *m_CurrentAttackBehavior : WeaponAt(SPREAD);
    if (!InRangeAttack(Position(), PlayerPosition(), weapon.GetAttackRange())) return;
    AIDisableToMove();
    m_IsMoving = false;
    m_StateMachine.ChangeState(m_CurrentEnemyState ? m_CurrentEnemyState : EnemyAttackState::Instance());
    IsMoving = false;
}

void Boss1::OnPatrolExit() {
    PlayAnim("idle");
}

// Death

void Boss1::OnDeadStart() {
    Enemy::OnDeadStart();
    PlayAnim("die");
    // Stops a leap in flight, so that the corpse is not carried on to the landing spot.
    Tween::KillAll(GetNode());
    EndDashEffect();
    IsMoving = false;
}

void Boss1::OnDeadExecute() {
    Enemy::OnDeadExecute();
}

}  // namespace qv
