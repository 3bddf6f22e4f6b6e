/*
 * Plays matches to an outcome and compares gold, progress, the match record and room counts with
 * what should follow. The fixture's tests go through Play, which starts the game if needed, lets
 * it settle, stores the progress and begins the match; the static helpers then look up the current
 * profile, match and record anew at each call. The level variant tests put a remote value in a
 * file and wait for its fetch before they begin or resume a match. The resume tests edit the
 * record first and then enter battle through the shell, so that the match is rebuilt from it.
 */
#include "combat/heroes/Character.h"
#include "data/GameData.h"
#include "drive/Battles.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "profile/match/MatchData.h"
#include "support/ArenaMatch.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

class Outcome : public testing::Test {
protected:
    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    static Ref<IngameManager> Match() { return ArenaMatch::Match(); }
    static MatchData& Record() { return *Match()->GetMatchData(); }

    /// A match of the level on a profile that has passed `passed` levels.
    void Play(int level, int passed, LevelDifficulty difficulty = LevelDifficulty::NORMAL) {
        // Only the first call in a test starts the game. The later rows of a table run in the same
        // game.
        if (!m_Game.IsRunning()) m_Game.Start();
        WaitUntilSettled(m_Game);
        // Stored before Begin, so that the match already starts on this progress.
        Profile()->lv = passed;
        m_Game.Begin({.level = level, .difficulty = difficulty});
    }

    static bool IsOnTop(UIID id) {
        // With no popup open the pointer is empty, and the answer is false for any id.
        const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
        return top && top->ID() == id;
    }

    ArenaMatch m_Game;
};

