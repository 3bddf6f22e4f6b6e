#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <functional>

#include "core/events/Events.h"
#include "data/loading/Lookup.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "profile/ProfileReadAhead.h"
#include "profile/ProfileTest.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

using namespace testing;
using Loading = ProfileTest;

/// The shipped experience table without the rows of levels 10 to 20.
std::string ShortExperienceTable() {
    Json table = Json::Parse(Files::Read(Assets::ShareFolder() / "assets/tables/Experience.json").value());
    std::erase_if(table.Items(),
                  [](const Json& row) { return row["Level"].AsInt() >= 10 && row["Level"].AsInt() <= 20; });
    return table.Dump();
}

/// A shipped table with its rows changed.
std::string EditedTable(const std::string& table, const std::function<void(std::vector<Json>&)>& edit) {
    Json rows = Json::Parse(Files::Read(Assets::ShareFolder() / ("assets/tables/" + table + ".json")).value());
    edit(rows.Items());
    return rows.Dump();
}

/// A shipped table without the rows whose `ID` is one of those given.
std::string TableWithout(const std::string& table, std::initializer_list<int> ids) {
    return EditedTable(table, [&](std::vector<Json>& rows) {
        std::erase_if(rows, [&](const Json& row) { return std::ranges::find(ids, row["ID"].AsInt()) != ids.end(); });
    });
}

/// The shipped hero table with one hero's row changed.
std::string HeroTableWith(int id, const std::function<void(Json&)>& edit) {
    return EditedTable("Character", [&](std::vector<Json>& heroes) {
        for (Json& hero : heroes) {
            if (hero["ID"].AsInt() == id) edit(hero);
        }
    });
}

