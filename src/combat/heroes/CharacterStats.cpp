/*
 * Turns skill totals, bonus stats and gear into the numbers a hero fights with. Skill totals are
 * only summed here; gear reads them at the moment it is added, so a total that grows later does
 * not change gear already applied. Gear either raises a figure on the hero, spawns an orb aura, or
 * goes to the weapons held at that moment. Changes to damage and attack points go to the Creature
 * base first and then to the weapons, so adding and subtracting must use the same amount to cancel
 * out.
 */
#include "combat/heroes/Character.h"
#include "combat/heroes/buffs/BuffKinds.h"
#include "combat/heroes/buffs/OrbAura.h"
#include "combat/heroes/patterns/FanPatterns.h"
#include "combat/heroes/weapons/Weapon.h"
#include "core/pools/PrefabManager.h"
#include "data/equipment/GearData.h"
#include "engine/platform/Log.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

/// An ice gear's damage over time lies this many points above its slow.
constexpr float ICE_DAMAGE_ABOVE_SLOW = 5;
constexpr float AURA_BUFF_SECONDS = 3;
constexpr float POISON_AURA_BUFF_SECONDS = 6;
/// An aura has two opposite orbs, so half a turn holds every distinct place.
constexpr float AURA_SPREAD_DEGREES = 180;

// Makes a new pattern on each call instead of raising an existing one. The damage is set before
// the weapon receives the pattern.
void AddConeShot(Weapon& weapon, float damagePercent) {
    const auto pattern = Node::Create("SPConeShoot", weapon.GetNode())->AddComponent<SPConeShoot>();
    pattern->m_DamagePercent = damagePercent;
    weapon.AddShootPattern(pattern);
}

}  // namespace

// Works as a filter in front of AddStatToCharacter: a type not listed here has no effect, even one
// such as CRITICAL that the other method handles.
void Character::ExecuteBonusStat(const StatConfig& stat) {
    switch (stat.statType) {
        case StatType::HP:
        case StatType::ATK:
        case StatType::MOVE_SPEED:
        case StatType::DAMAGE_TO_BOSS:
        case StatType::EVADE:
        case StatType::SHIELD: return AddStatToCharacter(stat.statType, stat.value);
        case StatType::ALL_DAMAGE_REDUCE: return AddReduceIncomingDamage(stat.value);
        // The value is made whole before it is added, while OnAddGear adds extra life as it comes.
        case StatType::EXTRA_LIFE: bonusExtraLife += static_cast<float>(ToInt(stat.value)); break;
        default: break;
    }
}

// Damage and rate of fire go through methods that also reach the weapons. Boss damage, evade and
// the two critical stats are plain sums kept on the hero.
void Character::AddStatToCharacter(StatType type, float value) {
    switch (type) {
        case StatType::HP: return AddBonusMaxHP(value);
        case StatType::ATK: return AddBonusOutcomingDamage(value);
        case StatType::MOVE_SPEED: return AddBonusMoveSpeed(value);
        case StatType::RATE_OF_FIRE: return AddBonusRateOfFire(value);
        case StatType::SHIELD: return AddBonusMaxShield(value);
        case StatType::DAMAGE_TO_BOSS: bonusBossDamage += value; break;
        case StatType::CRITICAL: bonusCritical += value; break;
        case StatType::CRITICAL_DAMAGE: bonusCriticalDamage += value; break;
        case StatType::EVADE: bonusEvade += value; break;
        default: break;
    }
}

void Character::AddSkillStatConfigs(StatType type, float value) {
    // A type seen for the first time starts at 0, so skills of 10 and then 15 leave a total of 25.
    m_SkillStatConfigs[type] += value;
}

float Character::GetStatValueFromSkill(StatType type) const {
    // Uses find because the method is const and a lookup must not add an entry; a type without
    // skills counts as 0.
    const auto total = m_SkillStatConfigs.find(type);
    return total == m_SkillStatConfigs.end() ? 0 : total->second;
}

