/*
 * Feeds altered JSON tables to the game data and checks what it keeps, what it reports and whether
 * the game goes on. A test edits m_Tables, calls Load and then reads values, complaints, log lines
 * or the abort reason, so edits and log captures have to come before Load. Damage to a cell or row
 * mostly costs that row or list item, while a table that is missing or malformed as a whole ends
 * the load without an instance. Later tests cover tables read ahead of the load and the change of
 * language, which swaps the texts of a running instance.
 */
#include <locale>

#include "core/events/EventManager.h"
#include "data/GameDataTest.h"
#include "data/loading/TableTexts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"

namespace qv {
namespace {

using namespace testing;
using TableLoading = GameDataTest;
using Languages = GameDataTest;

TEST_F(TableLoading, CellsTakeTheirDefaultOrMustParseWhole) {
    struct Case {
        const char* cells;
        // Empty means that the whole row has to be refused, not just the cell.
        std::optional<int> hp;
    };
    // Text cells may have spaces around them and a plus sign, and an empty or absent cell gives 0.
    // Column names are case-sensitive, so "hp" leaves HP at its default. An exponent is fine for
    // the fractional MoveSpeed, but 1.5 is refused for the whole number HP, and 3000000000 is
    // above the int limit of 2147483647.
    const Case cases[] = {
        {R"("HP": 12)", 12},
        {R"("HP": " +12 ")", 12},
        {R"("HP": "")", 0},
        {R"("hp": 12, "MoveSpeed": "1.5e1")", 0},
        {R"("HP": 1.5)", {}},
        {R"("HP": "12 men")", {}},
        {R"("HP": "0x10")", {}},
        {R"("HP": 3000000000)", {}},
        {R"("HP": [1])", {}},
        {R"("MoveSpeed": "1,5")", {}},
        {R"("MoveSpeed": "inf")", {}},
    };
    for (const auto& [cells, hp] : cases) {
        SCOPED_TRACE(cells);
        // Complaints pile up over the rounds, so only the growth belongs to this case.
        const size_t complaintsBefore = Complaints().size();
        m_Tables["Character"] = std::string(R"([{"ID": 1}, {"ID": 2, )") + cells + R"(}, {"ID": 3, "HP": 7}])";
        const GameData& data = Load();

        EXPECT_EQ(data.GetCharacterDataConfig(3).baseHealthPoint, 7);
        EXPECT_EQ(Complaints().size() - complaintsBefore, hp ? 0u : 1u);
        if (hp) {
            EXPECT_EQ(data.GetCharacterDataConfig(2).baseHealthPoint, *hp);
        } else {
            EXPECT_THROW(data.GetCharacterDataConfig(2), std::out_of_range);
            // Rows are counted from zero, so row 1 is the one with ID 2.
            EXPECT_THAT(Complaints().back(), StartsWith("Erro  table \"Character\", row 1: "));
        }
    }
}

TEST_F(TableLoading, NumbersReadTheSameUnderAnyLocale) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    m_Tables["Character"] =
        R"([{"ID": 1, "MoveSpeed": "1.5", "MinSpeed": 2.25, "HP": "1000"}, {"ID": 2, "MoveSpeed": "1,5"}])";
    // The new locale owns the facet and deletes it. Streams created while it is global would take
    // the point in "1.5" for a thousands separator, so the load must not depend on the global
    // locale. The old one is put back right after the load.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const GameData& data = Load();
    std::locale::global(before);

