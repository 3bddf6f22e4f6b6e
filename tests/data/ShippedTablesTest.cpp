/*
 * Compares the shipped tables with the GameData loaded from them and checks that what one table
 * names exists in another: ids, heroes, rarities, texts and icons. ForEachRow and Column read the
 * raw rows, where a cell left out can still be noticed, while m_Data gives the configs built from
 * those rows. The tests here leave m_Tables unchanged, so both views describe the same content.
 * Trace messages and streamed ids name the table, row or id that broke a rule.
 */
#include "data/GameDataTest.h"
#include "data/TableRules.h"
#include "data/loading/TableRow.h"

namespace qv {
namespace {

using namespace testing;
using enum EquipmentType;

constexpr Rarity RARITIES[] = {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGEND};
// CharacterType::ALL is left out on purpose of the checks below: a piece matched against this list
// must belong to one of the four heroes.
constexpr CharacterType HEROES[] = {CharacterType::LARZ, CharacterType::HANK, CharacterType::FENRIR,
                                    CharacterType::ADA};

/// Holds the shipped content to the authoring rules of docs/tables.md.
class ShippedTables : public GameDataTest {
protected:
    // An unknown table name throws from at() and fails the test. A table without rows runs no
    // check at all, so a loop over rows does not show by itself that a table has content.
    void ForEachRow(const std::string& table, const RowReader& check) {
        ReadRowsUnguarded({table, m_Tables.at(table)}, [&](const TableRow& row) {
            // The trace lasts until this lambda returns, so it covers the failures inside `check`
            // and then makes room for the next row.
            SCOPED_TRACE(table + ", row " + std::to_string(row.Index()));
            check(row);
        });
    }

    // Keeps the order of the rows and any duplicates, which lets a comparison with Sequence also
    // catch a repeated, missing or misplaced id.
    std::vector<int> Column(const std::string& table, const char* column = "ID") {
        std::vector<int> values;
        ForEachRow(table, [&](const TableRow& row) { values.push_back(row.Int(column)); });
        return values;
    }

    // Both ends are included: Sequence(2, 4) is 2, 3, 4. It is empty when `last` is below `first`.
    static std::vector<int> Sequence(int first, int last) {
        std::vector<int> numbers;
        for (int number = first; number <= last; ++number) numbers.push_back(number);
        return numbers;
    }

    template <class Config>
    static void ExpectEveryRarity(const std::vector<const Config*>& configs, size_t atLeast) {
        // The count alone could be met by many pieces of one rarity, so the loop below asks for
        // each rarity as well.
        EXPECT_GE(configs.size(), atLeast);
        for (Rarity rarity : RARITIES) EXPECT_THAT(configs, Contains(Pointee(Field(&Config::rarity, rarity))));
    }

    // Takes the raw numbers of a row, so that a value outside the enums is caught here before
    // anything is looked up with it.
    static void ExpectGrantable(int item, int amount, int rarity) {
        using enum ItemType;
        EXPECT_THAT(static_cast<ItemType>(item), AllOf(Ge(GOLD), Le(GADIUM)));
        // These lie inside the range from GOLD to GADIUM, yet a box or gift must not name them.
        EXPECT_THAT(static_cast<ItemType>(item),
                    Not(AnyOf(EQUIPMENT, X2_ALL, ITEM_PRIORITY, ITEM_HIGH_PRIORITY, COURIER)));
        EXPECT_GT(amount, 0);
        EXPECT_THAT(rarity, AllOf(Ge(1), Le(4)));
        // One row gives one piece of equipment, since a package holds a single piece id.
        if (IsEquipmentItem(static_cast<ItemType>(item))) EXPECT_EQ(amount, 1);
    }