// Raises a value in proportion to the skill total: 20 with a total of 50 gives 20 + 20 * 50 / 100
// = 30. Without such a skill the value comes back unchanged.
float Character::RaisedBySkill(float value, StatType skill) const {
    return value + value * GetStatValueFromSkill(skill) / 100;
}

void Character::OnAddGear(const GearData& gear) {
    using enum StatType;
    const StatType type = gear.GetGearStatType();
    const float value = gear.GetGearValue();
    // Only the aura cases use this. Weapon gear gets the raw value, and ApplyGearToWeapon adds the
    // skill itself.
    const float overTime = RaisedBySkill(value, DAMAGE_PER_SECOND);
    switch (type) {
        case ATK:
        case MOVE_SPEED:
        case RATE_OF_FIRE:
        case DAMAGE_TO_BOSS:
        case EVADE: AddStatToCharacter(type, value); break;
        case GROUND_DAMAGE: bonusGroundDamage += value; break;
        case AIR_DAMAGE: bonusAirDamage += value; break;
        case ALL_DAMAGE_REDUCE: AddReduceIncomingDamage(value); break;
        case IMPACT_DAMAGE_REDUCE: bonusImpactDamageReduction += value; break;
        case BULLET_DAMAGE_REDUCE: bonusBulletDamageReduction += value; break;
        case EXTRA_LIFE: bonusExtraLife += value; break;
        case GOLD_EARN: bonusGoldDrop += value; break;
        case FOOD_EARN: bonusFoodDrop += value; break;
        case REGEN_SHIELD: bonusShieldRegenRate += value; break;
        case ATTACK_POINT: AddBonusAttackPoint(ToInt(value)); break;
        case FURY: AddBonusDamageFuryPerHP(value); break;
        case ICE_BLOW: m_BonusIceBlowChance += value; break;
        case FIRE_AURA: SpawnAura("FireAura", std::make_shared<FireBuff>(), overTime, AURA_BUFF_SECONDS); break;
        case ICE_AURA: SpawnAura("IceAura", std::make_shared<SlowBuff>(), overTime, AURA_BUFF_SECONDS); break;
        case POISON_AURA:
            SpawnAura("PoisonAura", std::make_shared<PoisonBuff>(), overTime, POISON_AURA_BUFF_SECONDS);
            break;
        default:
            // Types not named above end up here, including CRITICAL and CRITICAL_DAMAGE, which as
            // gear belong to the weapons and not to the hero's own sums.
            for (const auto& weapon : m_Weapons) ApplyGearToWeapon(*weapon, type, value);
    }
    // Recorded for all gear, whether or not its type had an effect.
    m_GearItems.push_back(gear.i);
}

void Character::ApplyGearToWeapon(Weapon& weapon, StatType type, float value) const {
    using enum StatType;
    switch (type) {
        case ICE:
            // The skill raises the damage but not the slow. A gear value of 20 with a skill total
            // of 10 slows by 20 and passes (20 + 5) * 1.1 = 27.5 as damage.
            return weapon.ApplyStatConfig(ICE, value, RaisedBySkill(value + ICE_DAMAGE_ABOVE_SLOW, DAMAGE_PER_SECOND));
        case FIRE:
        case POISON: return weapon.ApplyStatConfig(type, RaisedBySkill(value, DAMAGE_PER_SECOND), 0);
        // This skill adds points instead of a proportion: gear of 20 and a skill total of 10 give
        // 30, where RaisedBySkill would give 22.
        case PIERCING: return weapon.ApplyStatConfig(PIERCING, value + GetStatValueFromSkill(PIERCING), 0);
        case RICOCHET_SHOT:
        case RICOCHET_DAMAGE:
            // Both types are passed on as RICOCHET_SHOT, the one for which Bullet::AddStatConfig
            // grants a bounce.
            return weapon.ApplyStatConfig(RICOCHET_SHOT, value + GetStatValueFromSkill(RICOCHET_SHOT), 0);
        case CRITICAL:
        case CRITICAL_DAMAGE:
        case DEAD_BLOW: return weapon.ApplyStatConfig(type, value, 0);
        case DOUBLE_SHOT:
        case DOUBLE_BULLET_DAMAGE: return weapon.ActiveDoubleShot(RaisedBySkill(value, DOUBLE_BULLET_DAMAGE));
        case CONE_SHOT:
        case CONE_SHOT_DAMAGE: return AddConeShot(weapon, value + GetStatValueFromSkill(CONE_SHOT_DAMAGE));
        default: return;
    }
}

