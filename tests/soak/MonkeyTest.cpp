#include "drive/Monkey.h"

#include <gtest/gtest.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/scene/Scenes.h"
#include "match/IngameManager.h"
#include "meta/online/SynchronizeManager.h"
#include "meta/online/server/ServerConnector.h"
#include "profile/ProfileManager.h"
#include "profile/match/MatchData.h"
#include "services/account/Account.h"
#include "services/account/Credentials.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int ACTIONS = 1200;

class MonkeyOn : public testing::TestWithParam<std::string> {};

// quorvane-soak runs the same for as long as is wanted.
TEST_P(MonkeyOn, BreaksNothing) {
    Harness game;
    if (GetParam() == "signedin") {
        // Each start backs the profile up and takes the server's copy in its place.
        const std::string token(64, 'c');
        game.WriteFile("account.json", fmt::format(R"({{"name": "Ilse Marr", "token": "{}"}})", token));
        SeedFixtureProfile(game, "midgame", fmt::format(R"({{"fbid": "{}"}})", Credentials::AccountId(token)));
    } else if (GetParam() != "newcomer") {
        SeedFixtureProfile(game, GetParam());
    }
    game.Start();
    Monkey monkey(game, 1);
    for (int action = 0; action < ACTIONS && !HasFailure(); ++action) monkey.Act();
    if (GetParam() == "signedin") EXPECT_GT(game.CountLogged("have data on server, use server"), 0);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOn, testing::Values("newcomer", "midgame", "veteran", "signedin"),
                         [](const auto& info) { return info.param; });

// A match that cannot be paused, or whose record the profile does not hold, is one that no way of the game may lead to.
TEST(Monkey, NoticesAMatchThatCannotBePausedOrIsNotRecorded) {
    Harness game;
    SeedFixtureProfile(game, "midgame");
    game.Start();
    StartBattle(game, {.number = 1});
    Monkey monkey(game, 1);
    EXPECT_NO_THROW(monkey.Check());

    const Ref<Node> pause = game.WaitFor("PanelIngame.m_ButtonPause").node;
    pause->SetActive(false);
    EXPECT_THROW(monkey.Check(), std::runtime_error);
    pause->SetActive(true);

    const Ref<IngameManager> match = IngameManager::Instance();
    match->m_MatchData = std::make_shared<MatchData>(*match->m_MatchData);
    EXPECT_THROW(monkey.Check(), std::runtime_error);
}

void PutOnServer(Harness& game, const std::string& text) {
    bool isDone = false;
    const Ref<SynchronizeManager> server = SynchronizeManager::Instance();
    server->connector->Request(
        SynchronizeManager::PushCallback(server, [&isDone](const auto&) { isDone = true; }),
        TamselClient::PushPlayerProfileRequest<UserDataObject>{.data = {Engine::Get<Account>().UserId(), text}});
    game.WaitUntil([&isDone] { return isDone; });
}

void LookUp(Harness& game, const std::string& outcome) {
    game.TakeLog();
    ProfileManager::Instance()->SynchronizeUserData();
    game.WaitForLog(outcome);
}

// A copy of the server is taken through the start-up road; a scene that arrives in its place was made ready for the
// profile that the copy replaced. A copy that cannot be read is refused, and the player goes on where they were.
TEST(Monkey, NoticesACopyThatSkipsTheStartUpRoadButNotOneThatWasRefused) {
    Harness game;
    game.WriteFile("account.json", fmt::format(R"({{"name": "Ilse Marr", "token": "{}"}})", std::string(64, 'd')));
    SeedFixtureProfile(game, "midgame");
    game.Start();
    game.WaitForLog("Cloud Null");
    GoToMainMenu(game);
    Monkey monkey(game, 1);
    monkey.Check();
    const auto device = ProfileManager::MyProfile();

    PutOnServer(game, R"({"lv": 2, "eqi": [{"id)");
    LookUp(game, "The profile cannot be read");
    GameManager::Instance()->ChangeToMainMenu();
    WaitUntilSettled(game);
    ASSERT_EQ(ProfileManager::MyProfile(), device);
    EXPECT_NO_THROW(monkey.Check());

    // The copy asks for the start-up scene on the frame of its answer; a scene asked for after it takes its place.
    PutOnServer(game, fmt::format(R"({{"lv": {}}})", device->lv));
    LookUp(game, "have data on server, use server");
    ASSERT_NE(ProfileManager::MyProfile(), device);
    Engine::Get<Scenes>().Load("MainMenu");
    game.Step();
    EXPECT_THROW(monkey.Check(), std::runtime_error);
    EXPECT_NO_THROW(monkey.Check());
}

// A copy that takes the profile's place unasked must not take passed levels with it; the player's own choice of a new
// account may.
TEST(Monkey, NoticesPassedLevelsLostToAProfileThatThePlayerDidNotChoose) {
    Harness game;
    SeedFixtureProfile(game, "midgame");
    game.Start();
    GoToMainMenu(game);
    Monkey monkey(game, 1);
    monkey.Check();
    const int passed = ProfileManager::MyProfile()->lv;
    ASSERT_GT(passed, 1);

    ASSERT_TRUE(ProfileManager::Instance()->LoadDataToPlayerProfile(R"({"lv": 1})"));
    EXPECT_THROW(monkey.Check(), std::runtime_error);

    ASSERT_TRUE(ProfileManager::Instance()->LoadDataToPlayerProfile(fmt::format(R"({{"lv": {}}})", passed)));
    EXPECT_NO_THROW(monkey.Check());
    ProfileManager::Instance()->ConfirmNewAccount();
    EXPECT_NO_THROW(monkey.Check());
    EXPECT_EQ(ProfileManager::MyProfile()->lv, 0);
}

}  // namespace
}  // namespace qv