TEST_F(Loading, ABrokenOrShortTableLeavesTheStoreByteForByte) {
    // The fixture's hero at level 13, whom the short table cannot complete.
    Json saved = FixtureProfile("midgame");
    saved.Slot("ucpd").Items().at(0).Set("lv", 13);
    SeedProfile(*m_Game, saved);
    m_Game->Start();
    m_Game->WaitForScene("StartMenu");
    m_Game->Quit();
    // The language step, still to be taken, writes the store in the load's first frame, frames before the refusal.
    m_Game->SeedStore([](Store& store) { store.SetInt("language", 0); });
    const std::string store = m_Game->Folder() + "/store.sqlite";
    const std::string before = Files::Read(store).value();
    const std::string notices = m_Game->Folder() + "/notifications.json";
    const std::string scheduled = Files::Read(notices).value();

    const TemporaryFolder overlay;
    std::filesystem::create_directories(overlay / "tables");
    struct Case {
        std::string table, text, reason;
    };
    const Case cases[] = {
        {"WeaponPrice", R"({"ID": 1})", R"(table "WeaponPrice": expected an array of rows)"},
        {"Wing", R"([{"ID": 1)", R"(table "Wing")"},
        {"Fuse", "", R"(table "Fuse")"},
        {"Enemy", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), R"(table "Enemy": byte 8 is zero)"},
        {"Enemy", "[]", R"(table "Enemy": there are no enemies)"},
        {"Experience", ShortExperienceTable(), "there is no experience row for level 14"},
        // The fixture's weapon at level 9 shows the price of level 10.
        {"WeaponPrice", EditedTable("WeaponPrice", [](auto& prices) { prices.erase(prices.begin() + 9); }),
         "there is no price for equipment level 10"},
        {"Character", "[]", "there is no hero 1"},
        {"Character", TableWithout("Character", {1}), "there is no hero 1"},
        {"Character", HeroTableWith(1, [](Json& hero) { hero.Set("HP", Json::Parse("[500]")); }), "there is no hero 1"},
        {"Character", HeroTableWith(1, [](Json& hero) { hero.Set("MoveSpeed", 1e300); }), "there is no hero 1"},
        {"Character", HeroTableWith(1, [](Json& hero) { hero.Set("HP", -1000); }),
         "Character, row 0, HP: -1000 leaves hero 1 no health at level 1"},
        {"Character",
         EditedTable("Character",
                     [](auto& heroes) {
                         for (Json& hero : heroes) hero.Erase("HP"), hero.Erase("IncHP");
                     }),
         "Character, row 0, HP: 0 leaves hero 1 no health at level 1"},
        // Health at his level, but not at every level he can reach.
        {"Character", HeroTableWith(1, [](Json& hero) { hero.Set("IncHP", -6); }),
         "Character, row 0, IncHP: -6 leaves hero 1 no health at level 100"},
        {"Character", HeroTableWith(1, [](Json& hero) { hero.Set("IncHP", 30'000'000); }),
         "Character, row 0, IncHP: 30000000 takes the health of hero 1 past 2147483647 at level 100"},
        // A hero whom the player can still unlock.
        {"Character", TableWithout("Character", {2}), "there is no hero 2"},
        {"Character", HeroTableWith(2, [](Json& hero) { hero.Set("HP", 0), hero.Set("IncHP", 0); }),
         "Character, row 1, HP: 0 leaves hero 2 no health at level 1"},
        // What the fixture's courier at level 2, skills, gear at level 1, pieces at rank 1 and its 8 passed levels
        // show next.
        {"PetPrice", TableWithout("PetPrice", {3}), "there is no courier price for level 3"},
        {"TalentTreeUpgradeCost", TableWithout("TalentTreeUpgradeCost", {3}), "there is no price for skill level 3"},
        {"SkillBoard", TableWithout("SkillBoard", {12}), "there is no skill-tree cell for skill 12"},
        {"SkillBoard", TableWithout("SkillBoard", {13}), "there is no skill-tree cell for skill 13"},
        {"TalentSkillDetails", TableWithout("TalentSkillDetails", {11}),
         "there is no skill for the skill-tree cell of skill 11"},
        {"GearCost", TableWithout("GearCost", {2}), "there is no gear cost for level 2"},
        {"Fuse", TableWithout("Fuse", {1}), "there is no fuse value for rarity 1 rank 1"},
        {"FuseCost", TableWithout("FuseCost", {1}), "there is no fuse cost for rarity 1 rank 2"},
        {"PassLevel", TableWithout("PassLevel", {9}), "there is no reward for level 9"},
    };
    for (const auto& [table, text, reason] : cases) {
        SCOPED_TRACE(table + ": " + reason);
        const std::string file = overlay / ("tables/" + table + ".json");
        Files::Replace(file, text);
        Harness game({.dataFolder = m_Game->Folder(), .engine = {{Assets::ShareFolder() / "assets", overlay.Path()}}});
        ExpectedFaults faults;
        game.Start();
        EXPECT_THAT([&] { game.Wait(Harness::PATIENCE); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        game.Quit();
        EXPECT_TRUE(Files::Read(store) == before);
        EXPECT_FALSE(std::filesystem::exists(store + "-journal"));
        EXPECT_TRUE(Files::Read(notices) == scheduled);
        std::filesystem::remove(file);
    }

    m_Game->Start();
    m_Game->WaitForScene("StartMenu");
    EXPECT_EQ(Profile()->GetCharacterProfile(CharacterType::LARZ)->lv, 13);
    EXPECT_FALSE(Stored().Has("SuperFetch.damaged.1"));
}

TEST_F(Loading, TablesThatLackOnlyRowsThatNothingOwnedAsksForStillStart) {
    const TemporaryFolder overlay;
    std::filesystem::create_directories(overlay / "tables");
    // Ada cannot be unlocked yet; the fixture's courier is at level 2, its skills have at most 2 points, its one gear
    // is at level 1, its pieces are at rank 1, and it has passed 8 levels.
    const std::pair<std::string, std::string> tables[] = {
        {"Character", HeroTableWith(4, [](Json& hero) { hero.Set("HP", 0), hero.Set("IncHP", 0); })},
        {"PetPrice", TableWithout("PetPrice", {10})},
        {"TalentTreeUpgradeCost", TableWithout("TalentTreeUpgradeCost", {20})},
        {"GearCost", TableWithout("GearCost", {20})},
        {"FuseCost", TableWithout("FuseCost", {4})},
        {"PassLevel", TableWithout("PassLevel", {50})},
    };
    for (const auto& [table, text] : tables) Files::Replace(overlay / ("tables/" + table + ".json"), text);
    m_Game.emplace(AppOptions{.engine = {{Assets::ShareFolder() / "assets", overlay.Path()}}});
    PlayWith("{}");

    EXPECT_EQ(Profile()->GetCharacterProfile(CharacterType::LARZ)->lv, 7);
    EXPECT_EQ(Profile()->GetCourierData().at(0).lv, 2);
    EXPECT_FALSE(Stored().Has("SuperFetch.damaged.1"));
}

TEST_F(Loading, AHeroWhoseNextLevelTheTablesLackKeepsWhatHeHad) {
    const TemporaryFolder overlay;
    std::filesystem::create_directories(overlay / "tables");
    Files::Replace(overlay / "tables/Experience.json", ShortExperienceTable());
    m_Game.emplace(AppOptions{.engine = {{Assets::ShareFolder() / "assets", overlay.Path()}}});
    PlayWith(R"({"ucpd": [{"cid": 1, "lv": 8, "exp": 0, "wp": 1, "arm": 3, "hlm": 2, "wg": -1}]})");
    const auto hero = Profile()->GetCharacterProfile(CharacterType::LARZ);
    const int points = Profile()->GetSkillPoint();

    EXPECT_THROW(hero->AddEXP(5000), MissingRowError);
    EXPECT_EQ(std::tuple(hero->lv, hero->exp, Profile()->GetSkillPoint()), std::tuple(8, 5000, points));
}

/// The saved text of the fixture "midgame" with one member written as it stands, which may be no valid JSON value.
std::string MidgameWith(const std::string& key, std::string_view value) {
    Json profile = FixtureProfile("midgame");
    profile.Erase(key);
    return fmt::format(R"({{"{}":{},{})", key, value, profile.Dump().substr(1));
}

/// The fixture "midgame"'s pieces of equipment, with one changed.
std::string PiecesWith(size_t index, std::string_view piece) {
    Json pieces = FixtureProfile("midgame")["eqi"];
    std::vector<std::string> texts;
    for (const Json& item : pieces.Items()) texts.push_back(item.Dump());
    texts.at(index) = piece;
    return fmt::format("[{}]", fmt::join(texts, ","));
}

/// The same without that piece.
std::string PiecesWithout(size_t index) {
    Json pieces = FixtureProfile("midgame")["eqi"];
    pieces.Items().erase(pieces.Items().begin() + static_cast<std::ptrdiff_t>(index));
    return pieces.Dump();
}

TEST_F(Loading, AFieldThatCannotBeReadStartsAnewAndEveryOtherIsKept) {
    struct Case {
        std::string key, value;
        /// What the field is then saved as; empty when it starts anew, as if it were absent.
        std::string kept;
    };
    const std::string mail = R"({"m_Id": 1, "title": "Welcome", "rewardPackage": [{"it": 0, "am": 500}]})";
    const Case cases[] = {
        {"cc", R"("1340")"},
        {"lv", "[16]"},
        {"eqi", "{}"},
        {"ET", R"({"ltc": "soon"})"},
        {"fbnm", "\"J\xFCrgen\""},
        {"STL", "[\"starter\xC0\xAFpack\"]"},
        {"mls", "[{\"title\": \"\xED\xA0\x80\"}]"},
        // In a list of records, only the record that cannot be read is lost.
        {"eqi", PiecesWith(4, R"({"id": 5, "dvt": 0, "did": 51, "lv": "1", "rk": 1})"), PiecesWithout(4)},
        {"mls", fmt::format("[{},{{\"m_Id\": 2, \"title\": \"J\xFCrgen\"}}]", mail), fmt::format("[{}]", mail)},
        // A key that no field has, though it reads like an item of one, costs that list nothing.
        {"eqi[4]", "\"J\xFCrgen\""},
        // What the reader cannot take as it stands: a record of the wrong kind, a number beyond any range, a lone
        // surrogate and a value nested far too deeply.
        {"ET", "[]"},
        {"cc", "1e400"},
        {"fbnm", R"("\ud800")"},
        {"tut", std::string(100'000, '[') + std::string(100'000, ']')},
        {"eqi", PiecesWith(4, R"({"id": 5, "dvt": 0, "did": 51, "lv": 1e400, "rk": 1})"), PiecesWithout(4)},
        // Of two pieces with one inventory id, the later cannot be right.
        {"eqi", PiecesWith(4, R"({"id": 1, "dvt": 0, "did": 55, "lv": 3, "rk": 1})"), PiecesWithout(4)},
    };
    for (const auto& [key, value, kept] : cases) {
        SCOPED_TRACE(key + ": " + value);
        // What the profile would be with the field absent, which is how a new profile starts it.
        Reinstall();
        Json withoutField = FixtureProfile("midgame");
        withoutField.Erase(key);
        if (!kept.empty()) withoutField.Set(key, Json::Parse(kept));
        SeedProfile(*m_Game, withoutField);
        Play();
        const std::string expected = Saved().Dump();

        Reinstall();
        const std::string text = MidgameWith(key, value);
        m_Game->SeedStore([&](Store& store) { store.SetString("SuperFetch", text); });
        const LogCapture errors(LogLevel::ERROR);
        Play();
        EXPECT_EQ(Saved().Dump(), expected);
        EXPECT_THAT(errors.lines, Contains(HasSubstr('"' + key + '"')));
        EXPECT_EQ(Stored().GetString("SuperFetch.damaged.1"), text);

        Restart();
        EXPECT_FALSE(Stored().Has("SuperFetch.damaged.2"));
    }
}

/// The fixture "midgame" with so many pieces, the spare ones copied over and over with ids of their own.
std::string MidgameWithPieces(int count) {
    Json profile = FixtureProfile("midgame");
    std::vector<Json>& pieces = profile.Slot("eqi").Items();
    const Json spare = pieces.back();
    for (int id = 1000; std::ssize(pieces) < count; ++id) pieces.emplace_back(spare).Set("id", id);
    return profile.Dump();
}

/// Far more than the boot screen takes to hand over to the managers.
constexpr int MOST_BOOT_FRAMES = 60;

/// The managers' scene is there and every manager of it made: the profile is loaded.
bool AreManagersMade() {
    return ProfileManager::HasInstance() && !Engine::Get<Scenes>().IsWaking();
}

TEST_F(Loading, TheSavedProfileIsParsedBehindTheBootScreenBeforeTheManagersAreMade) {
    const std::string text = MidgameWithPieces(2000);
    m_Game->SeedStore([&](Store& store) { store.SetString("SuperFetch", text); });
    m_Game->Start();
    bool isParsedWhileBooting = false;
    for (int frames = 0; Engine::Get<Scenes>().ActiveName() != SceneName::INIT; ++frames) {
        ASSERT_LT(frames, MOST_BOOT_FRAMES) << "the managers never came";
        isParsedWhileBooting |= Engine::Get<ProfileReadAhead>().IsReading();
        m_Game->Step();
    }
    EXPECT_TRUE(isParsedWhileBooting) << "the saved text was parsed in the frame that made the managers";
    EXPECT_FALSE(Engine::Get<ProfileReadAhead>().IsReading());
    m_Game->WaitUntil(AreManagersMade, "the managers", 1);
    EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), SceneName::INIT);
    EXPECT_EQ(Profile()->eqi.size(), 2000u);
    // What was read ahead is handed over once, not kept for the rest of the run.
    EXPECT_FALSE(Engine::Get<ProfileReadAhead>().Take(text));
}

