/*
 * Drives an enemy through its state machine and holds the default hooks that the shared states
 * call. OnUpdate runs the machine, whose global state calls OnRunning for weapons, buffs and
 * immunity; the current state then calls its own hook. Many of these hooks only advance the hit
 * reaction, while delay, dying and dead count timers down and move on. Timers and flags live in
 * the enemy, because the state objects are shared.
 */
#include "combat/enemies/EnemyStates.h"

#include <utility>

#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "core/pools/PrefabManager.h"
#include "core/states/Telegram.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"

namespace qv {
namespace {

constexpr float CORPSE_SECONDS = 5;
constexpr float CORPSE_DRAG = 15;
constexpr float HIT_REACTION_SECONDS = 0.5f;
constexpr float BOSS_HIT_REACTION_SECONDS = 3;
constexpr float WANDER_RADIUS = 3;
constexpr float WANDER_LEAST_DISTANCE = 1;
constexpr float WANDER_LEG_SECONDS = 2;

}  // namespace

bool AnswerEnemyMessage(EnemyMessageRule rule, Enemy& enemy, const Telegram& telegram) {
    switch (rule) {
        case EnemyMessageRule::REFUSE: break;
        // Answers true for these three messages without telling the enemy; any other message gets
        // false.
        case EnemyMessageRule::ACCEPT_ORDERS:
            return telegram.Msg == MessageTypes::Msg_Follow || telegram.Msg == MessageTypes::Msg_Chase ||
                   telegram.Msg == MessageTypes::Msg_MoveToTarget;
        case EnemyMessageRule::PASS_TO_OWNER: enemy.OnHandleGlobalMessage(telegram); return true;
    }
    return false;
}

// States are shared instances, so comparing addresses identifies them. EnemyJumpState and
// BossAttackJumpSlamState call the same hooks but differ in message rule, which makes them
// separate types with separate entries. An unlisted or null state gives an empty name.
std::string_view NameOfEnemyState(Enemy::StatePointer state) {
    static const std::pair<Enemy::StatePointer, std::string_view> NAMES[] = {
        {EnemyMoveRandomState::Instance(), "EnemyMoveRandomState"},
        {EnemyAttackState::Instance(), "EnemyAttackState"},
        {EnemyChaseState::Instance(), "EnemyChaseState"},
        {EnemyControlState::Instance(), "EnemyControlState"},
        {EnemyDeadState::Instance(), "EnemyDeadState"},
        {EnemyDelayState::Instance(), "EnemyDelayState"},
        {EnemyDyingState::Instance(), "EnemyDyingState"},
        {EnemyIdleState::Instance(), "EnemyIdleState"},
        {EnemyPatrolState::Instance(), "EnemyPatrolState"},
        {EnemyHealingState::Instance(), "EnemyHealingState"},
        {EnemyJumpState::Instance(), "EnemyJumpState"},
        {EnemyWaitState::Instance(), "EnemyWaitState"},
        {BossAttackChargeState::Instance(), "BossAttackChargeState"},
        {BossAttackJumpSlamState::Instance(), "BossAttackJumpSlamState"},
    };
    for (const auto& [known, name] : NAMES) {
        if (known == state) return name;
    }
    return {};
}

void Enemy::InitStateMachine() {
    m_StateMachine.SetPreviousState(nullptr);
    m_StateMachine.SetCurrentState(EnemyWaitState::Instance());
    m_StateMachine.SetGlobalState(EnemyGlobalState::Instance());
}

void Enemy::OnUpdate() {
    m_StateMachine.Update();
    // Copied after the machine has run, so the animator sees what this frame's state decided.
    if (m_Animator) m_Animator->SetBool("IsMove", m_IsMoving);
    // The dead state may just have reset it and returned it to its pool.
    if (m_IsSpawnedInstance && !IsDeactive()) UpAttackRange();
}

void Enemy::OnRunning() {
    Creature::OnRunning();
    OnWeaponRunning();
    OnBuffRunning();
    // Stops once it is at or below zero, so it may end slightly negative.
    if (m_TakeDamageImmunityDuration > 0) m_TakeDamageImmunityDuration -= Time::Delta();
    m_CurrentState = NameOfEnemyState(m_StateMachine.CurrentState());
}

void Enemy::OnWeaponRunning() {
    // An inactive weapon does not recharge; EAB_SpiderFire relies on this.
    for (const auto& weapon : m_EnemyAttackBehaviors) {
        if (weapon->IsActive) weapon->OnRunning();
    }
}

void Enemy::OnControlStart() {
    // Makes the first OnControlWithSavePoint choose a wander point instead of using an old target.
    m_IsSaveSapwnPoint = true;
    SaveHpCheck();
}

void Enemy::OnControlExecute() {
    ExcuseHitAnimation();
}

void Enemy::OnDelayExecute() {
    if (CountDown(m_DelayStart)) ChangeState<EnemyControlState>();
}

// Takes the body out of play but leaves it visible for CORPSE_SECONDS. The collider and agent go
// off, and gravity goes on, so that a flying enemy comes down, slowed by the drag.
void Enemy::OnDeadStart() {
    m_DeadTimer = CORPSE_SECONDS;
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_Rigidbody) {
        m_Rigidbody->m_Drag = CORPSE_DRAG;
        m_Rigidbody->m_UseGravity = true;
    }
    if (m_AI) m_AI->SetEnabled(false);
    m_Animator->SetTrigger("IsDie");
}

