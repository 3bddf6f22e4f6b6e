/*
 * Takes an enemy from a hit to its death. `OnHit` first rolls for an instant kill, then leaves the
 * damage to the base class; overrides here add the boss bonus and drop damage during immunity.
 * `Dead` stops the enemy, hands out rewards and starts the dying state. Pushes run beside this, on
 * a short timer that the fixed update counts down.
 */
#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "core/pools/PrefabManager.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"
#include "match/IngameManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/shell/hud/InGameHealthBar.h"

namespace qv {
namespace {

constexpr float SHORTEST_PUSH_SECONDS = 0.05f;
constexpr float LONGEST_PUSH_SECONDS = 0.08f;
constexpr float SLOWEST_PUSH = 10;
constexpr float FASTEST_PUSH = 18;
constexpr int BORDER_DAMAGE = 1'000'000'000;
constexpr float HEALTH_BAR_OFFSET_Z = 0.3f;
constexpr int DEATH_CLIP_COUNT = 3;

bool IsHeavy(EnemyType type) {
    return type == EnemyType::TOWER || type == EnemyType::BOSS;
}

}  // namespace

void Enemy::OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) {
    // Further hits on an enemy without HP are ignored, so it cannot be killed a second time here.
    if (m_HP <= 0) return;
    m_IsHitBullet = true;
    if (DrawDeathTouch(stats)) return Kill();
    Creature::OnHit(damage, stats, damageType, source);
    if (!IsDead()) ShowHealthBar();
}

bool Enemy::DrawDeathTouch(StatLines stats) const {
    float chance = 0;
    for (const StatConfig& line : stats) {
        if (line.statType == StatType::DEATH_TOUCH) chance += line.value;
    }
    // Lines add up: 2 and 3 give a 5 in 100 chance. The draw comes last, so a random number is
    // used up only for a creep struck with this stat.
    return chance > 0 && m_EnemyType == EnemyType::CREEP && Random::Range(0.f, 100.f) < chance;
}

void Enemy::ShowHealthBar() {
    if (!m_EnemyHealthBar) {
        const auto bar = PrefabManager::Instance()->SpawnPool("PrefabHealthBar");
        if (!bar) return;
        m_EnemyHealthBar = bar->GetComponent<InGameHealthBar>();
        m_EnemyHealthBar->SetParentObject(this);
        if (m_HealthBarPos) m_EnemyHealthBar->offset = {0, m_HealthBarPos->Position().y, HEALTH_BAR_OFFSET_Z};
    }
    m_EnemyHealthBar->Show();
}

BigNumber Enemy::ExecuteDamage(BigNumber inputDamage, StatLines stats, DamageType& damageType) {
    BigNumber damage = Creature::ExecuteDamage(inputDamage, stats, damageType);
    if (m_EnemyType != EnemyType::BOSS) return damage;
    for (const StatConfig& line : stats) {
        // Each line raises the sum that the previous ones left, so bonuses of 10 and 20 turn 100
        // into 132, not 130.
        if (line.statType == StatType::DAMAGE_TO_BOSS) damage += damage * (line.value / 100);
    }
    return damage;
}

void Enemy::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) {
    if (m_TakeDamageImmunityDuration <= 0) Creature::OnDamaged(damage, damageType, source);
}

void Enemy::OnTriggerEnter(Collider& other) {
    const bool isSmall = m_EnemyType == EnemyType::CREEP || m_EnemyType == EnemyType::MEDIUM;
    if (!isSmall || !other.HasTag("MapBorder") || IsDead()) return;
    // One that survived outside the room would keep its gate shut for good.
    m_TakeDamageImmunityDuration = 0;
    // `OnDamaged` would drop this damage while any immunity was left, hence the zero above.
    OnHit(BORDER_DAMAGE, {}, DamageType::NORMAL, DamageType2::IMPACT);
    Kill();
}

