/*
 * Runs a whole game for each of four services and looks at what it leaves behind: fetched values,
 * analytics lines, the notification schedule and the country code. Remote values, notifications
 * and the country are worked out at a start, so those tests change a file, the profile or an
 * answer and then restart the game.
 */
#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "meta/online/AnalysticManager.h"
#include "meta/online/FirebaseManager.h"
#include "meta/online/FlagManager.h"
#include "profile/ProfileManager.h"
#include "support/FakeServer.h"

namespace qv {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(RemoteValues, LieOverTheDefaultsUnlessTheirFileIsBad) {
    Harness game;
    game.WriteFile("remote-config.json", R"({"hp_point": 150})");
    game.Start();
    game.WaitForLog("Fetch Remote Success");
    EXPECT_EQ(FirebaseManager::Instance()->GetConfigValue("hp_point"), 150);
    EXPECT_EQ(FirebaseManager::Instance()->GetConfigValue("hp_point1"), 100);

    // One value of the wrong type voids the whole file: hp_point, itself a valid 150, goes back to
    // its default of 100.
    game.WriteFile("remote-config.json", R"({"hp_point": 150, "test": "many"})");
    game.TakeLog();
    game.Restart();
    game.WaitForLog("Fetch failed for unknown reason");
    EXPECT_EQ(FirebaseManager::Instance()->GetConfigValue("hp_point"), 100);
    EXPECT_EQ(game.CountLogged("Fetch Remote Success"), 0);
}

TEST(Analytics, DropsEventsUntilReadyAndThenAppendsALineForEach) {
    Harness game;
    game.Start("InitScene");
    // Logged before the services are ready, so it is lost rather than queued, and play_endless
    // must not turn up later.
    AnalysticManager::Instance()->LogPlayEndless();
    game.WaitForLog("Fetch Remote Success");
    ProfileManager::MyProfile()->lv = 6;
    AnalysticManager::Instance()->LogLoseLevel(7, 2);
    AnalysticManager::Instance()->LogEnhanceItem(3, EquipmentType::WING, Rarity::EPIC, 2);
    AnalysticManager::Instance()->LogUnlockPet(4);

    const std::string events = game.ReadFile("analytics.jsonl");
    EXPECT_THAT(events, Not(HasSubstr("play_endless")));
    EXPECT_THAT(events,
                EndsWith(R"({"name":"lose_level","params":{"level":7,"stage":2,"passLevel":6,"day":1,"tryTime":0}}
{"name":"enhance_item","params":{"itemID":3,"rank":2,"type":"WING","rarity":"EPIC"}}
{"name":"pet_unlock_4","params":{}}
)"));
}

TEST(Notifications, AreScheduledAnewAtEachStartAndCancelledWhenTheyFallDueInTheGame) {
    Harness game;
    // Matches the start of a channel's name, so an empty text counts the whole schedule.
    const auto countOn = [&game](const std::string& channel) {
        const Json schedule = Json::Parse(game.ReadFile("notifications.json"));
        return std::ranges::count_if(schedule["scheduled"].Items(),
                                     [&](const Json& each) { return each["channel"].AsString().starts_with(channel); });
    };
    game.Start();
    game.WaitForLog("End schedule");
    EXPECT_EQ(countOn("energy"), 0);
    ProfileManager::MyProfile()->ConsumeEnergy(30);
    // The spent energy has to be saved before the restart, as the new schedule is drawn up from
    // the loaded profile.
    ProfileManager::Instance()->SaveData(false);

    game.TakeLog();
    game.Restart();
    game.WaitForLog("End schedule");
    EXPECT_EQ(countOn("day-"), 10);
    EXPECT_EQ(countOn("energy"), 1);

    game.Skip(DateTime::SECONDS_PER_DAY + 1);
    game.Step();
    // At least eleven were scheduled before the day passed, ten daily ones and the energy one, so
    // two or more have been taken off.
    EXPECT_EQ(countOn(""), 9);
}

TEST(Country, IsAskedForUntilItIsKnown) {
    struct Case {
        const char* answer;
        int status;
        const char* code;
    };
    FakeServer lookup;
    Harness game;
    game.WriteFile("settings.json", Json::MakeObject({{"country", lookup.Address() + "/json"}}).Dump());
    for (const auto& [answer, status, code] : {Case{"busy", 503, "unknown"},
                                               {"{}", 200, "unknown"},
                                               {R"({"ip": "192.0.2.1", "country": "VN"})", 200, "vn"},
                                               {R"({"country": "DE"})", 200, "vn"}}) {
        lookup.AnswerWith(answer, status);
        game.Restart();
        game.WaitForScene("StartMenu");
        // A failed lookup makes the manager ready as well, with "unknown" as the code.
        game.WaitUntil([] { return FlagManager::Instance()->GetIsReady(); });
        EXPECT_EQ(FlagManager::Instance()->GetMyCountryCode(), code) << answer;
    }
    // Four starts but three requests: the third answer gave "VN", kept as "vn", so the fourth
    // start does not ask and "DE" is not seen.
    EXPECT_EQ(lookup.Requests("GET").size(), 3u);
    EXPECT_EQ(FlagManager::Instance()->GetMyContryName(), "Vietnam");
    EXPECT_EQ(FlagManager::Instance()->GetMyContryFlag(), "flag-vn");
    EXPECT_EQ(FlagManager::Instance()->GetCountryFlag("zz"), "");
}

}  // namespace
}  // namespace qv