// A game closed while its managers are made leaves the saved profile as it was, and the next start loads it whole.
TEST_F(Loading, AGameClosedWhileItsManagersAreMadeStartsAsBeforeNextTime) {
    const std::string text = MidgameWithPieces(2000);
    m_Game->SeedStore([&](Store& store) { store.SetString("SuperFetch", text); });
    for (int frames = 1;; ++frames) {
        SCOPED_TRACE(frames);
        std::string saved;
        m_Game->SeedStore([&](Store& store) { saved = store.GetString("SuperFetch"); });
        m_Game->Start();
        m_Game->WaitUntil([] { return Engine::Get<Scenes>().IsWaking(); }, "the managers", 1);
        // Closed in the frames of the tables', and then of the profile's, making.
        m_Game->Step(frames);
        const bool isProfileMade = ProfileManager::HasInstance() && !ProfileManager::Instance()->IsBeingMade();
        m_Game->Quit();
        if (!isProfileMade) {
            m_Game->SeedStore([&](Store& store) { EXPECT_TRUE(store.GetString("SuperFetch") == saved); });
        }
        m_Game->Start();
        m_Game->WaitUntil(AreManagersMade, "the managers", 1);
        EXPECT_EQ(Profile()->eqi.size(), 2000u);
        m_Game->Quit();
        if (isProfileMade) break;
    }
}

