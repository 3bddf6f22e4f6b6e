/*
 * Runs a mini-boss that splits in two when it dies, with whole and halves sharing this one class.
 * IsSub1Boss tells them apart: it sets the size, the weapon slot and whether death splits again.
 * Their health is shown as one total kept in the health bar manager, which the whole one fills at
 * its battle cry and every blow to it or a half lowers. Movement alternates between a chase and a
 * random walk through the control state, and either can break off into a strike.
 */
#include "combat/enemies/minibosses/MiniBoss2.h"

#include "combat/enemies/EnemyStates.h"
#include "core/pools/PrefabManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/world/Animator.h"
#include "ui/shell/hud/InGameHealthBarManager.h"

namespace qv {
namespace {

constexpr Vec3 WHOLE_SCALE{2, 1.7f, 2};
constexpr float HALF_SCALE = 1.5f;
constexpr float HALF_HEALTH = 0.5f;
constexpr int HALVES = 2;
/// The halves land up to this far from where it burst.
constexpr int SPLIT_REACH = 2;

}  // namespace

REGISTER_COMPONENT(MiniBoss2);

void MiniBoss2::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(WHOLE_SCALE);
    m_AttackId = 0;
    IsSub1Boss = false;
    // The halves start while the total is still running, and leave it alone.
    if (const auto bar = InGameHealthBarManager::Instance(); bar && bar->m_CurrentBossHpCache <= 0) {
        // Twice the maximum covers the whole one and both halves at half health: with 1000 each,
        // 1000 + 2 * 500 = 2000.
        bar->m_MaxBossHpCache = bar->m_CurrentBossHpCache = m_MaxHP * 2;
    }
}

void MiniBoss2::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
    operations("CheckSpawnEnemy", [this] { CheckSpawnEnemy(); });
}

void MiniBoss2::SetSub1Boss() {
    IsSub1Boss = true;
    Self().SetLocalScale(HALF_SCALE);
    m_AttackId = 1;
    ResetHP(HALF_HEALTH);
}

void MiniBoss2::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) {
    Enemy::OnDamaged(damage, damageType, source);
    // The whole blow counts, also what a killing blow had to spare.
    if (const auto bar = InGameHealthBarManager::Instance()) {
        bar->m_CurrentBossHpCache = (bar->m_CurrentBossHpCache - damage).max(0);
    }
}

// Reports the shared total, not this body's own health: 1500 left of 2000 gives 75. Without a bar
// or a total it gives 0, which also avoids dividing by zero.
float MiniBoss2::GetBossCurrentHpPercentage() const {
    const auto bar = InGameHealthBarManager::Instance();
    if (!bar || bar->m_MaxBossHpCache <= 0) return 0;
    return (bar->m_CurrentBossHpCache * (BigNumber(100) / bar->m_MaxBossHpCache)).ToFloat();
}

void MiniBoss2::Dead() {
    // Halves do not split again, so the chain ends after one generation. The whole one shrinks to
    // nothing as they appear, while its own death still runs through the base class.
    if (!IsSub1Boss) {
        for (int half = 0; half < HALVES; ++half) SpawnEnemy();
        Self().SetLocalScale(0);
    }
    Enemy::Dead();
}

void MiniBoss2::SpawnEnemy() const {
    // The distance is drawn in whole units around the place of death, so a half can also land
    // right on it.
    const Vec3 point = AIRandomNavmeshLocation(Position(), static_cast<float>(Random::Range(0, SPLIT_REACH + 1)), 0);
    const auto pools = PrefabManager::Instance();
    pools->SpawnPool("EnemySpawnEffect", point);
    const auto node = pools->SpawnEnemyPool(HALF_TEMPLATE, point);
    // Without its half the death still runs to its end; only the split is lost.
    if (!node) return Log::Error("no enemy template \"{}\" to split into", HALF_TEMPLATE);
    node->SetPosition(point);
    const auto half = node->GetComponent<MiniBoss2>();
    if (!half) return Log::Error("\"{}\" is no MiniBoss2", HALF_TEMPLATE);
    half->BattleCry(HALF_START_DELAY);
    // Has to follow BattleCry, which sets the scale of the whole one, slot 0 and a cleared
    // IsSub1Boss, and would undo all of this.
    half->SetSub1Boss();
    half->m_EnemyType = EnemyType::CREEP;
}

void MiniBoss2::CheckSpawnEnemy() const {
    for (int half = 0; half < HALVES; ++half) SpawnEnemy();
}

void MiniBoss2::OnControlStart() {
    Enemy::OnControlStart();
    AIDisableToMove();
    if (FlipCoin()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyChaseState>();
}

void MiniBoss2::OnChaseStart() {
    Enemy::OnChaseStart();
    AIEnableToMove();
    m_IsMoving = false;
    // Read once, so it runs to where the hero stood and then lets the control state choose again.
    m_TargetingPos = GetTargetPlayer();
}

void MiniBoss2::OnChaseExecute() {
    ExcuseHitAnimation();
    // A half strikes with its own weapon, but only within the whole one's reach.
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackId)) return ChangeState<EnemyAttackState>();
    if (HasArrived(0.5f)) {
        StopAgent();
        return ChangeState<EnemyControlState>();
    }
    StartAgent();
    AIMoveToTarget(m_TargetingPos, 1);
}

void MiniBoss2::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    BeginTurn(AIRandomNavmeshLocation(7, 3));
    m_IsMoving = true;
}

void MiniBoss2::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    // Nothing below runs while it turns, so a strike cannot begin before the turn is over.
    if (RunTurnPhase()) return;
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackId)) return ChangeState<EnemyAttackState>();
    if (HasArrived(0.5f)) {
        m_IsMoving = false;
        return ChangeState<EnemyControlState>();
    }
    m_IsMoving = true;
    TransformMoveToTarget(m_TargetingPos, 1);
}

void MiniBoss2::OnAttackStart() {
    Enemy::OnAttackStart();
    // The random wait lets two halves that enter the attack together strike at different moments.
    m_BreakingTime = Random::Range(0.f, 0.5f);
    m_TrackingTime = Random::Range(1.5f, 2.f);
    m_Attacked = false;
    m_IsMoving = false;
}

void MiniBoss2::OnAttackExecute() {
    if (m_BreakingTime >= 0) {
        CountDown(m_BreakingTime);
        return;
    }
    if (RunStrikeOfEitherType()) ChangeState<EnemyControlState>();
}

void MiniBoss2::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
}

}  // namespace qv