// Bases the damage on the profile's attack for this character type, not on bonuses gathered by the
// methods here. An attack of 200 at 30 per cent gives 60 for each tick of the buff.
void Character::SpawnAura(const char* name, const std::shared_ptr<Buff>& buff, float percent, float seconds) {
    const BigNumber damage = ProfileManager::MyProfile()->GetAttackFromCharacter(m_CharacterType) * percent / 100;
    // The percent is also the buff's strength, so a skill that raises damage over time also raises
    // the slow of an ice aura. The last argument is isLinked, so this overload makes a timed buff
    // that is not permanent.
    buff->Init(buff->buffType, percent, seconds, false);
    buff->damageOverTime = damage;

    const auto aura = PrefabManager::Instance()->SpawnPool(name, Position())->GetComponent<OrbAura>();
    aura->Setup(damage, GetNode());
    aura->ApplyBuff(buff);
    // Orbs ignore contacts until they are active, so this comes after they have their damage and
    // buff.
    aura->Active(true);
    AddOrbAura(aura);
}

// Spaces all auras anew whenever one joins: two stand at 0 and 90 degrees, three at 0, 60 and 120.
// The new aura is pushed first, so the division never meets a size of 0.
void Character::AddOrbAura(Ref<OrbAura> aura) {
    m_OrbAuras.push_back(aura);
    const float step = AURA_SPREAD_DEGREES / static_cast<float>(m_OrbAuras.size());
    float yaw = 0;
    for (const auto& each : m_OrbAuras) {
        if (each) each->Self().SetLocalEulerAngles({0, yaw, 0});
        // Advances even past an aura that is gone, because the step was worked out with its entry
        // counted.
        yaw += step;
    }
}

void Character::ReleaseAllOrbAuras() {
    for (const auto& aura : m_OrbAuras) {
        if (aura) aura->Self().Destroy();
    }
}

void Character::UpdateFuryDamage() {
    // Without a fury bonus the weapons' bonus damage is left untouched.
    if (m_BonusFuryDamagePerHP <= 0) return;
    // Grows with the health that is missing: at 40 per cent health and 0.5 per point it is 60 *
    // 0.5 = 30, and at full health it is 0.
    const float fury = (100 - GetCurrentHpPercentage()) * m_BonusFuryDamagePerHP;
    Log::Info("Bonus Damage {}", fury);
    // Hands over the whole figure, not the change since the last call.
    for (const auto& weapon : m_Weapons) weapon->SetBonusDamage(fury);
}

void Character::AddBonusOutcomingDamage(float amount) {
    Creature::AddBonusOutcomingDamage(amount);
    for (const auto& weapon : m_Weapons) weapon->AddDamagePercent(amount);
}

void Character::SubtractBonusOutcomingDamage(float amount) {
    Creature::SubtractBonusOutcomingDamage(amount);
    for (const auto& weapon : m_Weapons) weapon->SubtractDamagePercent(amount);
}

void Character::AddBonusAttackPoint(int amount) {
    Creature::AddBonusAttackPoint(amount);
    for (const auto& weapon : m_Weapons) weapon->AddDamage(amount);
}

void Character::SubtractBonusAttackPoint(int amount) {
    Creature::SubtractBonusAttackPoint(amount);
    for (const auto& weapon : m_Weapons) weapon->SubtractDamage(amount);
}

// Unlike the damage methods above, this has no base call: the bonus goes to the weapons alone.
void Character::AddBonusRateOfFire(float value) {
    for (const auto& weapon : m_Weapons) weapon->AddBonusRateOfFirePercent(value);
}

}  // namespace qv