void Enemy::OnDeadExecute() {
    if (!CountDown(m_DeadTimer)) return;
    UnregisterInScene();
    // Reset comes before the despawn, so that the pool gets back an instance ready for its next
    // spawn. Nothing after the despawn should count on this enemy still being in play.
    Reset();
    PrefabManager::Instance()->DespawnPool(GetNode());
}

void Enemy::OnWaitExecute() {
    ExcuseHitAnimation();
}

void Enemy::OnChaseExecute() {
    ExcuseHitAnimation();
}

void Enemy::OnPatrolExecute() {
    ExcuseHitAnimation();
}

// An attack cuts a hit reaction short, along with its push.
void Enemy::OnAttackStart() {
    ResetHitAnimation();
}

void Enemy::OnIdleExecute() {
    ExcuseHitAnimation();
}

void Enemy::OnRandomMoveStart() {
    AIEnableToMove();
    ResetVelocity();
}

void Enemy::OnRandomMoveExecute() {
    ExcuseHitAnimation();
}

void Enemy::OnDyingExecute() {
    if (CountDown(m_DyingTime)) ChangeState<EnemyDeadState>();
}

// Seeing the hero takes precedence over being hit, and both over wandering. Otherwise the enemy
// walks legs around its saved spawn point, each ending on arrival or after 2 s.
void Enemy::OnControlWithSavePoint(StatePointer detectState, StatePointer hitState) {
    if (IsPlayerInRangeDetect()) return m_StateMachine.ChangeState(detectState);
    if (IsNewHitDamage()) return m_StateMachine.ChangeState(hitState);

    if (m_IsSaveSapwnPoint) {
        m_TargetingPos = AIRandomNavmeshLocation(m_SaveSpawnPoint, WANDER_RADIUS, WANDER_LEAST_DISTANCE);
        m_TrackingTime = WANDER_LEG_SECONDS;
    }
    AIMoveToTarget(m_TargetingPos, 1);
    // True once the leg is over, which makes the next call pick a new point.
    m_IsSaveSapwnPoint = IsLegOver();
}

void Enemy::ExcuseHitAnimation() {
    if (!m_IsHitBullet) return;
    // The time is 0 only as a reaction begins, so the trigger is not set again on each frame. The
    // parameter is checked because not every animator need have it.
    if (m_TrackingTimeHitBullet == 0 && m_Animator->HasParameter("IsHit")) m_Animator->SetTrigger("IsHit");
    m_TrackingTimeHitBullet += Time::Delta();
    const float length = m_EnemyType == EnemyType::BOSS ? BOSS_HIT_REACTION_SECONDS : HIT_REACTION_SECONDS;
    // An ordinary enemy at frames of 0.2 s reaches 0.6 on the third and ends there; a boss goes on
    // until 3 s.
    if (m_TrackingTimeHitBullet >= length) ResetHitAnimation();
}

void Enemy::ResetHitAnimation() {
    m_IsHitBullet = false;
    m_TrackingTimeHitBullet = 0;
    IsPushBack = false;
    ResetVelocity();
}

void Enemy::PlayAnim(const std::string& clipName) {
    m_Animator->Play(clipName);
}

}  // namespace qv