    const CharacterDataConfig& hero = data.GetCharacterDataConfig(1);
    EXPECT_EQ(hero.moveSpeed, 1.5f);
    EXPECT_EQ(hero.minSpeed, 2.25f);
    EXPECT_EQ(hero.baseHealthPoint, 1000);
    EXPECT_THROW(data.GetCharacterDataConfig(2), std::out_of_range);
}

TEST_F(TableLoading, KeepsTheFirstRowOfAKeyAndSkipsRowsWithoutOne) {
    m_Tables["Character"] = R"([{"ID": 1, "HP": 100, "IncHP": 5}, {"ID": 1, "HP": 9}, {"HP": 9}, 4])";
    // The first row wins: 100 + 10 * 5 = 150 at level 11, as level 1 has no increase yet. The
    // repeated key, the row without an ID and the bare 4 bring one complaint each.
    EXPECT_EQ(Load().GetCharacterDataConfig(CharacterType::LARZ).GetHP(11).ToInt(), 150);
    EXPECT_THAT(Complaints(), SizeIs(3));
}

TEST_F(TableLoading, ABadListItemIsLeftOutOfItsRow) {
    m_Tables["Drone"] = R"([{"ID": 1}, {"ID": 2, "Weapon": "3,x,5"}])";
    m_Tables["SkillBoard"] = R"([{"ID": 1, "SkillID": "12,13,14"}, {"ID": 2, "SkillID": "x,12"}])";
    const GameData& data = Load();

    // A missing list costs the drone its row, whereas a list with one bad item keeps the row and
    // the other items.
    EXPECT_EQ(data.GetDroneConfigData(1), nullptr);
    EXPECT_THAT(data.GetDroneConfigData(2)->weapons, ElementsAre(3, 5));
    EXPECT_EQ(data.GetCharacterSkill(1)->SkillConfig(), data.GetSkillConfig(12));
    EXPECT_EQ(data.GetCharacterSkill(2)->GetSkillValue(5), 0);
    EXPECT_THAT(Complaints(), ElementsAre(StartsWith("Erro  "), StartsWith("Errr 1 e "), StartsWith("Errr 0 e "),
                                          StartsWith("Errr 1 e ")));
}

TEST_F(TableLoading, ABadEnemyAttackNamesTheColumnLastRead) {
    // The second row is read through to its last column, BulletPrefab, before its repeated ID is
    // refused, so that column is named. The last row fails on its ID before another column is
    // read, so the complaint still names RateOfFire from the row before.
    m_Tables["EnemyAttack"] = R"([{"ID": 1, "Damage": 12.9, "IncreaseDamage": 2, "RateOfFire": 2}, {"ID": 1},
                                  {"ID": 2, "RateOfFire": "fast"}, {"ID": "two"}])";
    const EnemyAttackDataConfig& attack = *Load().GetEnemyAttackData(1);

    // 12.9 + 2 * 2 is 16.9, of which the whole part counts. The reload time is the inverse of the
    // rate, 1 / 2.
    EXPECT_EQ(attack.GetDamage(3), 16);
    EXPECT_EQ(attack.GetReloadTime(1), 0.5f);
    EXPECT_THAT(Complaints(),
                ElementsAre("Error Column :BulletPrefab", "Error Column :RateOfFire", "Error Column :RateOfFire"));
}

TEST_F(TableLoading, AMissingOrMalformedTableStopsTheGameAndIsNamed) {
    const auto shipped = m_Tables;
    // A null text stands for a table that is absent altogether. The others are an object instead
    // of a list, broken JSON, and a language text without its ID, which is fatal here although a
    // row without a key is merely skipped in other tables.
    const std::pair<std::string, const char*> cases[] = {
        {"Enemy", nullptr}, {"Fuse", "{}"}, {"Wing", "[{"}, {"DG_Month_2", nullptr}, {"EN", R"([{"Text": "a"}])"}};
    for (const auto& [table, text] : cases) {
        m_Tables = shipped;
        m_Tables.erase(table);
        if (text) m_Tables[table] = text;
        ExpectedFaults faults;
        Load();

        EXPECT_THAT(faults.lines, ElementsAre(HasSubstr('"' + table + '"')));
        EXPECT_THAT(Engine::Get<Device>().m_AbortReason, HasSubstr(table));
        EXPECT_FALSE(GameData::HasInstance());
        EXPECT_TRUE(m_Engine.IsQuitRequested());
    }
}

TEST_F(TableLoading, ARowThatCodeLooksUpByLevelIsReportedMissingAtLoad) {
    // Neighbouring gaps are reported as one range, so 3 and 4 share a line and 7 gets its own.
    m_Tables["Experience"] = R"([{"Level": 1}, {"Level": 2}, {"Level": 5}, {"Level": 6}, {"Level": 8}])";
    m_Tables["WeaponPrice"] = "[]";
    // Pieces go up to level 120.
    Json helmetPrices = Json::Parse(m_Tables["HelmetPrice"]);
    // Keeps the rows for levels 1 to 117, so that the gap lies at the end, where no later row
    // reveals it.
    helmetPrices.Items().resize(117);
    m_Tables["HelmetPrice"] = helmetPrices.Dump();
    Json goldDrops = Json::Parse(m_Tables["GoldDrop"]);
    goldDrops.Items().erase(goldDrops.Items().begin());
    m_Tables["GoldDrop"] = goldDrops.Dump();
    const LogCapture errors(LogLevel::ERROR);
    const GameData& data = Load();

    EXPECT_THAT(errors.lines, ElementsAre(R"(table "Experience": there is no row for level 3 to 4)",
                                          R"(table "Experience": there is no row for level 7)",
                                          R"(table "WeaponPrice": there are no rows)",
                                          R"(table "HelmetPrice": there is no row for level 118 to 120)",
                                          R"(table "GoldDrop": there is no row for world 1)"));
    // The game still starts, and only what asks for a missing row fails.
    EXPECT_EQ(data.GetTopHeroLevel(), 7);
    EXPECT_THROW(data.GetLevelRequireEXP(3), std::out_of_range);
    EXPECT_FALSE(m_Engine.IsQuitRequested());
}

