/*
 * Supplies the steps from which an enemy's behaviour is built: finding the hero, testing ranges,
 * moving, turning, striking and reloading. Each aim is kept in m_TargetingPos, which the walking
 * and turning steps read on later frames. Phases come in pairs: BeginTurn sets the timer that
 * RunTurnPhase spends, and BeginStrike the one that RunStrike spends, so the first must run before
 * the second. Movement goes either through the navigation agent, which has to be enabled, or
 * straight through the node's position.
 */
#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/heroes/Character.h"
#include "core/utility/Utilss.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "engine/world/NavAgent.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

struct TurnBudget {
    float upToDegrees;
    float seconds;
};

// Ordered from the narrowest angle up, because GetTurningTimeByTarget takes the first row that
// fits.
constexpr TurnBudget TURN_BUDGETS[] = {{30, 0.3f}, {90, 0.5f}};
constexpr float WIDE_TURN_SECONDS = 0.7f;

Ref<Character> CurrentHero() {
    const auto match = IngameManager::Instance();
    return match ? match->CurrentCharacter() : nullptr;
}

}  // namespace

Ref<Node> Enemy::PlayerTransform() const {
    const auto hero = CurrentHero();
    return hero ? hero->GetNode() : nullptr;
}

// Without a hero this is the enemy's own position, so the distance is 0 and a range test passes.
// WalkLegOrStrike also asks IsReadyAttack, which refuses when there is no hero.
Vec3 Enemy::PlayerPosition() const {
    const auto hero = CurrentHero();
    return hero ? hero->Position() : Position();
}

// The hero's position at the enemy's own height, so that walking to it neither lifts nor sinks the
// enemy.
Vec3 Enemy::GetTargetPlayer() const {
    return WithY(PlayerPosition(), Position().y);
}

// A missing match or hero counts as a dead one.
bool Enemy::IsPlayerDied() const {
    const auto hero = CurrentHero();
    return !hero || hero->IsDead();
}

bool Enemy::InRangeAttack(Vec3 from, Vec3 to, float range) const {
    return Distance(from, to) <= range;
}

bool Enemy::InRangeDetect(Vec3 from, Vec3 to, float range) const {
    return Distance(from, to) <= range;
}

// The shorter reach decides: an enemy range of 8 with a weapon range of 5 lets it attack from 5.
bool Enemy::IsPlayerInRangeAttack(int weapon) const {
    return InRangeAttack(Position(), PlayerPosition(), std::min(m_AttackRange, WeaponAt(weapon).GetAttackRange()));
}

bool Enemy::IsPlayerInRangeDetect() const {
    return InRangeDetect(Position(), PlayerPosition(), m_DetectRange);
}

bool Enemy::IsReadyAttack(int eabID) const {
    return !IsPlayerDied() && WeaponAt(eabID).IsReadyToAttack();
}

float Enemy::GetDistanceToTarget(Vec3 target) const {
    return Distance(Position(), target);
}

bool Enemy::IsHitWall(Vec3 target) const {
    return Utilss::IsHitWall(Position(), target);
}

bool Enemy::IsHitWallTrigger(Vec3 target) const {
    return Utilss::IsHitWallTrigger(Position(), target);
}

// Both wall tests must report a hit; an open line of sight answers false.
bool Enemy::IsCanFireThroughWall(Vec3 target) const {
    return IsHitWall(target) && IsHitWallTrigger(target);
}

void Enemy::AIEnableToMove() {
    if (IsDeactive() || !m_AI) return;
    m_AI->SetEnabled(true);
    m_AI->m_IsStopped = false;
}

// An agent that is already disabled is left untouched, so repeated calls do nothing.
void Enemy::AIDisableToMove() {
    if (!m_AI || !m_AI->IsEnabled()) return;
    m_AI->m_IsStopped = true;
    m_AI->SetEnabled(false);
}

// Ignored while the agent is disabled, so AIEnableToMove has to come first, as in Pursue.
void Enemy::AIMoveToTarget(Vec3 target, float changeSpeed) {
    if (!m_AI || !m_AI->IsActiveAndEnabled()) return;
    m_AI->m_Speed = m_Movement.GetMoveSpeed() * changeSpeed;
    m_AI->SetDestination(target);
}

// Bypasses the agent and its path. The step is scaled by the frame time, and MoveTowards does not
// overshoot the target.
void Enemy::TransformMoveToTarget(Vec3 target, float changeSpeed) {
    Self().SetPosition(MoveTowards(Position(), target, m_Movement.GetMoveSpeed() * changeSpeed * Time::Delta()));
}

void Enemy::AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed) {
    const Vec3 direction = WithY(target - Position(), 0);
    // A target straight above, below or at the enemy leaves no heading to look along, so the
    // rotation stays as it is.
    if (direction == Vec3(0)) return;
    const Quat look = LookRotation(direction);
    Self().SetRotation(isImmediate ? look : RotateTowards(Self().Rotation(), look, rotateSpeed * Time::Delta()));
}

Vec3 Enemy::AIRandomNavmeshLocation(float radius, float mindistance) const {
    return AIRandomNavmeshLocation(GetNode(), radius, mindistance);
}

Vec3 Enemy::AIRandomNavmeshLocation(Ref<Node> root, float radius, float mindistance) const {
    return m_LandType == LandType::FLYING ? Utilss::AIFlyRandomNavmeshLocation(*root, radius, mindistance)
                                          : Utilss::AIRandomNavmeshLocation(*root, radius, mindistance);
}

