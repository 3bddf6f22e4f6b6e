/*
 * Binds owned pieces to their configuration rows and combines base figures with gear bonuses. A
 * piece gets its row by a lookup on its id or directly from a caller that already has it; the
 * pointer is borrowed and never freed here. Damage, HP and shield then start from the row at the
 * current level and add the gears' flat points, and HP and shield finish with a percentage.
 */
#include "data/equipment/OwnedEquipment.h"

#include <algorithm>

#include "data/GameData.h"

namespace qv {

// A piece whose id names no row, as a damaged save can hold, belongs to nobody and has no stats.

namespace {

// 200 with 15 percent gives 230.
BigNumber WithPercent(BigNumber value, float percent) {
    return value + value * BigNumber(percent / 100);
}

}  // namespace

void WeaponData::init(int configID, int level, int rank) {
    EquipmentItemData::init(configID, level, rank);
    // The lookup reads `did`, so the base must have stored it first.
    LoadConfigData();
}

void WeaponData::initWeapon(int configID, int level, int rank, const WeaponConfigData* config) {
    EquipmentItemData::init(configID, level, rank);
    // Skips the lookup, so the caller must pass the row that belongs to `configID`.
    m_WeaponConfigData = config;
}

void WeaponData::LoadConfigData() {
    m_WeaponConfigData = GameData::Instance()->GetWeaponConfigData(did);
}

int WeaponData::GetCharacterID() const {
    return static_cast<int>(GetCharacterType());
}

CharacterType WeaponData::GetCharacterType() const {
    return m_WeaponConfigData ? m_WeaponConfigData->characterType : CharacterType::NONE;
}

Rarity WeaponData::GetRarity() const {
    return m_WeaponConfigData ? m_WeaponConfigData->rarity : Rarity::COMMON;
}

float WeaponData::GetRateOfFire() const {
    return m_WeaponConfigData ? m_WeaponConfigData->GetRateOfFire(lv) : 0;
}

BigNumber WeaponData::GetAttackDamage() const {
    if (!m_WeaponConfigData) return {};
    // The rank's attack bonus is already inside the configuration's figure; only the gear's flat
    // points are added here.
    return BigNumber(m_WeaponConfigData->GetAttackDamage(lv, rk)) + BigNumber(GetGearValue(StatType::ATTACK_POINT));
}

void OutfitData::init(int configID, int level, int rank) {
    EquipmentItemData::init(configID, level, rank);
    LoadConfigData();
}

void OutfitData::InitOutfit(int configID, int level, int rank, const OutfitConfigData* config) {
    EquipmentItemData::init(configID, level, rank);
    m_ConfigData = config;
}

void OutfitData::LoadConfigData() {
    // Relies on `dvt`, set by the constructor, to choose the table. The cast gives null if the row
    // is missing or is not an outfit.
    m_ConfigData = dynamic_cast<const OutfitConfigData*>(GameData::Instance()->GetEquipmentConfigData(did, dvt));
}

int OutfitData::GetCharacterID() const {
    // The qualified call bypasses overrides, so a wing yields the hero of its row here although
    // its `GetCharacterType` answers ALL.
    return static_cast<int>(OutfitData::GetCharacterType());
}

CharacterType OutfitData::GetCharacterType() const {
    return m_ConfigData ? m_ConfigData->characterType : CharacterType::NONE;
}

Rarity OutfitData::GetRarity() const {
    // Asks `GameData` each time instead of the bound row, so the rarity is known even before
    // `LoadConfigData` or `SetConfigData` has run.
    const EquipmentConfigData* config = GameData::Instance()->GetEquipmentConfigData(did, dvt);
    return config ? config->rarity : Rarity::COMMON;
}

BigNumber OutfitData::GetShieldPoint() const {
    if (!m_ConfigData) return {};
    const float points = static_cast<float>(m_ConfigData->GetShield(lv, rk)) + GetGearValue(StatType::SHIELD_POINT);
    // The percentage applies to base and flat gear points together: 100 base, 20 flat and 10
    // percent give 132.
    return WithPercent(BigNumber(points), GetGearValue(StatType::SHIELD));
}

BigNumber OutfitData::GetHP() const {
    if (!m_ConfigData) return {};
    const BigNumber points = BigNumber(m_ConfigData->GetBaseHP(lv)) + BigNumber(GetGearValue(StatType::HP_POINT));
    return WithPercent(points, GetGearValue(StatType::HP));
}

std::vector<StatConfig> OutfitData::GetStatConfigByRank() const {
    if (!m_ConfigData) return {};
    const std::vector<StatConfig>& lines = m_ConfigData->stats;
    // Rank 3 takes the first three lines. The clamp keeps the end iterator inside the list for a
    // negative rank or one beyond the last line.
    return {lines.begin(), lines.begin() + std::clamp(rk, 0, static_cast<int>(lines.size()))};
}

void HelmetData::initHelmet(int configID, int level, int rank, const HelmetConfigData* config) {
    InitOutfit(configID, level, rank, config);
}

const HelmetConfigData* HelmetData::GetHelmetDataConfig() const {
    return GameData::Instance()->GetHelmetDataConfig(did);
}

void ArmorData::initArmor(int configID, int level, int rank, const ArmorConfigData* config) {
    InitOutfit(configID, level, rank, config);
}

const ArmorConfigData* ArmorData::GetArmorDataConfig() const {
    return GameData::Instance()->GetArmorDataConfig(did);
}

void WingData::initWing(int configID, int level, int rank, const WingConfigData* config) {
    InitOutfit(configID, level, rank, config);
}

const WingConfigData* WingData::GetWingDataConfig() const {
    return GameData::Instance()->GetWingDataConfig(did);
}

}  // namespace qv