// The game still starts on these, as no saved game needs what they lack; the content test fails on each.
TEST_F(TableLoading, AValueThatCannotBeReadOrIsBelowZeroIsNamedWithItsTableRowAndColumn) {
    const auto shipped = m_Tables;
    struct Case {
        std::string table;
        size_t row;
        // The value is JSON text, so a string carries its own quotes. The line is matched as a
        // prefix, which lets the case with the overlong number leave the rest open.
        const char *column, *value, *line;
    };
    // Rows and list items count from zero: row 4 of Experience holds level 5, so setting it to 4
    // collides with the row before, and Attacks[1] is the x in "3,x".
    const Case cases[] = {
        {"WeaponPrice", 2, "Price", R"("abc")", R"(WeaponPrice, row 2, Price: "abc" is not a whole number)"},
        {"WeaponPrice", 2, "Price", "123456789012345678901234567890", "WeaponPrice, row 2, Price: "},
        {"WeaponPrice", 3, "Price", "-5", "WeaponPrice, row 3, Price: -5 is below 0"},
        {"Experience", 4, "Level", "4", "Experience, row 4: the key 4 is already taken"},
        {"Experience", 2, "EXP", "-10", "Experience, row 2, EXP: -10 is below 0"},
        {"Character", 3, "HP", "-5", "Character, row 3, HP: -5 is below 0"},
        {"Enemy", 0, "Attacks", R"("3,x")", R"(Enemy, row 0, Attacks[1]: "x" is not a whole number)"},
        {"EnemyAttack", 1, "RateOfFire", R"("fast")", R"(EnemyAttack, row 1, RateOfFire: "fast" is not a number)"},
    };
    for (const auto& [table, row, column, value, line] : cases) {
        SCOPED_TRACE(line);
        m_Tables = shipped;
        Json rows = Json::Parse(m_Tables[table]);
        rows.Items().at(row).Set(column, Json::Parse(value));
        m_Tables[table] = rows.Dump();
        const LogCapture errors(LogLevel::ERROR);
        Load();

        // Other lines may come along, since a refused row can also leave a level without its row.
        EXPECT_THAT(errors.lines, Contains(StartsWith(line)));
        EXPECT_TRUE(GameData::HasInstance());
        EXPECT_FALSE(m_Engine.IsQuitRequested());
    }
}

TEST_F(TableLoading, TablesReadAheadLoadAndFailAsTheirTexts) {
    const auto shipped = m_Tables;
    const std::pair<const char*, const char*> cases[] = {
        {"Character", R"([{"ID": 1, "HP": 5}, {"ID": 2, "HP": "x"}, {"ID": 3}])"}, {"Fuse", "{}"}, {"Wing", "[{"}};
    for (const auto& [table, text] : cases) {
        SCOPED_TRACE(table);
        // Indexed by isReadAhead. Each outcome gathers faults, new complaints, the abort reason
        // and two loaded values, so both ways of loading must agree in wording and order as well.
        std::vector<std::string> outcomes[2];
        for (bool isReadAhead : {false, true}) {
            m_Tables = shipped;
            m_Tables[table] = text;
            ExpectedFaults faults;
            const size_t complaintsBefore = Complaints().size();
            const GameData& data = Load(isReadAhead);
            std::vector<std::string>& outcome = outcomes[isReadAhead];
            outcome = faults.lines;
            // One local copy, so that both iterators below belong to the same container.
            const std::vector<std::string> complaints = Complaints();
            outcome.insert(outcome.end(), complaints.begin() + complaintsBefore, complaints.end());
            outcome.push_back(Engine::Get<Device>().m_AbortReason);
            if (GameData::HasInstance()) {
                outcome.push_back(std::to_string(data.GetCharacterDataConfig(1).baseHealthPoint));
                outcome.push_back(std::to_string(data.GetLarz_AccessoryDataConfig().size()));
            }
            // The device outlives the load, so an old reason would otherwise show up in the next
            // outcome.
            Engine::Get<Device>().m_AbortReason.clear();
        }
        EXPECT_EQ(outcomes[1], outcomes[0]);
        // Without this, two equally empty outcomes would pass.
        EXPECT_THAT(outcomes[0], Contains(HasSubstr(table)));
    }
}