// The managers' scene straight away reads the text in the frame that makes them; from the boot screen, it was parsed
// before. Whole or damaged, the text comes out the same: the profile saved at the load, what is logged and fired, and
// the damaged text kept.
TEST_F(Loading, ASavedProfileReadBehindTheBootScreenComesOutAsOneReadInTheFrame) {
    struct Case {
        std::string name, text;
    };
    const Case cases[] = {
        {"many pieces", MidgameWithPieces(500)},
        {"pieces that are no list", MidgameWith("eqi", "{}")},
        {"a piece that cannot be read", MidgameWith("eqi", PiecesWith(4, R"({"id": 5, "dvt": 0, "lv": "1"})"))},
        {"a piece that had to be mended", MidgameWith("eqi", PiecesWith(4, R"({"id": 5, "dvt": 0, "lv": 1e400})"))},
        {"two lists of pieces", MidgameWith("eqi", fmt::format("{},\"eqi\":{}", PiecesWithout(4), PiecesWith(0, "7")))},
        {"two pieces with one id", MidgameWith("eqi", PiecesWith(4, R"({"id": 1, "dvt": 0, "did": 55, "lv": 3})"))},
        {"no object", "[]"},
        {"no JSON", "{\"lv\": "},
    };
    const auto startUp = [&](const std::string& text, bool isFromTheBootScreen) {
        Reinstall();
        m_Game->SeedStore([&](Store& store) { store.SetString("SuperFetch", text); });
        const Heard heard({Event::UPDATE_VIP_BENEFITS, Event::UPDATE_VIP_STATUS, Event::UPDATE_VIP_SHOP_STATUS,
                           Event::UPDATE_CHARACTER_PROFILE});
        const LogCapture errors(LogLevel::ERROR);
        if (isFromTheBootScreen) {
            m_Game->Start();
            m_Game->WaitUntil(AreManagersMade, "the managers", 1);
        } else {
            Start();
        }
        // The load's own save is kept a frame or so later.
        m_Game->Step(3);
        return std::tuple(Stored().GetString("SuperFetch"), Stored().GetString("SuperFetch.damaged.1"), heard.events,
                          errors.lines);
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(startUp(text, true), startUp(text, false));
    }
}

