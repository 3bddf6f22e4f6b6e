#include <filesystem>

#include "engine/platform/Files.h"
#include "profile/ProfileTest.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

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

TEST_F(Loading, ABrokenOrShortTableLeavesTheStoreByteForByte) {
    // The fixture's hero at level 13, whom the short table cannot complete.
    Json saved = FixtureProfile("midgame");
    saved.Slot("ucpd").Items().at(0).Set("lv", 13);
    SeedProfile(*m_Game, saved);
    m_Game->Start();
    m_Game->WaitForScene("StartMenu");
    m_Game->Quit();
    const std::string store = m_Game->Folder() + "/store.sqlite";
    const std::string before = Files::Read(store).value();

    const TemporaryFolder overlay;
    std::filesystem::create_directories(overlay / "tables");
    struct Case {
        std::string table, text, reason;
    };
    const Case cases[] = {
        {"WeaponPrice", R"({"ID": 1})", R"(table "WeaponPrice": expected an array of rows)"},
        {"Experience", ShortExperienceTable(), "there is no experience row for level 14"},
    };
    for (const auto& [table, text, reason] : cases) {
        SCOPED_TRACE(table);
        const std::string file = overlay / ("tables/" + table + ".json");
        Files::Replace(file, text);
        Harness game({.dataFolder = m_Game->Folder(), .engine = {{Assets::ShareFolder() / "assets", overlay.Path()}}});
        ExpectedFaults faults;
        game.Start();
        EXPECT_THAT([&] { game.Wait(Harness::PATIENCE); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        game.Quit();
        EXPECT_TRUE(Files::Read(store) == before);
        std::filesystem::remove(file);
    }

    m_Game->Start();
    m_Game->WaitForScene("StartMenu");
    EXPECT_EQ(Profile()->GetCharacterProfile(CharacterType::LARZ)->lv, 13);
    EXPECT_FALSE(Stored().Has("SuperFetch.damaged.1"));
}

}  // namespace
}  // namespace qv
