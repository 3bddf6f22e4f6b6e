#include "drive/Monkey.h"

#include <gtest/gtest.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "profile/match/MatchData.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr int ACTIONS = 1200;

class MonkeyOn : public testing::TestWithParam<std::string> {};

// quorvane-soak runs the same for as long as is wanted.
TEST_P(MonkeyOn, BreaksNothing) {
    Harness game;
    if (GetParam() != "newcomer") SeedFixtureProfile(game, GetParam());
    game.Start();
    Monkey monkey(game, 1);
    for (int action = 0; action < ACTIONS && !HasFailure(); ++action) monkey.Act();
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOn, testing::Values("newcomer", "midgame", "veteran"),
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

}  // namespace
}  // namespace qv
