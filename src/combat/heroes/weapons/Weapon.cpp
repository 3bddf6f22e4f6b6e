/*
 * Counts down a reload, starts the shoot patterns when told to fire, and keeps the damage and the
 * bullet record they work from. InitWeapon builds the patterns, the record and the sub-weapons,
 * and sets IsReady last, so IsReadyToShoot stays false until then. Afterwards OnRunning advances
 * the countdown and Fire restarts it; Fire does not check readiness itself, so the caller asks
 * IsReadyToShoot first. Stat lines change the one record that the patterns share, and so reach the
 * bullets configured after the change.
 */
#include "combat/heroes/weapons/Weapon.h"

#include <algorithm>

#include "combat/heroes/buffs/BuffKinds.h"
#include "combat/heroes/patterns/ShootPattern.h"
#include "core/utility/Yielders.h"
#include "data/GameData.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/Model.h"
#include "match/entities/Creature.h"

namespace qv {
namespace {

constexpr float DOUBLE_SHOT_DELAY = 0.2f;
constexpr float ICE_SECONDS = 3;
constexpr float FIRE_SECONDS = 3;
constexpr float POISON_SECONDS = 8;
constexpr float DEAD_BLOW_SECONDS = 0.25f;

// Each type that ApplyStatConfig hands to renewBuff needs a case here, because renewBuff
// dereferences the result.
std::shared_ptr<Buff> MakeBuff(StatType type) {
    switch (type) {
        case StatType::ICE: return std::make_shared<SlowBuff>();
        case StatType::FIRE: return std::make_shared<FireBuff>();
        case StatType::POISON: return std::make_shared<PoisonBuff>();
        case StatType::DEAD_BLOW: return std::make_shared<DeadBlowBuff>();
        default: return nullptr;
    }
}

}  // namespace

REGISTER_COMPONENT(Weapon);

void Weapon::Describe(Fields& fields) {
    EquipmentItem::Describe(fields);
    fields("m_FirePos", m_FirePos);
    fields("m_FxHeadGun", m_FxHeadGun);
    fields("m_MeshRenderer", m_MeshRenderer);
    fields("m_ShootPatternParent", m_ShootPatternParent);
    fields("m_SubWeapons", m_SubWeapons);
    fields("m_BaseBossDamage", m_BaseBossDamage);
    fields("m_BaseFlyingDamage", m_BaseFlyingDamage);
    fields("m_BaseGroundDamage", m_BaseGroundDamage);
    fields("m_BasePiercing", m_BasePiercing);
    fields("m_BasePushBack", m_BasePushBack);
    fields("m_BaseRicochet", m_BaseRicochet);
    fields("IsHoldingFire", IsHoldingFire);
}

void Weapon::InitWeapon(const WeaponConfigData& config) {
    m_WeaponDataConfig = &config;
    m_Damage = m_BaseDamage = config.GetBaseAttackDamage(m_Level);
    m_SpreadAmount = config.spreadAmount;
    InitRateOfFire(config.GetRateOfFire(m_Level));
    InitShootPattern();
    InitSubWeapon();
    // Must follow both calls above: rank lines write into the record that InitShootPattern makes,
    // and attack and critical lines are passed on to sub-weapons, which need records of their own
    // by then.
    InitRankAbility();
    IsReady = true;
}

void Weapon::InitShootPattern() {
    for (const auto& child : m_ShootPatternParent->Children()) {
        const auto pattern = child->GetComponent<ShootPattern>();
        if (!pattern) throw DataError(child->Path() + " carries no shoot pattern");
        m_ShootPatterns.push_back(pattern);
    }
    const WeaponConfigData& config = *m_WeaponDataConfig;
    SetBulletInfo(std::make_shared<BulletInfo>(BulletInfo{
        .damage = m_Damage,
        .speed = config.bulletSpeed,
        .maxSpeed = config.bulletMaxSpeed,
        .minSpeed = config.bulletMinSpeed,
        .accel = config.bulletAccel,
        .piercing = m_BasePiercing,
        .pushBack = m_BasePushBack,
        .ground = m_BaseGroundDamage,
        .flying = m_BaseFlyingDamage,
        .boss = m_BaseBossDamage,
        .ricochet = m_BaseRicochet,
        .prefabName = config.bulletPrefabName,
        .endEffectName = config.bulletEndEffectName,
        .targetType = IngameType::ENEMY,
    }));
    for (const auto& pattern : m_ShootPatterns) PreparePattern(*pattern);
}

void Weapon::AddShootPattern(Ref<ShootPattern> pattern) {
    if (!pattern) return;
    PreparePattern(*pattern);
    AimPattern(*pattern);
    m_ShootPatterns.push_back(pattern);
}

// Clearing first keeps a second preparation from stacking the same listeners twice.
void Weapon::PreparePattern(ShootPattern& pattern) {
    pattern.ClearAllEvent();
    pattern.Init(this);
    pattern.SetBulletInfo(m_BulletInfo);
    pattern.onBulletAppearCallback.Add(this, [this] { PlayHeadGunEffect(); });
    pattern.onShotDoneCallback.Add(this, [this] { DoShootDoneEvent(); });
}

void Weapon::AimPattern(ShootPattern& pattern) {
    pattern.SetFireDirectionDelegate([weapon = Ref(this)] { return weapon->GetFireDirection(); });
    // Fire repeats this before each shot, so a muzzle node exchanged in between is picked up.
    pattern.m_FirePos = m_FirePos;
}

// Sub-weapons and configured ids are paired by position. Two sub-weapons with one id throw at the
// second; surplus ids are ignored.
void Weapon::InitSubWeapon() {
    const std::vector<int>& ids = m_WeaponDataConfig->subWeaponIDs;
    for (size_t i = 0; i < m_SubWeapons.size(); ++i) {
        const WeaponConfigData* config = i < ids.size() ? GameData::Instance()->GetWeaponConfigData(ids[i]) : nullptr;
        if (!config) throw DataError(m_SubWeapons[i]->Self().Path() + " has no row among its weapon's sub-weapons");
        m_SubWeapons[i]->Init(config->id, m_Level, m_Rank, m_Owner, nullptr);
        m_SubWeapons[i]->InitWeapon(*config);
    }
}

// Ranks are cumulative: rank 3 applies the lines of the first three entries, rank 0 none, and a
// rank beyond the table stops at its end.
void Weapon::InitRankAbility() {
    const std::vector<WeaponRankStats> ranks = m_WeaponDataConfig->GetWeaponRankStats();
    for (int rank = 0; rank < m_Rank && rank < std::ssize(ranks); ++rank) {
        for (const StatConfig& line : ranks[rank]) ApplyStatConfig(line.statType, line.value, line.value2);
    }
}

void Weapon::SetBulletInfo(std::shared_ptr<BulletInfo> info) {
    m_BulletInfo = std::move(info);
    // Shares ownership of the whole record while pointing at its list. It has to change together
    // with the record, or GetBuff would go on adding buffs to the old one. The record must not be
    // null.
    m_Buffes = {m_BulletInfo, &m_BulletInfo->buffes};
    for (const auto& pattern : m_ShootPatterns) pattern->SetBulletInfo(m_BulletInfo);
}

void Weapon::SetShader(std::string shader) {
    m_MeshRenderer->GetMaterial().shader = std::move(shader);
}

void Weapon::InitRateOfFire(float rate) {
    m_RateOfFire = rate;
    m_CurrentReloadTime = m_ReloadTime = 1 / GetRateOfFire();
}

void Weapon::UpdateReloadTime() {
    ChangeReloadTime(1 / GetRateOfFire());
}

void Weapon::AddBonusRateOfFire(float rate) {
    m_BonusROF += rate;
    UpdateReloadTime();
}

// Taken of the rate without bonuses, so percentages add up instead of compounding: at a rate of 2,
// two bonuses of 50 per cent give 4, not 4.5.
void Weapon::AddBonusRateOfFirePercent(float percent) {
    AddBonusRateOfFire(m_RateOfFire * percent / 100);
}

void Weapon::ChangeReloadTime(float seconds) {
    m_ReloadTime = seconds;
    // A running countdown can be cut short but not lengthened: with 0.8 seconds left, a new reload
    // of 0.5 leaves 0.5, and one of 1 leaves 0.8.
    m_CurrentReloadTime = std::min(m_CurrentReloadTime, seconds);
}

void Weapon::OnRunning(float deltaTime) {
    // Stops once it is no longer positive, so a weapon that waits saves up at most one step's
    // overshoot and has no burst of late shots to catch up on.
    if (m_CurrentReloadTime > 0) m_CurrentReloadTime -= deltaTime;
    for (const auto& subWeapon : m_SubWeapons) subWeapon->OnRunning(deltaTime);
}

void Weapon::Fire() {
    // The countdown overshoots zero, so adding keeps the mean rate exact.
    m_CurrentReloadTime += m_ReloadTime;
    DoStartShootEvent();
    // Raised here before any pattern starts, and again by each pattern that reports its shot done,
    // so listeners must cope with several calls per shot.
    DoShootDoneEvent();
    for (size_t i = 0; i < m_ShootPatterns.size(); ++i) {
        ShootPattern& pattern = *m_ShootPatterns[i];
        pattern.Init(this);
        AimPattern(pattern);
        // A snapshot: damage gained after this point reaches the pattern with the next Fire, and a
        // delayed second shot still uses this value.
        pattern.m_Damage = GetDamage();
        pattern.m_BulletAmount = m_SpreadAmount;
        StartRoutine(OnShootings(i));
    }
    FireSubWeapon();
}

// Takes an index because AddShootPattern may reallocate the list during the wait. Each pattern
// rolls for its own second shot.
Routine Weapon::OnShootings(size_t patternIndex) {
    m_ShootPatterns[patternIndex]->Shoot();
    if (!IsGoodToDoubleShot()) co_return;
    co_await Yielders::Get(DOUBLE_SHOT_DELAY);
    m_ShootPatterns[patternIndex]->Shoot();
}

void Weapon::FireSubWeapon() {
    for (const auto& subWeapon : m_SubWeapons) {
        if (subWeapon->IsReadyToShoot()) subWeapon->Fire();
    }
}

void Weapon::StopFire() {
    for (const auto& pattern : m_ShootPatterns) pattern->StopAllRoutines();
}

Vec3 Weapon::GetGunPos() const {
    return m_FirePos->Position();
}

void Weapon::SetFirePos(Vec3 position) {
    m_FirePos->SetPosition(position);
}

Vec3 Weapon::GetFireDirection() const {
    return Self().Forward();
}

float Weapon::GetDoubleShotChance() const {
    return m_Owner ? m_Owner->BonusDoubleShot() : 0;
}

bool Weapon::IsGoodToDoubleShot() const {
    const float chance = GetDoubleShotChance();
    return chance > 0 && Random::Range(0.f, 100.f) < chance;
}

void Weapon::ActiveDoubleShot(float value) {
    for (const auto& pattern : m_ShootPatterns) pattern->ActiveDoubleShot(value);
}

void Weapon::PlayHeadGunEffect() {
    if (m_FxHeadGun) m_FxHeadGun->Play();
}

// Both bonuses are summed and taken of the base, then added to the current damage: damage 220 on a
// base of 200 with bonuses of 10 and 20 gives 220 + 60 = 280.
BigNumber Weapon::GetDamage() const {
    return m_Damage + m_BaseDamage * (m_BonusDamage + m_BonusDamagePer) / 100;
}

// Moves the base as well, so later percentages grow with it: after adding 50 to a base of 200, 10
// per cent is worth 25.
void Weapon::AddDamage(BigNumber damage) {
    m_BaseDamage += damage;
    m_Damage += damage;
}

void Weapon::SubtractDamage(BigNumber damage) {
    m_BaseDamage -= damage;
    m_Damage -= damage;
}

void Weapon::AddDamagePercent(float percent) {
    m_Damage += m_BaseDamage * percent / 100;
}

// Undoes AddDamagePercent exactly only while the base has not changed in between.
void Weapon::SubtractDamagePercent(float percent) {
    m_Damage -= m_BaseDamage * percent / 100;
}

void Weapon::ApplyStatConfig(StatType type, float value, float value2) {
    const auto renewBuff = [&](float seconds) -> Buff& {
        // A repeated line finds the buff already held and renews it, so bullets do not carry two
        // of a kind.
        Buff& buff = *GetBuff(type);
        buff.Init(buff.buffType, value, seconds, false);
        return buff;
    };
    BulletInfo& bullet = *m_BulletInfo;
    switch (type) {
        case StatType::ATK: m_BonusDamage += value; break;
        case StatType::RATE_OF_FIRE: AddBonusRateOfFire(value); break;
        // These three replace the earlier value, so the last line applied wins; the other bullet
        // lines add up.
        case StatType::PUSH_BACK: bullet.pushBack = value; break;
        case StatType::PIERCING: bullet.piercing = value; break;
        case StatType::RICOCHET_SHOT: bullet.ricochet = value; break;
        case StatType::DAMAGE_TO_BOSS: bullet.boss += value; break;
        case StatType::GROUND_DAMAGE: bullet.ground += value; break;
        case StatType::AIR_DAMAGE: bullet.flying += value; break;
        case StatType::BURST_FIRE: bullet.burstFire += ToInt(value); break;
        case StatType::DEATH_TOUCH: bullet.deadTouch += value; break;
        case StatType::CRITICAL: bullet.criticalChance += value; break;
        case StatType::CRITICAL_DAMAGE: bullet.criticalDamage += value; break;
        // Ice takes its damage from the second value, the first being the strength given to Init.
        // All four buffs fix their damage from GetDamage as it is now: 200 at 15 per cent stores
        // 30, and attack lines applied later do not raise it.
        case StatType::ICE: renewBuff(ICE_SECONDS).damageOverTime = GetDamage() * value2 / 100; break;
        case StatType::FIRE: renewBuff(FIRE_SECONDS).damageOverTime = GetDamage() * value / 100; break;
        case StatType::POISON: renewBuff(POISON_SECONDS).damageOverTime = GetDamage() * value / 100; break;
        case StatType::DEAD_BLOW: renewBuff(DEAD_BLOW_SECONDS).damage = GetDamage() * value / 100; break;
        default: break;
    }
    // Only these lines reach the sub-weapons; the others stay with this weapon.
    if (type == StatType::ATK || type == StatType::CRITICAL || type == StatType::CRITICAL_DAMAGE) {
        for (const auto& subWeapon : m_SubWeapons) subWeapon->ApplyStatConfig(type, value, value2);
    }
}

std::shared_ptr<Buff> Weapon::GetBuff(StatType type) {
    // Built first just to learn its buffType, and discarded when the list already holds one of
    // that type. The returned pointer is the stored one, so edits to it show on the bullets.
    auto made = MakeBuff(type);
    if (!made) return nullptr;
    const auto held = std::ranges::find(*m_Buffes, made->buffType, &Buff::buffType);
    return held == m_Buffes->end() ? m_Buffes->emplace_back(std::move(made)) : *held;
}

}  // namespace qv