// Given no texts, the game data takes those that the game read before its first frame, and a second instance reads
// them anew.
TEST_F(TableLoading, TablesReadBeforeTheFirstFrameLoadAsTheirTexts) {
    const GameData& given = Load();
    // Copied out now, because the instance behind the reference is destroyed in the first round
    // below.
    const int hp = given.GetCharacterDataConfig(1).baseHealthPoint;
    const size_t wings = given.GetLarz_AccessoryDataConfig().size();
    for (int copy = 0; copy < 2; ++copy) {
        const Ref<Node> node = Node::Create("GameData");
        // The component must not start yet: a second copy never loads while another instance
        // lives. The old instance goes first, and activating the node then starts the load.
        node->SetActive(false);
        const Ref<GameData> data = node->AddComponent<GameData>();
        if (GameData::HasInstance()) GameData::Instance()->Self().DestroyNow();
        node->SetActive(true);
        ASSERT_TRUE(GameData::HasInstance());
        EXPECT_EQ(data->GetCharacterDataConfig(1).baseHealthPoint, hp);
        EXPECT_EQ(data->GetLarz_AccessoryDataConfig().size(), wings);
        EXPECT_THAT(Complaints(), IsEmpty());
    }
}

// The languages' texts are read as JSON on a worker thread before the game data wants them, and it keeps them so for
// the language step and the settings, while the other tables are let go once loaded.
TEST_F(TableLoading, TheLanguagesTextsAreHandedOverReadAndKeptForALaterChange) {
    std::set<std::string> languages;
    for (const std::string& path : Assets::List("texts")) languages.insert(std::filesystem::path(path).stem());
    for (const TextAsset& asset : TableTexts().Take()) {
        if (languages.contains(asset.name)) EXPECT_TRUE(asset.parsed) << asset.name;
    }

    GameData& data = Load(true);
    for (const TextAsset& asset : data.m_DataText) {
        // Checks both directions: a language that lost its parsed form fails, and so does another
        // table that kept it.
        EXPECT_EQ(static_cast<bool>(asset.parsed), languages.contains(asset.name)) << asset.name;
    }
    data.LoadGameText(LANGUAGE_ID::GR);
    EXPECT_EQ(data.GetGameTextByID(Text::YES), "Ja");
}

TEST_F(TableLoading, TheTowerTableIsOptionalAndASecondCopyNeverLoads) {
    m_Tables.erase("TowerRewardData");
    const GameData& data = Load();
    const Ref<Node> second = Make(R"({"GameData": {}})");

    // The second copy doesn't survive its creation, and the first stays the instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(GameData::Instance().Get(), &data);
    EXPECT_THROW(data.GetPassedTowerRewards(1), std::out_of_range);
    EXPECT_FALSE(m_Engine.IsQuitRequested());
}

TEST_F(Languages, AChangeReplacesEveryTextIsStoredAndIsAnnounced) {
    m_Tables["DE"] = R"([{"ID": 125, "Text": "Ja"}])";
    const Ref<Node> bus = Make(R"({"EventManager": {}})");
    GameData& data = Load();
    std::string heard;
    // The listener reads the text while the event runs, so "Ja" proves that the texts are swapped
    // before the announcement. The shop event has to follow it.
    EventManager::StartListening(Event::UPDATE_TEXT, bus, [&] { heard += data.GetGameTextByID(Text::YES); });
    EventManager::StartListening(Event::UPDATE_SHOP_INFO, bus, [&] { heard += " shop"; });

    data.LoadGameText(data.GetLanguageInfo("de")->languageID);

    EXPECT_EQ(heard, "Ja shop");
    // The German table here lacks this text, and the English one must not linger.
    EXPECT_EQ(data.GetGameTextByID(Text::CANCEL), "");
    EXPECT_EQ(Engine::Get<Store>().GetInt("key_language"), 2);
    EXPECT_EQ(Load().GetGameTextByID(Text::YES), "Ja");
}

TEST_F(Languages, ABrokenTableLeavesTheCurrentLanguageWhole) {
    // A repeated ID refuses the whole language instead of one row. The new texts must be read
    // completely before they replace the old ones or the choice is stored, or the player would be
    // left with a mixture.
    m_Tables["DE"] = R"([{"ID": 125, "Text": "Ja"}, {"ID": 125, "Text": "Doch"}])";
    GameData& data = Load();

    EXPECT_THROW(data.LoadGameText(LANGUAGE_ID::GR), DataError);
    EXPECT_EQ(data.GetGameTextByID(Text::YES), "Yes");
    EXPECT_EQ(GameData::GetCurrentLanguage(), LANGUAGE_ID::EN);
}

TEST_F(Languages, EnglishStandsInForAnUnknownOrUntranslatedLanguage) {
    m_Tables.erase("JA");
    // An unknown language is itself reset to English. Japanese merely lacks its table here, so it
    // shows English texts but remains the stored choice.
    for (auto [stored, kept] : {std::pair{LANGUAGE_ID::CNT, LANGUAGE_ID::EN}, {LANGUAGE_ID::JA, LANGUAGE_ID::JA}}) {
        GameData::SetCurrentLanguage(stored);
        EXPECT_EQ(Load().GetGameTextByID(Text::YES), "Yes");
        EXPECT_EQ(GameData::GetCurrentLanguage(), kept);
    }
}

}  // namespace
}  // namespace qv