TEST_F(Outcome, AWinPaysAndCreditsTheLevelPlayedNotTheOneSelected) {
    using enum LevelDifficulty;
    struct Case {
        int passed, selected, level;
        LevelDifficulty difficulty;
        bool hadStar;
        // goldTimes multiplies the table's gold for the level. The other four are totals after the
        // win, not gains.
        int goldTimes, energy, passedAfter, starsAfter, selectedAfter;
    };
    // The first row passes level 5 on HARD: four times the table gold, 20 energy, one star, and
    // the selection moves from 5 to 6. The last row plays level 5 with 9 passed: progress stays at
    // 9 and the selection at 10, yet it pays six times and ends with three stars.
    const Case cases[] = {
        {4, 5, 5, HARD, false, 4, 20, 5, 1, 6},
        {0, 1, 1, NORMAL, false, 2, 0, 1, 1, 2},
        // A replay of an earlier level passes no level beyond it.
        {5, 6, 1, NORMAL, true, 1, 0, 5, 1, 6},
        // A better difficulty counts like a first pass.
        {9, 10, 5, CRAZY, true, 6, 20, 9, 3, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        Play(test.level, test.passed, test.difficulty);
        const auto profile = Profile();
        // Set after Begin, so that it can differ from the level played, as in the last two rows: 6
        // against 1 and 10 against 5.
        profile->slv = test.selected;
        // Spends all the energy, so that the amount read after the win is exactly what the win
        // gave.
        profile->ConsumeEnergy(profile->GetCurrentEnergy());
        if (test.hadStar) profile->IncreaseStarByLevel(test.level, NORMAL);
        const BigNumber gold = profile->GetGold();

        Match()->WinLevel();
        const BigNumber tableGold = GameData::Instance()->GetPassedLevelGold(test.level);
        // The table's gold is rounded before it is multiplied: 10.4 at four times is expected as
        // 40, not 42.
        EXPECT_EQ(RoundToInt((profile->GetGold() - gold).ToDouble()),
                  RoundToInt(tableGold.ToDouble()) * test.goldTimes);
        EXPECT_EQ(profile->GetCurrentEnergy(), test.energy);
        EXPECT_EQ(profile->lv, test.passedAfter);
        EXPECT_EQ(profile->GetStarByLevel(test.level), test.starsAfter);
        EXPECT_EQ(profile->slv, test.selectedAfter);
    }
}

TEST_F(Outcome, TheEndComesOnceAndAClosedGateLeadsNowhere) {
    Play(1, 3);
    // The first room has not been cleared, so this call must neither change the room nor end the
    // match.
    Match()->PassRoom();
    EXPECT_EQ(Match()->GetCurrentRoomID(), 1);
    EXPECT_FALSE(Match()->IsEndGame);

    Match()->WinLevel();
    // Read after the first win, so that its pay is left out and any gold from the four calls below
    // would show.
    const BigNumber gold = Profile()->GetGold();
    Match()->WinLevel();
    Match()->PendingLose();
    Match()->LoseLevel();
    Match()->Revive();
    EXPECT_EQ(Profile()->GetGold(), gold);
    EXPECT_EQ(Profile()->lv, 3);
    EXPECT_TRUE(Match()->IsEndGame);
    EXPECT_TRUE(IsOnTop(UIID::POPUP_WIN_LEVEL));
}

TEST_F(Outcome, AReviveLeavesAMatchToResumeUnlessItsLastRoomWasCleared) {
    Play(1, 0);
    // A share of zero must be stored as 1, or the match would resume with a dead hero.
    Match()->SaveCharacterHPPercent(0);
    EXPECT_EQ(Record().hp, 1) << "a living hero";

    // The record is closed as soon as the loss is pending, before any choice is made. Revive has
    // to open it again.
    Match()->PendingLose();
    EXPECT_TRUE(Record().IsDone());
    Match()->Revive();
    EXPECT_FALSE(Record().IsDone());
    EXPECT_GE(Record().hp, 1);
    EXPECT_EQ(Record().rv, 1);
    EXPECT_FALSE(ArenaMatch::Hero()->IsDead());

    // Before the first level is passed, every death offers a revive.
    Match()->m_CurrentStageID = Match()->GetTotalRoom() - 1;
    // Stages count from 0, so the line above moves to the last room. Clearing it finishes the
    // record, and this time Revive must leave it finished.
    Match()->ClearRoom();
    Match()->PendingLose();
    EXPECT_TRUE(IsOnTop(UIID::POPUP_REVIVE));
    Match()->Revive();
    EXPECT_TRUE(Record().IsDone());
    EXPECT_FALSE(Match()->IsEndGame);
}

TEST(LevelVariants, TheRemoteValueChoosesShortLevelsWhereThereAreAny) {
    ArenaMatch game;
    game.WriteFile("remote-config.json", R"({"level_length": 1})");
    game.Start();
    // A match picks its rooms when it begins, so the value has to be there before Begin.
    game.WaitForLog("Fetch Remote Success");
    for (const auto [level, rooms] : {std::pair{1, 1}, {5, 2}}) {
        game.Begin({.level = level});
        EXPECT_EQ(ArenaMatch::Match()->GetTotalRoom(), rooms) << level;
    }
}

TEST(LevelVariants, AResumedMatchKeepsTheRoomsItWasStartedIn) {
    ArenaMatch game;
    game.Begin({.level = 1});
    // The test needs the long version of level 1; with one room from the start, the checks below
    // would prove nothing.
    ASSERT_EQ(ArenaMatch::Match()->GetTotalRoom(), 2);
    // Stage 1 is the second room, which the one-room version does not have. A resume that went by
    // the new value would point past its end.
    ProfileManager::MyProfile()->GetMatchData()->SetStage(1);
    // The short value arrives in the next run, before the match is resumed.
    game.WriteFile("remote-config.json", R"({"level_length": 1})");
    game.Restart();
    game.WaitForLog("Fetch Remote Success");
    WaitUntilSettled(game);
    // Entering battle this way picks up the unfinished match, whereas Begin, used at the end,
    // starts a new one.
    GameManager::Instance()->ChangeToBattle(GameMode::CAMPAIGN);
    WaitUntilSettled(game);

    const auto match = ArenaMatch::Match();
    EXPECT_EQ(match->GetCurrentLevel(), 1);
    EXPECT_EQ(match->m_CurrentStageID, 1);
    EXPECT_EQ(match->GetTotalRoom(), 2);
    EXPECT_TRUE(match->m_CurrentRoom);
    EXPECT_TRUE(ProfileManager::MyProfile()->IsInPreviousMatch());

    // A new match goes by the value it finds.
    game.Begin({.level = 1});
    EXPECT_EQ(ArenaMatch::Match()->GetTotalRoom(), 1);
}

TEST(EndlessOutcome, AResumedRunKeepsItsGearsCounterWorldAndDifficulty) {
    Harness game;
    game.Start();
    StartBattle(game, {.mode = GameMode::ENDLESS, .endlessDifficulty = EndlessDifficulty::HEROIC});
    const auto record = ProfileManager::MyProfile()->GetMatchData();
    record->gs = {1, 10, 4};
    record->w = 3;
    record->ste = 9;
    // As after the game was closed and started again.
    const auto shell = GameManager::Instance();
    // Differs from the run's difficulty, so that HEROIC at the end can only have come from the
    // resumed run.
    shell->SetEndlessDifType(EndlessDifficulty::NORMAL);
    shell->ChangeToBattle(GameMode::ENDLESS);
    WaitUntilSettled(game);

    const auto match = IngameManager::Instance();
    EXPECT_EQ(match->CurrentCharacter()->m_GearItems, record->gs);
    EXPECT_EQ(match->m_EndlessWorld, 3);
    EXPECT_EQ(match->GetCurrentEndlessStage(), 9);
    EXPECT_EQ(match->m_CurrentStageID, 0) << "the world starts again at its first wave";
    EXPECT_EQ(shell->GetEndlessDifType(), EndlessDifficulty::HEROIC);
}

}  // namespace
}  // namespace qv
