/*
 * Loads the heroes, their abilities, the experience curve and the talent board, and answers
 * questions about them. Unlock conditions and starting equipment come from constants in the code,
 * the rest from tables. `RequireHeroHealth` ties two tables together: it takes a hero's health
 * from one and the top level from the other, so both must be loaded before it runs. Lookups by
 * pointer leave a missing row to the caller, while those that return a reference or a plain value
 * demand the row.
 */
#include "data/GameData.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <tuple>

#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"
#include "engine/scene/Json.h"

namespace qv {

namespace {

using enum CharacterType;

/// Per cent of the full shield that comes back each second.
constexpr float SHIELD_RECHARGE_RATE = 0.5f;

// `GetUnlockPrice` doesn't read this table but has its own amounts, so a change here doesn't reach
// it.
constexpr UnlockCharacterCondition UNLOCK_CONDITIONS[] = {
    // hero, passed levels, gold, gems, offer, is active
    {LARZ, 0, 0, 0, UnlockCharacterCondition::GOLD_AT_LEVEL_OR_GEMS, true},
    {HANK, 10, 50000, 500, UnlockCharacterCondition::FREE_AT_LEVEL, true},
    {FENRIR, 20, 150000, 1000, UnlockCharacterCondition::GOLD_AT_LEVEL_OR_GEMS, true},
    {ADA, 0, 0, 3000, UnlockCharacterCondition::GEMS_ONLY, false},
};

// The entries are stored under their hero, so their order has no effect.
constexpr CharacterBaseEquipment BASE_EQUIPMENT[] = {
    {HANK, 1, 1, 1},
    {LARZ, 51, 51, 51},
    {FENRIR, 101, 101, 101},
    {ADA, 151, 151, 151},
};

}  // namespace

void GameData::LoadUnlockCharacterCondition() {
    for (const auto& condition : UNLOCK_CONDITIONS) m_UnlockCharacterConditions[condition.characterType] = condition;
}

void GameData::LoadCharacterBaseEquipment() {
    for (const auto& equipment : BASE_EQUIPMENT) m_CharacterBaseEquipmentConfig[equipment.characterType] = equipment;
}

void GameData::LoadCharacter() {
    ReadRows(RequireAsset("Character"), [&](const TableRow& row) {
        CharacterDataConfig hero;
        hero.Init(row.Int("ID"), row.Int("HP", 0), row.Int("IncHP", 0), row.Int("Shield", 0), row.Int("IncShield", 0),
                  row.Int("Energy", 0), SHIELD_RECHARGE_RATE, row.Float("DetectRange", 0));
        hero.InitAttack(row.Int("Attack", 0), row.Int("IncAttack", 0));
        hero.InitMovement(row.Float("MoveSpeed", 0), row.Float("MinSpeed", 0), row.Float("MaxSpeed", 0),
                          row.Float("AccelSpeed", 0));
        AddRecord(m_CharacterDataConfigs, hero.id, hero);
        // Kept so that `RequireHeroHealth`, which runs after the table has been read, can still
        // name the row at fault.
        m_CharacterRows[hero.id] = row.Index();
    });
}

void GameData::LoadSpecialAbilityConfig() {
    ReadRows(RequireAsset("SpecialAbility"), [&](const TableRow& row) {
        const int id = row.Int("ID");
        AddRecord(m_SpecialAbilityConfigs, id,
                  {id, row.Text("SpriteName", ""), row.Int("NameID", 0), row.Int("DesID", 0)});
    });
}

void GameData::LoadEXPRequirement() {
    ReadRows(RequireAsset("Experience"), [&](const TableRow& row) {
        const int level = row.Int("Level");
        AddRecord(m_LevelEXPRequirements, level, {level, row.Int("EXP", 1)});
    });
}

void GameData::LoadTalentUpgradeCost() {
    ReadRows(RequireAsset("TalentTreeUpgradeCost"), [&](const TableRow& row) {
        TalentUpgradePrice price;
        price.Init(row.Int("ID"), row.Big("Gold"), row.Int("Point"));
        AddRecord(m_TalentUpgradePrice, price.level, price);
    });
}

void GameData::LoadSkillTree() {
    ReadRows(RequireAsset("TalentSkillDetails"), [&](const TableRow& row) {
        // Skills are kept in table order in a vector and searched from the front, so of two rows
        // with the same id `GetSkillConfig` finds the first.
        m_SkillTreeConfig.push_back({row.Int("ID"), row.Enum<StatType>("StatID"), row.Int("DesID", -1),
                                     row.LevelValues(SkillConfig::MAX_LEVEL)});
    });
    LoadSkillTreeData("SkillBoard", m_TalenSkillBoard);
}

void GameData::LoadSkillTreeData(std::string_view assetName, std::vector<SkillOnBoard>& board) const {
    ReadRows(RequireAsset(assetName), [&](const TableRow& row) {
        const int id = row.Int("ID");
        const int column = row.Int("Col", -1);
        const int boardRow = row.Int("Row", -1);
        // Starts as zeros, so a cell that lists no skill ends up with id 0.
        std::array<int, 2> skillIDs{};
        row.ForEachGuardedItem("SkillID", [&](size_t slot, const std::string& item) {
            // The test comes before the write: slots 0 and 1 fit, and slot 2 throws instead of
            // writing past the array.
            if (slot >= skillIDs.size()) throw DataError("a cell holds at most two skills");
            skillIDs[slot] = ParseIntCell(item);
        });
        board.emplace_back(id, column, boardRow, skillIDs[0], row.Text("SkillImage", ""));
    });
}

const CharacterDataConfig& GameData::GetCharacterDataConfig(int id) const {
    return RequireRecord(m_CharacterDataConfigs, id, "hero");
}

const CharacterDataConfig& GameData::GetCharacterDataConfig(CharacterType hero) const {
    // The enum value of a hero is also his id in the table, so the two numberings must stay in
    // step.
    return GetCharacterDataConfig(static_cast<int>(hero));
}

void GameData::SetCharacterDataConfig(int id, const CharacterDataConfig& config) {
    // Replaces the config or adds a new one, but records no table row. A hero added only this way
    // has no entry in `m_CharacterRows`, which `RequireHeroHealth` needs for its message.
    m_CharacterDataConfigs[id] = config;
}

const SpecialAbilityConfigs* GameData::GetSpecialAbilityConfig(int id) const {
    return FindRecord(m_SpecialAbilityConfigs, id);
}

const UnlockCharacterCondition& GameData::GetUnlockCharacterCondition(CharacterType hero) const {
    return RequireRecord(m_UnlockCharacterConditions, hero, "unlock condition for hero");
}

const CharacterBaseEquipment& GameData::GetCharacterBaseEquipment(CharacterType hero) const {
    return RequireRecord(m_CharacterBaseEquipmentConfig, hero, "starting equipment for hero");
}

ItemPackage GameData::GetUnlockPrice(CharacterType hero) {
    switch (hero) {
        case HANK: return {ItemType::GOLD, 50000};
        case FENRIR: return {ItemType::GEM, 1500};
        case ADA: return {ItemType::GEM, 3000};
        // Larz, and any value without a case of its own, costs zero gold.
        default: return {ItemType::GOLD, 0};
    }
}

std::string GameData::GetCharacterName(CharacterType hero) {
    switch (hero) {
        case ALL: return "All";
        case LARZ: return "Larz";
        case HANK: return "Hank";
        case FENRIR: return "Fenrir";
        case ADA: return "Ada";
        default: return "";
    }
}

int GameData::GetLevelRequireEXP(int level) const {
    return RequireRecord(m_LevelEXPRequirements, level, "experience row for level").experience;
}

// Health grows by the same step each level, so it is above zero at every level when it is at the first and the top.
// The sum is taken in 64 bits: a step that would carry a hero past the range of the column would wrap his health.
void GameData::RequireHeroHealth(CharacterType hero) const {
    const CharacterDataConfig& config = GetCharacterDataConfig(hero);
    const int top = GetTopHeroLevel();
    // Each entry pairs a level with the column to blame there: at level 1 only the base counts, at
    // the top level the step decides. Both tuples must have the same type to share one list.
    for (const auto& [level, column, value] :
         {std::tuple(1, "HP", config.baseHealthPoint), std::tuple(top, "IncHP", config.increaseHP)}) {
        // A hero starts at level 1 with the base alone, so level 12 adds 11 steps. A base of 100
        // with a step of -10 gives 100 - 110 = -10 there, which is reported against "IncHP".
        // Widening each operand first keeps the product from overflowing an int.
        const int64_t health = int64_t{config.baseHealthPoint} + int64_t{config.increaseHP} * (level - 1);
        if (health > 0 && health <= std::numeric_limits<int>::max()) continue;
        // Built only after a check has failed; `at` throws if `LoadCharacter` never saw this hero.
        const std::string place =
            fmt::format("Character, row {}, {}: {}", m_CharacterRows.at(config.id), column, value);
        if (health <= 0) {
            throw MissingRowError(fmt::format("{} leaves hero {} no health at level {}", place, config.id, level));
        }
        throw MissingRowError(fmt::format("{} takes the health of hero {} past {} at level {}", place, config.id,
                                          std::numeric_limits<int>::max(), level));
    }
}

int GameData::GetTopHeroLevel() const {
    // The last key of the ordered map is the highest level with a row, and the top is one below
    // it: rows for levels 1 to 100 give 99. With no rows at all the top is 1.
    return m_LevelEXPRequirements.empty() ? 1 : m_LevelEXPRequirements.rbegin()->first - 1;
}

const SkillConfig* GameData::GetSkillConfig(int id) const {
    return FindFirst(m_SkillTreeConfig, [&](const SkillConfig& skill) { return skill.id == id; });
}

const SkillOnBoard* GameData::GetCharacterSkill(int id) const {
    return FindFirst(m_TalenSkillBoard, [&](const SkillOnBoard& cell) { return cell.id == id; });
}

const TalentUpgradePrice* GameData::GetTalentUpgradePriceConfig(int level) const {
    return FindRecord(m_TalentUpgradePrice, level);
}

BigNumber GameData::GetTalentUpgradePrice(int level) const {
    // A skill at its maximum has no next price, and -1 says so. The test comes before the lookup,
    // so the table needs no row for that level, and callers must check for -1 before they charge
    // the result.
    if (level == SkillConfig::MAX_LEVEL) return -1;
    return RequireRecord(m_TalentUpgradePrice, level, "price for skill level").price;
}

}  // namespace qv
