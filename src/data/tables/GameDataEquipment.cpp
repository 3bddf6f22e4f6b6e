/*
 * Loads the weapons, helmets, armors and wings with their price tables, and sorts each item into
 * the lists that the game picks from. The maps own the records, and the lists hold pointers into
 * them. An item goes first into its map, then into its hero's full list, and only if it is in
 * circulation into the active lists and the dropping pools. Prices depend on kind, level and
 * rarity, and are kept apart from the items. The loaders append to the lists without clearing
 * them.
 */
#include "data/GameData.h"

#include <fmt/format.h>

#include "data/loading/EquipmentRows.h"
#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"

namespace qv {

namespace {

// Matching is exact and case-sensitive, and the search stops at the first hit, so each
// abbreviation should appear once.
constexpr std::pair<std::string_view, StatType> STAT_NAMES[] = {
    {"HP", StatType::HP},
    {"ATK", StatType::ATK},
    {"SPEED", StatType::MOVE_SPEED},
    {"ROF", StatType::RATE_OF_FIRE},
    {"PUSH", StatType::PUSH_BACK},
    {"ICE", StatType::ICE},
    {"FIRE", StatType::FIRE},
    {"BOSS", StatType::DAMAGE_TO_BOSS},
    {"PIER", StatType::PIERCING},
    {"GRD", StatType::GROUND_DAMAGE},
    {"FLY", StatType::AIR_DAMAGE},
    {"BURST", StatType::BURST_FIRE},
    {"POI", StatType::POISON},
    {"DEATH", StatType::DEATH_TOUCH},
    {"EXP", StatType::EXPLOSIVE_ROUNDS},
    {"RICH", StatType::RICOCHET_SHOT},
    {"CRIT", StatType::CRITICAL},
    {"CRITD", StatType::CRITICAL_DAMAGE},
    {"AR", StatType::ALL_DAMAGE_REDUCE},
    {"IR", StatType::IMPACT_DAMAGE_REDUCE},
    {"BR", StatType::BULLET_DAMAGE_REDUCE},
    {"AD", StatType::ALL_DAMAGE},
    {"EV", StatType::EVADE},
    {"SHIELD", StatType::SHIELD},
    {"EXT", StatType::EXTRA_LIFE},
    {"DB_SHOT", StatType::DOUBLE_SHOT},
};

// A list owns nothing: its pointers stay valid only while the records remain in the maps.
template <class Config>
using List = std::vector<const Config*>;

/// `lists` are those of Larz, Hank, Fenrir and Ada; an item of no hero goes into none.
template <class Config>
void AddToItsHero(const Config* item, std::initializer_list<List<Config>*> lists) {
    // The hero's enum value, less one, is the index into `lists`: a value of 2 picks the second
    // list, Hank's. Callers must therefore pass the lists in the order of the enum.
    const int hero = static_cast<int>(item->characterType);
    if (hero >= 1 && hero <= std::ssize(lists)) lists.begin()[hero - 1]->push_back(item);
}

/// Beginners find only Larz's equipment; Hank's joins it later, and Fenrir's never drops.
template <class Config>
void AddToPools(const Config* item, List<Config>& under10, List<Config>& under20) {
    // Larz's items pass both tests and land in both pools, while Hank's land only in the second.
    if (item->characterType == CharacterType::LARZ) under10.push_back(item);
    if (item->characterType == CharacterType::LARZ || item->characterType == CharacterType::HANK) {
        under20.push_back(item);
    }
}

/// Ada is not playable yet, so her equipment is kept out of circulation.
bool IsInCirculation(const EquipmentConfigData& item) {
    return item.characterType != CharacterType::ADA;
}

// Returns the address of the stored record, not of `item`, which is often a temporary. Nodes of a
// `std::map` don't move when others are inserted, so the address can go into the lists while
// loading continues.
template <class Config>
const Config* Keep(std::map<int, Config>& all, const Config& item) {
    return &AddRecord(all, item.id, item);
}

void ReadPrices(const TextAsset& table, std::map<int, PriceData>& prices) {
    ReadRows(table, [&](const TableRow& row) {
        const PriceData price = ReadPrice(row);
        AddRecord(prices, price.level, price);
    });
}

// The result is a fraction of the base price to add on top, not a factor: 0.15 means 15 per cent
// more.
float PriceSurcharge(Rarity rarity) {
    switch (rarity) {
        case Rarity::RARE: return 0.15f;
        case Rarity::EPIC: return 0.3f;
        case Rarity::LEGEND: return 0.5f;
        default: return 0;
    }
}

}  // namespace

void GameData::LoadWeapon() {
    for (const char* table : {"LarzWeapon", "HankWeapon", "FenrirWeapon", "AdaWeapon"}) LoadWeapon(table, true);
    // Loaded as inactive, these weapons can be found by id and in their hero's full list, but they
    // are neither active nor dropped.
    LoadWeapon("SubWeapon", false);
}

void GameData::LoadWeapon(std::string_view fileName, bool isActive) {
    ReadRows(RequireAsset(fileName), [&](const TableRow& row) {
        const WeaponConfigData* weapon = Keep(m_AllWeaponDataConfigs, ReadHeroWeapon(row));
        // Runs before the test for circulation, so the full lists also hold Ada's weapons and the
        // inactive ones.
        AddToItsHero(weapon, {&m_Larz_WeaponDataConfigs, &m_Hank_WeaponDataConfigs, &m_Fenrir_WeaponDataConfigs,
                              &m_Ada_WeaponDataConfigs});
        // Leaves only the handler for this row; the reading of the table goes on.
        if (!isActive || !IsInCirculation(*weapon)) return;
        m_ActiveWeaponDataConfigs.push_back(weapon);
        AddToItsHero(weapon, {&m_ActiveLarz_WeaponDataConfigs, &m_ActiveHank_WeaponDataConfigs,
                              &m_ActiveFenrir_WeaponDataConfigs, &m_ActiveAda_WeaponDataConfigs});
        AddDroppingWeapon(weapon);
    });
}

void GameData::LoadHelmet() {
    // The order of the names sets the order of the active list and the pools: rows of "HelmetHank"
    // come before those of "HelmetLarz".
    for (const char* table : {"HelmetHank", "HelmetLarz", "HelmetFenrir", "HelmetAda"}) LoadHelmet(table);
}

void GameData::LoadHelmet(std::string_view fileName) {
    ReadRows(RequireAsset(fileName), [&](const TableRow& row) {
        const HelmetConfigData* helmet = Keep(m_AllHelmetDataConfigs, ReadHelmet(row));
        AddToItsHero(helmet, {&m_Larz_HelmetDataConfigs, &m_Hank_HelmetDataConfigs, &m_Fenrir_HelmetDataConfigs,
                              &m_Ada_HelmetDataConfigs});
        // Ada's helmets stop here, already stored and listed under her, so a lookup by id still
        // finds them.
        if (!IsInCirculation(*helmet)) return;
        m_ActiveHelmetDataConfigs.push_back(helmet);
        AddToItsHero(helmet, {&m_ActiveLarz_HelmetDataConfigs, &m_ActiveHank_HelmetDataConfigs,
                              &m_ActiveFenrir_HelmetDataConfigs, &m_ActiveAda_HelmetDataConfigs});
        AddDroppingHelmet(helmet);
    });
}

void GameData::LoadArmor() {
    // As with helmets, this order carries over into the active list, but here Fenrir's table comes
    // before Larz's.
    for (const char* table : {"ArmorHank", "ArmorFenrir", "ArmorLarz", "ArmorAda"}) LoadArmor(table);
}

void GameData::LoadArmor(std::string_view fileName) {
    ReadRows(RequireAsset(fileName), [&](const TableRow& row) {
        const ArmorConfigData* armor = Keep(m_AllArmorDataConfigs, ReadArmor(row));
        AddToItsHero(armor, {&m_Larz_ArmorDataConfigs, &m_Hank_ArmorDataConfigs, &m_Fenrir_ArmorDataConfigs,
                             &m_Ada_ArmorDataConfigs});
        if (!IsInCirculation(*armor)) return;
        m_ActiveArmorDataConfigs.push_back(armor);
        AddToItsHero(armor, {&m_ActiveLarz_ArmorDataConfigs, &m_ActiveHank_ArmorDataConfigs,
                             &m_ActiveFenrir_ArmorDataConfigs, &m_ActiveAda_ArmorDataConfigs});
        AddDroppingArmor(armor);
    });
}

void GameData::LoadWing() {
    // One table serves all heroes, so the hero comes from the row and not from the choice of
    // table. Active wings are gathered in one list, without a list for each hero.
    ReadRows(RequireAsset("Wing"), [&](const TableRow& row) {
        const WingConfigData* wing = Keep(m_AllWingDataConfigs, ReadWing(row));
        AddToItsHero(wing, {&m_Larz_WingDataConfigs, &m_Hank_WingDataConfigs, &m_Fenrir_WingDataConfigs,
                            &m_Ada_WingDataConfigs});
        if (!IsInCirculation(*wing)) return;
        m_ActiveWingDataConfigs.push_back(wing);
        AddDroppingWing(wing);
    });
}

void GameData::AddDroppingWeapon(const WeaponConfigData* itemConfig) {
    AddToPools(itemConfig, m_DroppingWeaponUnder10, m_DroppingWeaponUnder20);
}

void GameData::AddDroppingHelmet(const HelmetConfigData* itemConfig) {
    AddToPools(itemConfig, m_DroppingHelmetUnder10, m_DroppingHelmetUnder20);
}

void GameData::AddDroppingArmor(const ArmorConfigData* itemConfig) {
    AddToPools(itemConfig, m_DroppingArmorUnder10, m_DroppingArmorUnder20);
}

// Wings bypass `AddToPools` and enter both pools whoever their hero is. Ada's are kept out only
// because `LoadWing` returns before it calls this.
void GameData::AddDroppingWing(const WingConfigData* itemConfig) {
    m_DroppingWingUnder10.push_back(itemConfig);
    m_DroppingWingUnder20.push_back(itemConfig);
}

void GameData::LoadPrice() {
    LoadWeaponBasePrice();
    LoadHelmetBasePrice();
    LoadArmorBasePrice();
    LoadWingBasePrice();
}

void GameData::LoadWeaponBasePrice() {
    ReadPrices(RequireAsset("WeaponPrice"), m_WeaponPrice);
}

void GameData::LoadHelmetBasePrice() {
    ReadPrices(RequireAsset("HelmetPrice"), m_HelmetPrice);
}

void GameData::LoadArmorBasePrice() {
    ReadPrices(RequireAsset("ArmorPrice"), m_ArmorPrice);
}

void GameData::LoadWingBasePrice() {
    ReadPrices(RequireAsset("WingPrice"), m_WingPrice);
}

StatType GameData::GetStatTypeByName(std::string_view name) {
    for (const auto& [abbreviation, type] : STAT_NAMES) {
        if (abbreviation == name) return type;
    }
    // An unknown name is no error here, so a caller that needs a real stat has to test for `NONE`.
    return StatType::NONE;
}

int GameData::GetEquipItemMaxLevel(int rank) {
    constexpr int LEVELS_PER_RANK = 20;
    // Ranks 2 to 5 count as they are and anything else counts as rank 1. Rank 3 gives 20 * 4 = 80
    // levels, rank 5 gives 120, and ranks 1 and 6 both give 40.
    const int countedRank = rank >= 2 && rank <= 5 ? rank : 1;
    return LEVELS_PER_RANK * (countedRank + 1);
}

std::string GameData::GetEquipmentItemSpriteName(int id, EquipmentType type) {
    // The names are indexed by the value of `EquipmentType`, so their order must follow the enum,
    // and `at` throws for a value past the sixth name. Id 7 with the type of value 1 gives
    // "ico-helmet-07"; an id of three digits is written in full.
    constexpr std::array KIND_NAMES = {"weapon", "helmet", "armor", "wing", "drone", "courier"};
    return fmt::format("ico-{}-{:02}", KIND_NAMES.at(static_cast<size_t>(type)), id);
}

Color GameData::GetRarityColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::RARE: return Color::Hex(0x01A8FF);
        case Rarity::EPIC: return Color::Hex(0xB500FF);
        case Rarity::LEGEND: return Color::Hex(0xFFA700);
        default: return Color::Hex(0xFFFFFF);
    }
}

