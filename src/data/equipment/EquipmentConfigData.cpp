/*
 * Sets up equipment records and works out their figures for a level and a rank. The Init methods
 * store base values and growth per level, which the getters combine on each call. For a weapon,
 * the level raises the base damage first and the rank bonuses then act on that result. Texts,
 * sprite names and special abilities come from GameData.
 */
#include "data/equipment/EquipmentConfigData.h"

#include "data/GameData.h"

namespace qv {

namespace {

float GrowthAt(float eachLevel, int level) {
    // Level 1 is the base level and adds nothing; an increase of 2.5 gives 10 at level 5.
    return eachLevel * static_cast<float>(level - 1);
}

}  // namespace

std::string SpecialAbilityConfigs::GetName() const {
    return GameData::Instance()->GetGameTextByID(nameID);
}

std::string SpecialAbilityConfigs::GetDescription() const {
    return GameData::Instance()->GetGameTextByID(desID);
}

void EquipmentConfigData::Init(int configID, CharacterType characterID, EquipmentType deviceType, Rarity itemRarity) {
    id = configID;
    characterType = characterID;
    equipmentType = deviceType;
    rarity = itemRarity;
}

void EquipmentConfigData::InitSpecialAbility(int specID) {
    // The id and the ability looked up for it are stored together, so change the id through this
    // method to keep the two in step.
    specialAbilityID = specID;
    specialAbilityConfig = GameData::Instance()->GetSpecialAbilityConfig(specID);
}

std::string EquipmentConfigData::GetSpriteName() const {
    return GameData::GetEquipmentItemSpriteName(id, equipmentType);
}

StatConfig EquipmentConfigData::GetStatConfigByRank(int rank) const {
    // Ranks count from 1, so rank 1 reads the first entry.
    return stats.at(rank - 1);
}

int EquipmentConfigData::GetMaxAbilitySlot() const {
    switch (rarity) {
        case Rarity::RARE: return 2;
        case Rarity::EPIC: return 3;
        case Rarity::LEGEND: return 4;
        // A rarity without a case of its own gets a single slot.
        default: return 1;
    }
}

void WeaponConfigData::InitBullet(float range, int baseDamage, float incDamage, int spread, float rof, float incROF) {
    attackRange = range;
    damage = baseDamage;
    increaseDamage = incDamage;
    spreadAmount = spread;
    rateOfFire = rof;
    increaseROF = incROF;
}

void WeaponConfigData::InitBulletSpeed(float speed, float maxSpeed, float minSpeed, float accel) {
    bulletSpeed = speed;
    bulletMaxSpeed = maxSpeed;
    bulletMinSpeed = minSpeed;
    bulletAccel = accel;
}

void WeaponConfigData::InitSprite(std::string prefabName, std::string spriteName, std::string endEffectName) {
    bulletPrefabName = std::move(prefabName);
    bulletSpriteName = std::move(spriteName);
    bulletEndEffectName = std::move(endEffectName);
}

void WeaponConfigData::InitRankStats(const std::vector<WeaponRankStats>& ranks) {
    // Needs at least five ranks: a shorter list makes at() throw std::out_of_range after the
    // earlier ranks have been replaced. Entries past the fifth are ignored.
    rankStat1 = ranks.at(0);
    rankStat2 = ranks.at(1);
    rankStat3 = ranks.at(2);
    rankStat4 = ranks.at(3);
    rankStat5 = ranks.at(4);
}

void WeaponConfigData::InitSubWeaponID(const std::vector<int>& ids) {
    // Appends, so a second call adds to the ids of the first and duplicates are kept.
    subWeaponIDs.insert(subWeaponIDs.end(), ids.begin(), ids.end());
}

float WeaponConfigData::GetRateOfFire(int level) const {
    return rateOfFire + GrowthAt(increaseROF, level);
}

float WeaponConfigData::GetAttackSpeed(int level) const {
    // The time between shots, so a higher rate gives a smaller result: a rate of 4 gives 0.25.
    return 1 / GetRateOfFire(level);
}

float WeaponConfigData::GetBaseAttackDamage(int level) const {
    return static_cast<float>(damage) + GrowthAt(increaseDamage, level);
}

float WeaponConfigData::GetAttackDamage(int level, int rank) const {
    const std::vector<WeaponRankStats> ranks = GetWeaponRankStats();
    float bonus = 0;
    // Bonuses of the ranks up to the given one add up, and the second bound keeps a rank above 5
    // from reading past the list. Only the first stat of a rank counts, and only if it is ATK.
    for (int i = 0; i < rank && i < std::ssize(ranks); ++i) {
        if (!ranks[i].empty() && ranks[i].front().statType == StatType::ATK) bonus += ranks[i].front().value;
    }
    const float base = GetBaseAttackDamage(level);
    // The summed per cents are applied once, not compounded: a base of 120 with bonuses of 5 and
    // 10 gives 138.
    return base + base * (bonus / 100);
}

std::vector<WeaponRankStats> WeaponConfigData::GetWeaponRankStats() const {
    return {rankStat1, rankStat2, rankStat3, rankStat4, rankStat5};
}

StatConfig WeaponConfigData::GetStatConfigByRank(int rank) const {
    // Returns the first stat of the rank. A rank outside 1 to 5 makes the outer at() throw
    // std::out_of_range.
    return GetWeaponRankStats().at(rank - 1).at(0);
}

void OutfitConfigData::InitHP(int baseHP, float incHP) {
    hp = baseHP;
    increaseHp = incHP;
}

void OutfitConfigData::InitShield(int baseShield, float incShield) {
    shield = baseShield;
    increaseShield = incShield;
}

int OutfitConfigData::GetBaseHP(int level) const {
    // Only the growth needs ToInt, as the base is already a whole number.
    return hp + ToInt(GrowthAt(increaseHp, level));
}

int OutfitConfigData::GetBaseShield(int level) const {
    return shield + ToInt(GrowthAt(increaseShield, level));
}

void WingConfigData::InitAttack(int baseAttack, float increase) {
    attack = baseAttack;
    incAttack = increase;
}

}  // namespace qv