/// The pieces as the screens find them: each kind's list and each hero's by inventory id, and each piece's class and
/// what its row of the tables gives it.
std::string TypedLists(const PlayerProfile& profile) {
    const auto ids = [](const auto& pieces) {
        std::vector<int> listed;
        for (const auto& piece : pieces) listed.push_back(piece->id);
        return fmt::format("{}", listed);
    };
    std::string lists =
        fmt::format("weapons {}, helmets {}, armours {}, wings {}", ids(profile.GetAllWeapons()),
                    ids(profile.GetAllHelmets()), ids(profile.GetAllArmors()), ids(profile.GetAllWings()));
    for (const CharacterType hero :
         {CharacterType::LARZ, CharacterType::HANK, CharacterType::FENRIR, CharacterType::ADA}) {
        const CharacterEquipmentGroup* group = profile.GetCharacterEquipmentGroup(static_cast<int>(hero));
        lists += fmt::format("; hero {}: {} {} {}", static_cast<int>(hero), ids(group->weaponDatas),
                             ids(group->helmetDatas), ids(group->armorDatas));
    }
    for (const auto& piece : profile.eqi) {
        const EquipmentItemData& held = *piece;
        lists += fmt::format("; piece {} is {} of hero {}, rarity {}", piece->id, typeid(held).name(),
                             held.GetCharacterID(), static_cast<int>(held.GetRarity()));
    }
    return lists;
}

TEST_F(Loading, PiecesReadBehindTheBootScreenFillTheTypedListsAsTheServersCopyDoes) {
    Json saved = FixtureProfile("midgame");
    // A helmet without a row stays a plain piece, a drone is never typed, and a weapon that cannot be owned is dropped,
    // as are a weapon and a wing without a row.
    for (const char* odd : {R"({"id": 20, "dvt": 1, "did": 999, "lv": 1, "rk": 1})",
                            R"({"id": 21, "dvt": 4, "did": 1, "lv": 1, "rk": 1})",
                            R"({"id": 22, "dvt": 0, "did": 1001, "lv": 1, "rk": 1})",
                            R"({"id": 23, "dvt": 0, "did": 999, "lv": 1, "rk": 1})",
                            R"({"id": 24, "dvt": 3, "did": 999, "lv": 1, "rk": 1})"}) {
        saved.Slot("eqi").Push(Json::Parse(odd));
    }
    const std::string text = saved.Dump();
    Reinstall();
    m_Game->SeedStore([&](Store& store) { store.SetString("SuperFetch", text); });
    m_Game->Start();
    m_Game->WaitUntil(AreManagersMade, "the managers", 1);
    const std::string readAhead = TypedLists(*Profile());

    ASSERT_TRUE(ProfileManager::Instance()->LoadDataToPlayerProfile(text));
    EXPECT_EQ(readAhead, TypedLists(*Profile()));
    EXPECT_THAT(readAhead, HasSubstr("piece 20 is"));
    for (const char* dropped : {"piece 22 is", "piece 23 is", "piece 24 is"}) {
        EXPECT_THAT(readAhead, Not(HasSubstr(dropped)));
    }
}

}  // namespace
}  // namespace qv