const WeaponConfigData* GameData::GetWeaponConfigData(int id) const {
    return FindRecord(m_AllWeaponDataConfigs, id);
}

// For callers that rely on the weapon being there; `GetWeaponConfigData` is the variant that hands
// back a pointer to test.
const WeaponConfigData& GameData::GetWeaponDataConfig(int id) const {
    return RequireRecord(m_AllWeaponDataConfigs, id, "weapon");
}

const HelmetConfigData* GameData::GetHelmetDataConfig(int id) const {
    return FindRecord(m_AllHelmetDataConfigs, id);
}

const ArmorConfigData* GameData::GetArmorDataConfig(int id) const {
    return FindRecord(m_AllArmorDataConfigs, id);
}

const WingConfigData* GameData::GetWingDataConfig(int id) const {
    return FindRecord(m_AllWingDataConfigs, id);
}

const EquipmentConfigData* GameData::GetEquipmentConfigData(int id, EquipmentType type) const {
    switch (type) {
        case EquipmentType::WEAPON: return GetWeaponConfigData(id);
        case EquipmentType::HELMET: return GetHelmetDataConfig(id);
        case EquipmentType::ARMOR: return GetArmorDataConfig(id);
        case EquipmentType::WING: return GetWingDataConfig(id);
        // Kinds without a table in this group, such as drones, have no record to return, so
        // callers must expect null.
        default: return nullptr;
    }
}

const EquipmentConfigData* GameData::GetEquipmentConfigData(int id, ItemType type) const {
    // An item type that is no equipment has no kind, and gives null just as an unknown id does.
    const std::optional<EquipmentType> kind = ToEquipmentType(type);
    return kind ? GetEquipmentConfigData(id, *kind) : nullptr;
}

BigNumber GameData::GetEquipmentPrice(EquipmentType type, int /*id*/, int level, Rarity rarity) const {
    // The order must match the values of `EquipmentType`, because the kind is used directly as the
    // index.
    const std::array byKind = {&m_WeaponPrice, &m_HelmetPrice, &m_ArmorPrice, &m_WingPrice};
    const auto kind = static_cast<size_t>(type);
    // A kind with no price table costs 0, and the level isn't looked up for it.
    if (kind >= byKind.size()) return 0;

    const BigNumber price = RequireRecord(*byKind[kind], level, "price for equipment level").price;
    const float surcharge = PriceSurcharge(rarity);
    // A base price of 1000 comes to about 1300 for an epic item, and stays exactly 1000 when the
    // rarity has no surcharge.
    return surcharge > 0 ? price + price * surcharge : price;
}

}  // namespace qv
