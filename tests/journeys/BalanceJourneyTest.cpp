#include <gmock/gmock.h>

#include "balance/NewPlayer.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

/// How long a hero who stands still may last, in virtual seconds.
constexpr double STANDING_SECONDS = 300;

// The long runs over five seeds are `quorvane-balance` (docs/balance.md); these are one seed of each.
TEST(Balance, ANewPlayerWinsTheFirstThreeLevelsAtTheFirstTry) {
    Harness game({.engine = {.seed = 1}});
    game.Start();
    const std::vector<MatchRecord> matches = NewPlayer(game, {.lastLevel = 3}).PlayCampaign();
    ASSERT_EQ(matches.size(), 3u);
    for (const MatchRecord& match : matches) {
        EXPECT_TRUE(match.isWon) << "level " << match.level;
        EXPECT_EQ(match.level, &match - matches.data() + 1);
    }
    EXPECT_GT(matches.back().gold + BigNumber(matches.back().gems), BigNumber(0)) << "it has earned something";
}

TEST(Balance, AHeroWhoStandsStillFallsInLevelFive) {
    Harness game({.engine = {.seed = 1}});
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {.number = 5});
    game.WaitUntil([] { return IsOnTop(UIID::POPUP_REVIVE) || IsOnTop(UIID::POPUP_LOSE_LEVEL); }, "the fall",
                   STANDING_SECONDS);
    EXPECT_EQ(IngameManager::Instance()->m_CurrentStageID, 0);
}

// Without upgrades the hero grows only by its own level, and a boss of the first half stops it long before 15.
TEST(Balance, APlayerWhoSpendsNothingDoesNotPassLevelFifteen) {
    Harness game({.engine = {.seed = 1}});
    game.Start();
    const std::vector<MatchRecord> matches =
        NewPlayer(game, {.isSpending = false, .lastLevel = 15, .mostMatches = 20}).PlayCampaign();
    const CampaignSummary summary = Summarise(matches, 15);
    EXPECT_EQ(summary.matches, 20);
    EXPECT_LT(summary.highestLevelPassed, 15);
    EXPECT_EQ(summary.firstTryWinsOfFirstThree, 3);
}

TEST(Balance, TheSummaryCountsTriesLossesAndTheFirstPass) {
    const auto match = [](int level, bool isWon) { return MatchRecord{.level = level, .isWon = isWon}; };
    const std::vector<MatchRecord> matches = {match(1, true), match(2, false), match(2, true), match(3, true),
                                              match(3, true)};
    const CampaignSummary summary = Summarise(matches, 3);
    EXPECT_EQ(summary.matches, 5);
    EXPECT_EQ(summary.losses, 1);
    EXPECT_EQ(summary.matchesToPass, 4);
    EXPECT_EQ(summary.firstTryWinsOfFirstThree, 2);
    EXPECT_EQ(summary.highestLevelPassed, 3);
    EXPECT_EQ(Summarise(matches, 4).matchesToPass, 0);
}

}  // namespace
}  // namespace qv