    // Load runs after the base class has read the tables and started the log, so complaints from
    // loading are already in it when a test body begins.
    GameData& m_Data = Load();
};

TEST_F(ShippedTables, LoadWithoutOneBadRowInEveryLanguage) {
    // Complaints gathers what the first load logged together with what each switch adds, so one
    // check at the end is enough.
    for (const LanguageInfo& language : m_Data.GetLanguageList()) {
        EXPECT_NO_THROW(m_Data.LoadGameText(language.languageID));
    }
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(ShippedTables, HaveARowForEveryKeyThatTheGameAsksFor) {
    struct Case {
        const char *table, *column;
        int first, last;
    };
    // A table must hold exactly the range from first to last in ascending order, so an extra row
    // at the end fails just as a gap does. GearCost begins at 2, while Experience runs one level
    // past 100.
    const Case cases[] = {
        {"Character", "ID", 1, 4},        {"WeaponPrice", "ID", 1, 120}, {"HelmetPrice", "ID", 1, 120},
        {"ArmorPrice", "ID", 1, 120},     {"WingPrice", "ID", 1, 120},   {"Drone", "ID", 1, 10},
        {"PetPrice", "ID", 1, 10},        {"GearCost", "ID", 2, 20},     {"TalentTreeUpgradeCost", "ID", 1, 20},
        {"Experience", "Level", 1, 101},  {"GoldDrop", "World", 1, 5},   {"PassLevel", "ID", 1, 100},
        {"TowerRewardData", "ID", 1, 80}, {"Achievement", "ID", 1, 12},  {"DG_Month_1", "Day", 1, 28},
        {"DG_Month_2", "Day", 1, 28},
    };
    for (auto [table, column, first, last] : cases) EXPECT_EQ(Column(table, column), Sequence(first, last)) << table;

    // Further gears may be added freely; only these ids have to be there.
    EXPECT_THAT(Column("GearStat"), IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 10, 28, 29, 30, 31}));
    // Three groups of four cells, in any order but with none missing and none added.
    EXPECT_THAT(Column("SkillBoard"), UnorderedElementsAre(11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34));
    // An id of 0 in a weapon or outfit row means that it has no special ability, so no ability may
    // own it.
    EXPECT_THAT(Column("SpecialAbility"), Not(Contains(0)));
    // 0 and -1 are the defaults of text id columns, so a text under them would show for a missing id.
    for (const LanguageInfo& language : m_Data.GetLanguageList()) {
        // A listed language without a table of its own is skipped here.
        if (m_Tables.contains(language.fileName)) EXPECT_THAT(Column(language.fileName), Each(Gt(0)));
    }
    EXPECT_THAT(Column("Experience", "EXP"), Each(Gt(0)));
    // Growing from level 1 to 10 takes nine steps, so at least nine food prices are needed. A zero
    // among them would mean a free step.
    EXPECT_THAT(m_Data.GetCourierDataByID(1)->m_Foods, AllOf(SizeIs(Ge(9)), Each(Gt(0))));
}

TEST_F(ShippedTables, HaveRowsAndNoPriceCostOrAmountBelowZero) {
    EXPECT_THAT(BreachesOfTableRules(m_Tables), IsEmpty());
}

TEST_F(ShippedTables, EveryHeroHasItsStartingSetItsPackAndEveryRarity) {
    for (CharacterType hero : HEROES) {
        const CharacterBaseEquipment& start = m_Data.GetCharacterBaseEquipment(hero);
        // Ids are looked up together with their type, so the two travel as pairs.
        std::vector<std::pair<int, ItemType>> pieces = {
            {start.weapon, ItemType::WEAPON}, {start.helmet, ItemType::HELMET}, {start.armor, ItemType::ARMOR}};
        for (const ItemPackage& item : m_Data.GetEquipmentIAPPackage(hero)->GetRewards()) {
            // A pack may also hold other rewards, which have no row to look up.
            if (IsEquipmentItem(item.it)) pieces.emplace_back(item.i2, item.it);
        }
        for (auto [id, type] : pieces) {
            // Pointee also fails on null, so this one check covers both a missing piece and a
            // piece that belongs to another hero.
            EXPECT_THAT(m_Data.GetEquipmentConfigData(id, type),
                        Pointee(Field(&EquipmentConfigData::characterType, hero)));
        }
        EXPECT_GT(m_Data.GetCharacterDataConfig(hero).maxSpeed, 0);
    }

    for (const auto& weapons : {m_Data.GetLarz_WeaponDataConfig(), m_Data.GetHank_WeaponDataConfig(),
                                m_Data.GetFenrir_WeaponDataConfig(), m_Data.GetAda_WeaponDataConfig()}) {
        // Six is the least number of weapons for a hero; helmets and armors below need four.
        ExpectEveryRarity(weapons, 6);
    }
    for (const auto& helmets : {m_Data.GetLarz_HelmetDataConfig(), m_Data.GetHank_HelmetDataConfig(),
                                m_Data.GetFenrir_HelmetDataConfig(), m_Data.GetAda_HelmetDataConfig()}) {
        ExpectEveryRarity(helmets, 4);
    }
    for (const auto& armors : {m_Data.GetLarz_ArmorDataConfig(), m_Data.GetHank_ArmorDataConfig(),
                               m_Data.GetFenrir_ArmorDataConfig(), m_Data.GetAda_ArmorDataConfig()}) {
        ExpectEveryRarity(armors, 4);
    }
    // Wings share one table and are tested through the draw, which returns null when a rarity has
    // no wing.
    for (Rarity rarity : RARITIES) EXPECT_NE(m_Data.GetRandomWingConfigDataByRarity(rarity, false), nullptr);
    // A sub weapon that names a hero would join that hero's weapon list, as a row with Character 2
    // does for Hank; 0 keeps it out.
    EXPECT_THAT(Column("SubWeapon", "Character"), Each(0));
}

TEST_F(ShippedTables, WeaponsStateTheirGrowthAndNameKnownStats) {
    for (const char* table : {"LarzWeapon", "HankWeapon", "FenrirWeapon", "AdaWeapon", "SubWeapon"}) {
        ForEachRow(table, [&](const TableRow& row) {
            const WeaponConfigData& weapon = m_Data.GetWeaponDataConfig(row.Int("ID"));
            // Read from the row without a fallback value, so the growth has to be stated in the
            // table and not just come out right in the config.
            EXPECT_THAT((std::array{row.Float("incROF"), row.Float("incDamage")}), Each(Ge(0)));
            EXPECT_THAT((std::array{weapon.name, weapon.description, weapon.bulletPrefabName}), Each(Ne("")));
            // Holds both ways: a weapon with an id must find its ability, and one with 0 must not
            // get any.
            EXPECT_EQ(weapon.GetSpecialAbility() != nullptr, weapon.specialAbilityID != 0);
            // A 0 stands for no sub weapon; other ids have to lead to a loaded weapon.
            for (int id : weapon.subWeaponIDs) EXPECT_TRUE(id == 0 || m_Data.GetWeaponConfigData(id));
            for (const WeaponRankStats& lines : weapon.GetWeaponRankStats()) {
                for (const StatConfig& line : lines) {
                    EXPECT_NE(m_Data.GetStatDescriptionFormat(line.statType), "");
                    // Attack damage counts an attack line only when it leads its rank, so one
                    // further back would be shown but have no effect. The test compares addresses,
                    // which is why `line` has to be a reference and not a copy.
                    EXPECT_TRUE(line.statType != StatType::ATK || &line == &lines.front());
                }
            }
        });
    }
    // Written out, since both default to 1.
    ForEachRow("DroneWeapon", [](const TableRow& row) {
        // incDamage is a whole number for drones, and a fraction such as 1.5 gets the row refused.
        // The cast only lets both values share one array.
        EXPECT_THAT((std::array{row.Float("incROF"), static_cast<float>(row.Int("incDamage"))}), Each(Ge(0)));
    });
    for (int drone : Column("Drone")) {
        // Follows the ids from a drone to its guns, where a wrong one would come back as null.
        for (int gun : m_Data.GetDroneConfigData(drone)->weapons)
            EXPECT_NE(m_Data.GetDroneWeaponConfigData(gun), nullptr);
    }
}

TEST_F(ShippedTables, OutfitsCarryOnlyLinesThatAHeroApplies) {
    // Wings have one table for all heroes; helmets and armors have one for each, found by adding
    // the hero's name.
    std::vector<std::pair<std::string, EquipmentType>> tables = {{"Wing", WING}};
    for (CharacterType hero : HEROES) {
        tables.emplace_back("Helmet" + GameData::GetCharacterName(hero), HELMET);
        tables.emplace_back("Armor" + GameData::GetCharacterName(hero), ARMOR);
    }
    for (const auto& [table, type] : tables) {
        ForEachRow(table, [&](const TableRow& row) {
            using enum StatType;
            // Dereferenced at once, so this relies on the row having been loaded under the type
            // that goes with its table.
            const EquipmentConfigData& outfit = *m_Data.GetEquipmentConfigData(row.Int("ID"), type);
            EXPECT_NE(outfit.name, "");
            EXPECT_THAT(outfit.characterType, AnyOfArray(HEROES));
            EXPECT_EQ(outfit.GetSpecialAbility() != nullptr, outfit.specialAbilityID != 0);
            // A line with another stat, a critical chance for example, fails even though the
            // loader accepts it.
            EXPECT_THAT(outfit.stats, Each(Field(&StatConfig::statType,
                                                 AnyOf(HP, ATK, MOVE_SPEED, ALL_DAMAGE_REDUCE, EVADE, SHIELD))));
            // Both cells must stay blank, because a filled Attack takes the place of HP when an
            // outfit works out its hit points.
            EXPECT_EQ(row.Text("Attack", "") + row.Text("IncAttack", ""), "");
        });
    }
}

TEST_F(ShippedTables, TheWorkshopCanAlwaysConvertFuseAndCraft) {
    for (EquipmentType type : {WEAPON, HELMET, ARMOR, WING}) {
        // Each gear drawn joins the list of those excluded from the next draw, so the loop ends
        // with null once all that fit the type have come up. The size of the list is then the
        // number of gears that can really be drawn.
        std::vector<int> drawn;
        while (const GearDataConfig* gear = m_Data.GetRandomGear(type, drawn)) drawn.push_back(gear->id);
        EXPECT_GE(drawn.size(), 6u);
    }
    // Larz stands in for all heroes here: fusing and crafting go by rarity and rank, and his
    // weapons cover every rarity.
    for (const WeaponConfigData* config : m_Data.GetLarz_WeaponDataConfig()) {
        for (int rank = 1; rank <= EquipmentItemData::MAX_RANK; ++rank) {
            const auto material = Owned<WeaponData>(config->id, 1, rank);
            EXPECT_GT(m_Data.GetFuseValue(config->rarity, rank, 1), 0);
            // The comparison joins two rules: rank 1 must cost nothing, and each higher rank must
            // cost something.
            EXPECT_EQ(m_Data.GetFuseCost(config->rarity, rank) > 0, rank > 1);
            EXPECT_THAT(m_Data.GetRarityDropRate({material}), Contains(Gt(0)));
            // The shown rates and the rates used for the draw are read separately and could drift
            // apart, so the content has to keep them equal.
            EXPECT_EQ(m_Data.GetRarityDropRateUI({material}), m_Data.GetRarityDropRate({material}));
        }
    }
}

TEST_F(ShippedTables, EachSkillRaisesAStatOfItsOwn) {
    // NONE is put in beforehand, so a skill without a stat fails the insert below in the same way
    // as a repeated stat.
    std::set<StatType> stats = {StatType::NONE};
    for (const SkillOnBoard& cell : m_Data.GetCharacterSkill()) {
        EXPECT_TRUE(stats.insert(cell.GetSkillStatType()).second) << cell.id;
    }
}

TEST_F(ShippedTables, EnemiesDropGoldAndHaveTheirAttacks) {
    ForEachRow("Enemy", [&](const TableRow& row) {
        const EnemyDataConfig& enemy = *m_Data.GetEnemyData(row.Int("ID"));
        // The enemy row names only a kind of drop; this follows it to the gold table and asks for
        // a real amount.
        EXPECT_GT(m_Data.GetGoldDropByEnemy(enemy.igcDrop, 1), 0);
        for (int attack : enemy.attacks) EXPECT_NE(m_Data.GetEnemyAttackData(attack), nullptr) << attack;
    });
    // Zero fails as well, so the cell cannot simply be set to 0 to switch an attack off.
    ForEachRow("EnemyAttack", [](const TableRow& row) { EXPECT_GT(row.Float("RateOfFire"), 0); });
}

TEST_F(ShippedTables, BoxesAndGiftsHoldOnlyWhatCanBeGranted) {
    for (const char* table : {"NormalBox", "VideoBox", "EpicBox", "LegendBox"}) {
        // With no chance above zero a draw could pick nothing, and the box would give only its
        // fixed contents.
        EXPECT_THAT(Column(table, "Chance"), Contains(Gt(0)));
        ForEachRow(table, [](const TableRow& row) {
            // A box row may leave Rarity out and then counts as 1, whereas the gift rows below
            // have to write it.
            ExpectGrantable(row.Int("ItemID"), row.Int("Amount"), row.Int("Rarity", 1));
        });
    }
    for (const char* table : {"DG_Month_1", "DG_Month_2"}) {
        ForEachRow(table, [&](const TableRow& row) {
            ExpectGrantable(row.Int("Item"), row.Int("Amount"), row.Int("Rarity"));
            const auto type = row.Enum<ItemType>("Item");
            // Leaves only this row's check; the loop goes on with the next row.
            if (!IsEquipmentItem(type)) return;
            // A gift names one piece by ID2 and states the rarity a second time, so the two must
            // agree.
            EXPECT_THAT(m_Data.GetEquipmentConfigData(row.Int("ID2"), type),
                        Pointee(Field(&EquipmentConfigData::rarity, row.Enum<Rarity>("Rarity"))));
        });
    }
}

TEST_F(ShippedTables, EveryTextThatATableNamesIsWritten) {
    // Tables own the ids from 1000 to 1999, clear of the code's and the screens'.
    const auto tableText = AllOf(Ge(1000), Lt(2000));
    for (const char* table : {"GearStat", "TalentSkillDetails", "Achievement"}) {
        for (int id : Column(table, "DesID")) {
            EXPECT_THAT(id, tableText);
            // These descriptions are completed with a value, which would be lost without the
            // placeholder.
            EXPECT_THAT(m_Data.GetGameTextByID(id), HasSubstr("{0}")) << id;
        }
    }
    for (const char* column : {"NameID", "DesID"}) {
        for (int id : Column("SpecialAbility", column)) {
            EXPECT_THAT(id, tableText);
            // Names and descriptions of abilities only have to exist; no placeholder is asked for.
            EXPECT_NE(m_Data.GetGameTextByID(id), "") << id;
        }
    }
}

TEST_F(ShippedTables, EveryTextOfTheCodeHoldsThePlaceholdersItIsGiven) {
    using namespace Text;
    // Formatted with one number.
    std::vector<int> formatted = {STAT_SHIELD_REGEN,     NEEDS_PASSED_LEVEL, QUEST_OPEN_NORMAL_BOX, QUEST_OPEN_EPIC_BOX,
                                  QUEST_WIN_LEVELS,      NEEDS_DIFFICULTY,   UNLOCKS_AFTER_LEVEL,   REVIVE_ROOMS_AHEAD,
                                  WINGS_NEED_HERO_LEVEL, QUEST_PLAY_ENDLESS, QUEST_KILL_IN_ENDLESS, REACH_ROUND,
                                  NEEDS_ITEM_LEVEL,      QUEST_FUSE_WEAPON,  QUEST_FUSE_HELMET,     QUEST_FUSE_ARMOR,
                                  QUEST_FUSE_WING,       GIFT_DAY,           BADGE_VALUE,           BADGE_SALE,
                                  PERCENT_OFF,           ROOM_INTRO,         SEASON_ENDS_IN,        TOWER_FLOOR,
                                  TOWER_PLAY_TURNS,      BOSS_NUMBER,        REVIVE_ENDLESS_STAGE,  TOTAL_HP};
    // Whole runs are taken from the first constant to the last, so an id added between them is
    // checked without a change here, provided that it belongs to the same kind.
    for (int id = SECONDS_AGO; id <= YEARS_AGO; ++id) formatted.push_back(id);
    for (int id = QUEST_KILL_ENEMIES; id <= QUEST_CRAFT_ARMOR; ++id) formatted.push_back(id);
    for (int id = STAT_HP; id <= STAT_EXTRA_LIFE; ++id) formatted.push_back(id);
    // Shown as they are, or with a number that their wording may leave out.
    const std::vector<int> mayTakeANumber = {VIP_BENEFIT_GOLD, VIP_BENEFIT_EXP, VIP_BENEFIT_UPGRADE_COST,
                                             VIP_BENEFIT_ENERGY};
    // Shown as they are: captions, titles, messages and runs of them.
    std::vector<int> plain = {PACK_TITLE,
                              BONUS_REWARDS,
                              FREE,
                              NOTICE,
                              YES,
                              OK,
                              CANCEL,
                              EQUIP,
                              UNEQUIP,
                              VIP_POINTS,
                              STAGE,
                              CLAIMED_DAYS,
                              ATTACK_CAPTION,
                              SHIELD_CAPTION,
                              EPIC,
                              ENDLESS_MODE,
                              DAILY_LIMIT,
                              OFFERS_RESET_IN,
                              ITEM_LEVEL,
                              ITEM_LEVEL_SHORT,
                              COMING_SOON,
                              QUIT_GAME_TITLE,
                              QUIT_GAME_CANCEL,
                              TOP_RANK,
                              MISS,
                              OOPS,
                              OOPS_PLAIN,
                              SIGN_IN,
                              SIGN_OUT,
                              ONLINE_REWARD,
                              ONLINE_TODAY};
    // Longer messages follow the same rule as the captions and are joined to them below.
    const std::vector<int> messages = {QUEST_WATCH_VIDEO,
                                       NOT_ENOUGH_GEMS_FOR_BOX,
                                       VIP_BENEFIT_RECIPES,
                                       VIP_BENEFIT_GEMS,
                                       NOT_ENOUGH_GOLD,
                                       NOT_ENOUGH_RECIPES,
                                       NO_VIDEO_AVAILABLE,
                                       CONFIRM_SPEND_GEMS,
                                       REVIVE_LAST_ROOM,
                                       END_BONUS_RECEIVED,
                                       END_BONUS_OFFER,
                                       NOT_ENOUGH_GADIUM,
                                       NOT_ENOUGH_GEMS_FOR_COURIER,
                                       NOT_ENOUGH_FOOD,
                                       QUIT_GAME_QUESTION,
                                       ENERGY_FULL_REMINDER,
                                       FREE_BOX_REMINDER};
    plain.insert(plain.end(), messages.begin(), messages.end());
    // Each pair gives the first and last id of a run, both included. Weekdays and months are
    // counted from their first id, seven and twelve of them.
    const std::pair<int, int> runs[] = {{SUPER_SALE_TITLE, ENDS_IN},
                                        {LEVEL, MAX_LEVEL},
                                        {LARZ_PACK_TITLE, ADA_PACK_TITLE},
                                        {DIFFICULTY_NORMAL, DIFFICULTY_CRAZY},
                                        {FIRST_TIP, LAST_TIP},
                                        {FIRST_WORLD_NAME, LAST_WORLD_NAME},
                                        {FIRST_WEEKDAY, FIRST_WEEKDAY + 6},
                                        {FIRST_MONTH, FIRST_MONTH + 11},
                                        {REWARD_MESSAGE, SUPER_PRIORITY_CARD_DAILY_REWARD},
                                        {FIRST_REMINDER, LAST_REMINDER}};
    for (auto [first, last] : runs) {
        for (int id : Sequence(first, last)) plain.push_back(id);
    }

    for (const LanguageInfo& language : m_Data.GetLanguageList()) {
        SCOPED_TRACE(language.fileName);
        // The switch has to come before the checks, because `text` reads whichever language is
        // loaded at the time of the call.
        m_Data.LoadGameText(language.languageID);
        const auto text = [&](int id) { return m_Data.GetGameTextByID(id); };
        // Exactly one value is passed, so "{0}" must be there and "{1}" would have nothing to
        // show.
        for (int id : formatted) EXPECT_THAT(text(id), AllOf(HasSubstr("{0}"), Not(HasSubstr("{1}")))) << id;
        // The number may be dropped in translation, so only an empty text or a second placeholder
        // is wrong.
        for (int id : mayTakeANumber) EXPECT_THAT(text(id), AllOf(Ne(""), Not(HasSubstr("{1}")))) << id;
        // Even a lone opening brace fails, since it would appear on the screen as it stands.
        for (int id : plain) EXPECT_THAT(text(id), AllOf(Ne(""), Not(HasSubstr("{")))) << id;
        EXPECT_THAT(text(EPIC_GUARANTEE), AllOf(HasSubstr("{0}"), HasSubstr("{1}")));
        // A room goal shows progress and target, as in "3/10", so it needs two placeholders and no
        // third.
        for (int id : {ROOM_KILLS, ROOM_WAVES, ROOM_ROOMS}) {
            EXPECT_THAT(text(id), AllOf(HasSubstr("{0}"), HasSubstr("{1}"), Not(HasSubstr("{2}")))) << id;
        }
        // The date has five parts, numbered 0 to 4; the first and the last must appear and a sixth
        // must not.
        EXPECT_THAT(text(MAIL_DATE), AllOf(HasSubstr("{0}"), HasSubstr("{4}"), Not(HasSubstr("{5}"))));
        // The attack figure follows the caption directly.
        EXPECT_THAT(text(ATTACK_CAPTION), EndsWith(" "));
    }
}

TEST_F(ShippedTables, EveryIconThatATableNamesIsDrawn) {
    // The icons are keyed by name, so a name is known when Find gives a result.
    const Json icons = Json::Parse(Assets::ReadText("icons/stats.json"));
    std::vector<std::string> names;
    ForEachRow("SpecialAbility", [&](const TableRow& row) { names.push_back(row.Text("SpriteName")); });
    ForEachRow("SkillBoard", [&](const TableRow& row) { names.push_back(row.Text("SkillImage")); });
    // Abilities and skills name their icon in a cell, whereas a gear's name is asked from its
    // config, so this also covers how that name is put together.
    for (int gear : Column("GearStat")) names.push_back(m_Data.GetGearConfigData(gear)->GetGearSpriteName());
    for (const std::string& name : names) EXPECT_TRUE(icons.Find(name)) << name;
}

}  // namespace
}  // namespace qv