// The force is ignored. Only a wandering or chasing enemy is moved: at 10 to 18 units a second for
// 0.05 to 0.08 seconds, it slides roughly 0.5 to 1.5 units, kept level by dropping the direction's
// height.
void Enemy::OnPushBack(Vec3 direct, float) {
    const bool isWalking = m_StateMachine.isInState(EnemyMoveRandomState::Instance()) ||
                           m_StateMachine.isInState(EnemyChaseState::Instance());
    if (IsHeavy(m_EnemyType) || !isWalking) return;
    IsPushBack = true;
    m_PushingBackTime = Random::Range(SHORTEST_PUSH_SECONDS, LONGEST_PUSH_SECONDS);
    if (m_AI && m_AI->IsEnabled()) {
        m_AI->SetVelocity(Normalized(WithY(direct, 0)) * Random::Range(SLOWEST_PUSH, FASTEST_PUSH));
    }
}

void Enemy::OnFixedUpdate() {
    OnPushingBack();
}

void Enemy::OnPushingBack() {
    if (!IsPushBack) return;
    m_PushingBackTime -= Time::Delta();
    if (m_PushingBackTime >= 0) return;
    IsPushBack = false;
    // A push can outlast its enemy; waking the agent then would let a dead one move again.
    if (m_AI && !IsDead()) m_AI->SetEnabled(true);
    ResetVelocity();
}

void Enemy::Dead() {
    Creature::Dead();
    for (const auto& weapon : m_EnemyAttackBehaviors) weapon->StopAttack();
    if (m_Collider) m_Collider->SetEnabled(false);
    AIDisableToMove();
    RemoveHealthBar();

    const auto match = IngameManager::Instance();
    const auto profile = ProfileManager::MyProfile();
    const int bonusPercent = profile->GetBonusEXPByVip() + profile->GetBonusEXPByPremiumMember();
    // The bonuses are percentages that add up: 40 EXP with 10 and 15 gives 40 + 10 = 50.
    match->AddInstageEXP(m_EXP + ToInt(static_cast<float>(bonusPercent) / 100 * static_cast<float>(m_EXP)));
    match->ExecuteEnemyDeadDrop(this);
    ChangeState<EnemyDyingState>();
    match->MarkKill(1);
    if (m_EnemyType == EnemyType::BOSS) profile->NotifyMission(MissionTargetID::KILLED_BOSS, "1");

    PutDeathEffect();
    if (IsHeavy(m_EnemyType) || IsDeadShake) match->ShakeCamera(IsHeavy(m_EnemyType));
}

void Enemy::RemoveHealthBar() {
    if (m_EnemyHealthBar) m_EnemyHealthBar->Despawn();
    // The next life then fetches a bar of its own instead of holding one that was given up.
    m_EnemyHealthBar = nullptr;
}

void Enemy::PutDeathEffect() const {
    const char* effect = nullptr;
    switch (m_MaterialType) {
        case ObjectMaterialType::METAL2: effect = "BloodExMachine2"; break;
        case ObjectMaterialType::METAL: effect = "BloodExMachine"; break;
        default: effect = RenderWorld::LookRandom().Range(0, 2) == 1 ? "BloodEx2" : "BloodEx"; break;
    }
    PrefabManager::Instance()->SpawnPool(effect, Position());
}

void Enemy::DrawDeathClip() {
    m_Animator->SetInteger("DieType", Random::Range(0, DEATH_CLIP_COUNT));
}

Ref<Enemy> Enemy::SpawnHere(const std::string& enemyTemplate) const {
    const auto node = PrefabManager::Instance()->SpawnEnemyPool(enemyTemplate, WithY(Position(), 0));
    return node ? node->GetComponent<Enemy>() : nullptr;
}

// With a maximum of 1000 and HP of 600, the band from 80 to 40 per cent gives (600 - 400) / 400,
// or 50. Nothing is clamped: HP below the band gives a negative result, and above it more than
// 100. State 0 is answered with 0. `percentHigh` must exceed `percentLow`, as their difference is
// a divisor.
float Enemy::GetHPCurrentPercentByState(float percentHigh, float percentLow, int state) const {
    if (state == 0) return 0;
    const BigNumber aboveBand = m_HP - m_MaxHP * percentLow / 100;
    return (aboveBand / (m_MaxHP * (percentHigh - percentLow) / 100) * 100).ToFloat();
}

bool Enemy::IsChainWithId(int id) const {
    return std::ranges::find(m_ChainID, id) != m_ChainID.end();
}

}  // namespace qv