// Searches around a fixed point instead of a node, and does not consult m_LandType.
Vec3 Enemy::AIRandomNavmeshLocation(Vec3 savePos, float radius, float mindistance) const {
    return Utilss::AIRandomNavmeshLocation(savePos, radius, mindistance);
}

// An angle of 45 degrees fails the 30 row and fits the 90 row, giving 0.5 s; exactly 30 still
// gives 0.3 s, and 120 falls through to 0.7 s.
float Enemy::GetTurningTimeByTarget(Vec3 target) const {
    const float degrees = Angle(Self().Forward(), target - Position());
    for (const auto& budget : TURN_BUDGETS) {
        if (degrees <= budget.upToDegrees) return budget.seconds;
    }
    return WIDE_TURN_SECONDS;
}

void Enemy::ResetVelocity() {
    if (m_Rigidbody) m_Rigidbody->Stop();
}

// Changes the caller's timer, and goes on below zero if called again after it has run out.
bool Enemy::CountDown(float& timer) {
    timer -= Time::Delta();
    return timer <= 0;
}

bool Enemy::FlipCoin() {
    return Random::Range(0, 2) == 1;
}

void Enemy::FireWeapon(int index) const {
    // A clip runs on for a frame or two after the killing blow.
    if (!IsDead()) WeaponAt(index).Attack();
}

void Enemy::FireBothWeapons() const {
    FireWeapon(0);
    FireWeapon(1);
}

void Enemy::ReloadWeapon(int index) const {
    WeaponAt(index).Reload();
}

void Enemy::ReloadBothWeapons() const {
    ReloadWeapon(0);
    ReloadWeapon(1);
}

void Enemy::SetHeight(float y) {
    Self().SetPosition(WithY(Position(), y));
}

void Enemy::TrackPlayer() {
    m_TargetingPos = GetTargetPlayer();
    RotateToward(m_TargetingPos);
}

// Keeps to the point saved last, unlike TrackPlayer, which takes the hero's position anew on each
// call.
void Enemy::WalkStraight() {
    RotateToward(m_TargetingPos);
    TransformMoveToTarget(m_TargetingPos, 1);
}

void Enemy::WalkLegOrStrike(int weapon) {
    // Striking is tried before the step, so an enemy already in reach does not walk on.
    if (IsReadyAttack(weapon) && IsPlayerInRangeAttack(weapon)) return ChangeState<EnemyAttackState>();
    TransformMoveToTarget(m_TargetingPos, 1);
    RotateToward(m_TargetingPos);
    if (HasArrived()) ChangeState<EnemyMoveRandomState>();
}

// The timer is spent on every call, since it stands first. A leg thus ends on time even when its
// target can't be reached.
bool Enemy::IsLegOver(float within) {
    return CountDown(m_TrackingTime) || HasArrived(within);
}

void Enemy::StartAgent() {
    m_IsMoving = true;
    AIEnableToMove();
}

void Enemy::StopAgent() {
    m_IsMoving = false;
    AIDisableToMove();
}

void Enemy::Pursue(Vec3 target) {
    StartAgent();
    m_TargetingPos = target;
    AIMoveToTarget(target, 1);
}

// The budget is measured from the current facing, so call this before the turn starts.
void Enemy::BeginTurn(Vec3 target) {
    m_TargetingPos = target;
    m_TurningTime = GetTurningTimeByTarget(target);
}

bool Enemy::RunTurnPhase() {
    // Only a timer below zero ends the phase. From 0.3 with frames of 0.2 it answers true at 0.1
    // and at -0.1, then false on the third call. A timer of exactly 0 still gets one frame of
    // turning.
    if (m_TurningTime < 0) return false;
    CountDown(m_TurningTime);
    RotateToward(m_TargetingPos);
    return true;
}

// Leaves out that extra frame at exactly 0.
bool Enemy::RunShortTurnPhase() {
    return m_TurningTime > 0 && RunTurnPhase();
}

// Shares m_TrackingTime with the walking legs, so a strike overwrites whatever was left of a leg.
void Enemy::BeginStrike(float seconds) {
    StopAgent();
    m_Attacked = false;
    m_TrackingTime = seconds;
}

bool Enemy::RunStrike(std::string_view trigger) {
    // m_Attacked is false only on the first frame, so the trigger is set once for each strike.
    if (!m_Attacked) m_Animator->SetTrigger(trigger);
    // While time remains m_Attacked stays true. On the last frame it falls back to false and the
    // method answers true; calling again without BeginStrike would set the trigger anew.
    m_Attacked = !CountDown(m_TrackingTime);
    return !m_Attacked;
}

bool Enemy::RunStrikeOfEitherType() {
    // Chosen before RunStrike sets the trigger, and only once, so the type can't change in the
    // middle of a strike.
    if (!m_Attacked) m_Animator->SetInteger("AttackType", Random::Range(0, 2));
    return RunStrike("IsAttack");
}

bool Enemy::RunStrikeOfEitherClip() {
    // After the first frame the coin is not flipped, and RunStrike ignores the name it is given.
    return RunStrike(!m_Attacked && FlipCoin() ? "IsAttack2" : "IsAttack1");
}

}  // namespace qv
