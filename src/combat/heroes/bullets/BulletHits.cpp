/*
 * Decides what a bullet does to whatever it touches. `OnTriggerEnter` sorts the contact into wall,
 * ground, hero or enemy, and the matching handler strikes, bounces or ends the bullet.
 * `IsExecuted` marks a bullet whose hit is spent, so that later contacts are ignored; piercing or
 * ricocheting clears it again. Damage is changed in place on the bullet, so the order of the steps
 * after a hit matters.
 */
#include "combat/heroes/bullets/Bullet.h"
#include "core/pools/PrefabManager.h"
#include "core/registries/SoundManager.h"
#include "engine/scene/Random.h"
#include "engine/world/Physics.h"
#include "match/entities/IngameEntityManager.h"

namespace qv {
namespace {

constexpr float RICOCHET_RANGE = 7;
constexpr float SPLASH_RANGE = 2;
constexpr float WEAKEST_PUSH = 10;
constexpr float STRONGEST_PUSH = 50;

}  // namespace

bool Bullet::IsWall(const Collider& other) {
    return other.HasTag("Undestruction");
}

bool Bullet::IsGround(const Collider& other) {
    return other.HasTag("Ground");
}

bool Bullet::IsHeroTarget(const Collider& other) const {
    return m_TargetType == IngameType::PLAYER && other.HasTag("Player");
}

bool Bullet::IsEnemyTarget(const Collider& other) const {
    return m_TargetType == IngameType::ENEMY && other.HasTag("Enemy");
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (IsExecuted) return;
    // Only walls use up bounces; the ground shatters the bullet at once. With `m_EnableDestroy`
    // off, neither has an effect.
    if (m_EnableDestroy && IsWall(other) && m_BounceWallTime >= 1) {
        BounceOffWall();
    } else if (m_EnableDestroy && (IsWall(other) || IsGround(other))) {
        Shatter();
    } else if (IsHeroTarget(other)) {
        HitHero(other);
    } else if (IsEnemyTarget(other)) {
        HitEnemy(other);
    }
}

void Bullet::BounceOffWall() {
    --m_BounceWallTime;
    // Each bounce grants a full life time again.
    m_LifeTime = LIFE_TIME;
    const auto hit = Physics::Raycast(Position(), Self().Forward());
    m_FirePos = Position();
    // If the ray finds nothing, the zero normal leaves the direction as it was. The new flight is
    // level.
    FireToward(Normalized(Reflect(Normalized(m_Direction), hit ? hit->normal : Vec3(0))), true);
}

void Bullet::Shatter() {
    PutEffectImpact(m_EndEffectName, Position());
    SoundManager::Instance()->Impack(ObjectMaterialType::OTHER);
    Destroy();
}

void Bullet::ApplyBuff(ITakenDamage& it) {
    for (const auto& buff : m_Buffes) it.ApplyBuff(buff);
}

bool Bullet::Strike(Collider& other, StatLines stats, DamageType damageType) {
    const auto victim = other.GetComponent<ITakenDamage>();
    if (!victim) return false;
    // Buffs come before the damage, so they are handed over even when the hit kills.
    ApplyBuff(*victim);
    victim->OnHit(m_Damage, stats, damageType, DamageType2::BULLET);
    return true;
}

void Bullet::HitHero(Collider& other) {
    if (Strike(other, m_StatConfigs)) {
        // A piercing bullet flies on past the hero but stays spent, so it hits only once.
        if (m_Piercing <= 0 && m_EnableDestroy) Destroy();
        IsExecuted = true;
    }
    PutEffectImpact(m_EndEffectName, Position());
}

void Bullet::HitEnemy(Collider& other) {
    const auto entity = other.GetComponent<IngameObject>();
    if (const auto victim = other.GetComponent<ITakenDamage>()) {
        IsExecuted = true;
        Strike(other, m_StatConfigs);
        // Asked again, because the strike may have removed the victim.
        if (victim) victim->OnPushBack(Self().Forward(), Random::Range(WEAKEST_PUSH, STRONGEST_PUSH));
        const bool hasPierced = Pierce();
        // Both results are stored before they are tested, since an `||` of the two calls would
        // skip the ricochet after a pierce. Piercing cuts the damage first, the ricochet cuts what
        // is left, and the splash then works from that.
        const bool hasRicocheted = Ricochet(entity);
        Splash();
        if (hasPierced || hasRicocheted) {
            IsExecuted = false;
        } else if (m_EnableDestroy) {
            Destroy();
        }
    }
    PutEffectImpact(m_EndEffectName, Position());
    if (entity) SoundManager::Instance()->Impack(entity->m_MaterialType);
}

bool Bullet::Pierce() {
    if (m_Piercing <= 0 || m_PiercingTime < 1) return false;
    // The loss builds up from hit to hit: at 50 per cent, 100 falls to 50 and then 25, but a
    // minimum of 30 would stop it at 30.
    m_Damage = (m_Damage * m_Piercing / 100).max(m_MinDamage);
    --m_PiercingTime;
    return true;
}

bool Bullet::Ricochet(Ref<IngameObject> entity) {
    if (m_BouncingTime < 1) return false;
    m_Damage *= m_BouncingDamage / 100;
    // Keeps the search below from choosing an enemy that this bullet has already bounced off.
    m_ExceptEnemies.push_back(entity);
    // Counted first, because a ricochet that finds nobody resets the bullet.
    --m_BouncingTime;
    BounceToNearEnemy();
    return true;
}

void Bullet::BounceToNearEnemy() {
    const auto next = IngameEntityManager::Instance()->GetNearestEnemy(GetNode(), RICOCHET_RANGE, m_ExceptEnemies);
    if (next) {
        FireToward(Normalized(next->Position() - Position()), true);
    } else {
        Destroy();
    }
}

void Bullet::Splash() {
    if (m_Explosive <= 0) return;
    const BigNumber damage = m_Damage * (m_Explosive / 100);
    for (const auto& enemy : IngameEntityManager::Instance()->GetNearEnemiesInRange(Position(), SPLASH_RANGE)) {
        if (enemy && !enemy->IsDead()) enemy->OnHit(damage, m_StatConfigs, DamageType2::BULLET);
    }
}

void Bullet::PutEffectImpact(const std::string& effectName, Vec3 hitPoint) {
    // Bullets aimed at the player all show the same impact, whatever name the caller passes.
    const std::string name = m_TargetType == IngameType::PLAYER ? HOSTILE_IMPACT : effectName;
    if (!name.empty()) PrefabManager::Instance()->SpawnPool(name, hitPoint);
}

}  // namespace qv
