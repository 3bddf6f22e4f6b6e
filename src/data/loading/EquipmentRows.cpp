#include "data/loading/EquipmentRows.h"

#include "data/GameData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/loading/TableRow.h"
#include "engine/scene/Json.h"

namespace qv {

namespace {

/// "ATK:10"
StatConfig ParseStatLine(const std::string& piece) {
    const std::vector<std::string> parts = SplitCell(piece, ':');
    if (parts.size() < 2) throw DataError("\"" + piece + "\" is not a stat and a value");
    return {GameData::GetStatTypeByName(parts[0]), ParseFloatCell(parts[1])};
}

std::vector<std::string> ReadRankCells(const TableRow& row) {
    std::vector<std::string> cells;
    for (int rank = 1; rank <= EquipmentItemData::MAX_RANK; ++rank) {
        cells.push_back(row.Text("Rank_" + std::to_string(rank)));
    }
    return cells;
}

void ReadIdentity(const TableRow& row, EquipmentType type, EquipmentConfigData& config) {
    config.Init(row.Int("ID"), row.Enum<CharacterType>("Character", 0), type, row.Enum<Rarity>("Rarity", 1));
    config.name = row.Text("Name", "");
}

WeaponConfigData ReadWeapon(const TableRow& row) {
    WeaponConfigData weapon;
    ReadIdentity(row, EquipmentType::WEAPON, weapon);
    weapon.description = row.Text("WeaponDescription", "");
    weapon.InitBullet(row.Float("Range", 1), row.Int("Damage", 1), row.Float("incDamage", 1),
                      row.Int("BulletAmount", 1), row.Float("ROF", 1), row.Float("incROF", 1));
    weapon.InitBulletSpeed(row.Float("BulletSpeed", 1), row.Float("BulletMaxSpeed", 1), row.Float("BulletMinSpeed", 1),
                           row.Float("BulletAccelSpeed", 1));
    weapon.InitSprite(row.Text("BulletPrefabName", ""), row.Text("BulletSpriteName", ""),
                      row.Text("EndEffectName", ""));
    // Not kept, but they must be numbers.
    row.Int("BulletIncreaseAmount", 0);
    row.Float("BulletIncreaseSpeed", 0);

    std::vector<WeaponRankStats> ranks;
    for (const std::string& cell : ReadRankCells(row)) {
        WeaponRankStats& lines = ranks.emplace_back();
        for (const std::string& piece : SplitCell(cell, '|')) lines.push_back(ParseStatLine(piece));
    }
    weapon.InitRankStats(ranks);
    return weapon;
}

template <class Outfit>
Outfit ReadOutfit(const TableRow& row, EquipmentType type) {
    Outfit outfit;
    ReadIdentity(row, type, outfit);
    outfit.InitSpecialAbility(row.Int("SpecID", 0));
    outfit.InitHP(row.Int("HP", 1), row.Float("IncreaseHP", 1));
    outfit.InitShield(row.Int("Shield", 1), row.Float("IncShield", 1));
    for (const std::string& cell : ReadRankCells(row)) outfit.stats.push_back(ParseStatLine(cell));
    return outfit;
}

}  // namespace

WeaponConfigData ReadHeroWeapon(const TableRow& row) {
    WeaponConfigData weapon = ReadWeapon(row);
    row.Int("WeaponType", 0);
    weapon.InitSubWeaponID(row.IntList("SubWeapons", '|'));
    weapon.InitSpecialAbility(row.Int("SpecID", 0));
    return weapon;
}

WeaponConfigData ReadDroneWeapon(const TableRow& row) {
    WeaponConfigData weapon = ReadWeapon(row);
    weapon.increaseDamage = static_cast<float>(row.Int("incDamage", 1));
    return weapon;
}

HelmetConfigData ReadHelmet(const TableRow& row) {
    return ReadOutfit<HelmetConfigData>(row, EquipmentType::HELMET);
}

ArmorConfigData ReadArmor(const TableRow& row) {
    return ReadOutfit<ArmorConfigData>(row, EquipmentType::ARMOR);
}

WingConfigData ReadWing(const TableRow& row) {
    auto wing = ReadOutfit<WingConfigData>(row, EquipmentType::WING);
    // A wing's attack columns stand in for its HP columns.
    wing.InitHP(row.Int("Attack", wing.hp), row.Float("IncAttack", wing.increaseHp));
    wing.InitAttack(1, 1);
    return wing;
}

PriceData ReadPrice(const TableRow& row) {
    return {row.Int("ID"), row.Int("Price", 1)};
}

}  // namespace qv
