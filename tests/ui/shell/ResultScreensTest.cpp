/*
 * Plays matches through to their end and checks the screens around it: win, defeat, revive, the
 * bonus on the way home and the pause. A match is ended by calling WinLevel, LoseLevel or
 * PendingLose on the match object, not by fighting; the test then reads widgets by name and taps
 * them as a player would. In the fixture, Play has to come first, since it starts the game and
 * sets the progress on which a first win or a repeat depends. The tests outside the fixture cover
 * other game modes on a seeded profile.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "drive/Battles.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "support/ArenaMatch.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/results/PopupEndgameReward.h"
#include "ui/shell/results/PopupLoseLevel.h"
#include "ui/shell/results/PopupRevive.h"
#include "ui/shell/results/PopupWinLevel.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Slightly more than the two seconds after which the win screen brings in its buttons.
constexpr double BUTTONS_SECONDS = 2.1;
/// Long enough to tell the match's own time from any fixed figure.
constexpr int PLAYED_SECONDS = 75;
/// A full countdown lasts 6.25 s.
constexpr double COUNTDOWN_SECONDS = 6.5;

/// The play time that the win screen has counted up to.
int ShownSeconds(Harness& game) {
    // "1:15" gives 1 * 60 + 15 = 75. A text of another shape fails the expectation, but the
    // function still returns what it could parse, at worst 0.
    const std::string shown = game.TextOf("PopupWinLevel.m_TextTime");
    int minutes = 0, seconds = 0;
    EXPECT_EQ(std::sscanf(shown.c_str(), "%d:%d", &minutes, &seconds), 2) << shown;
    return minutes * 60 + seconds;
}

class ResultScreens : public testing::Test {
protected:
    // Asks the manager on every call, so a call after a restart gets the profile that is current
    // then.
    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }

    // Gives typed access to a screen, so that a test can call handlers such as OnReplay or
    // OnWatchVideoSuccess without a tap.
    template <class Popup>
    static Ref<Popup> Screen(UIID id) {
        return GUIManager::Instance()->GetUICanvasByID<Popup>(id);
    }

    // False while no popup is open, which lets it serve as a polling condition before the first
    // one appears.
    static bool IsOnTop(UIID id) {
        const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
        return top && top->ID() == id;
    }

    /// A match of the level on a profile that has passed `passed` levels.
    void Play(int level, int passed = 0) {
        // Play may be called again within a test, as the loops over cases do. The game is started
        // by the first call only; later ones begin a new match in the running game.
        if (!m_Game.IsRunning()) m_Game.Start();
        // Progress is written once the start or the last scene change has settled, and before
        // Begin, so that the match begins with it.
        WaitUntilSettled(m_Game);
        Profile()->lv = passed;
        m_Game.Begin({.level = level});
    }

    // GoogleTest builds a new fixture for each test, so this game is shared only by the passes of
    // a loop inside one test.
    ArenaMatch m_Game;
};

// Play(1) leaves the passed count at 0, which makes this a first win. Setting wb to 0 takes the
// daily allowance away: the box must open all the same, and wb must not go below 0.
TEST_F(ResultScreens, AFirstWinCountsUpItsFiguresAndOpensItsBoxForFree) {
    Play(1);
    Profile()->wb = 0;
    m_Game.Wait(PLAYED_SECONDS);
    ArenaMatch::Match()->WinLevel();
    m_Game.WaitUntil([] { return IsOnTop(UIID::POPUP_WIN_LEVEL); }, "the win screen");
    EXPECT_EQ(m_Game.TextOf("PopupWinLevel.m_TextLevel"), "Level 1");
    // One second is enough for the figures to reach their final values and still short of the two
    // seconds for the buttons, so both can be checked at this point.
    m_Game.Wait(1);
    // The match's clock may gain a little on top of the wait, so both 1:15 and 1:16 pass.
    EXPECT_THAT(ShownSeconds(m_Game), AllOf(Ge(PLAYED_SECONDS), Le(PLAYED_SECONDS + 1))) << "the time of the match";
    EXPECT_EQ(m_Game.TextOf("PopupWinLevel.m_TextKillPer"), "100%");
    EXPECT_FALSE(m_Game.IsShown("PopupWinLevel.m_ButtonNext")) << "the buttons come after two seconds";

    // Even with no box left today, a first win has one, and the day's count is neither shown nor used.
    EXPECT_FALSE(m_Game.IsShown("PopupWinLevel.m_TextRemainningWinBox"));
    EXPECT_TRUE(m_Game.IsShown("WinBox/Free/Caption"));
    m_Game.Tap("PopupWinLevel.m_ButtonAdsWinBox");
    m_Game.Step();
    // The tap leaves the button disabled, so the same box cannot be opened again.
    EXPECT_FALSE(m_Game.WaitFor("PopupWinLevel.m_ButtonAdsWinBox").enabled);
    EXPECT_FALSE(m_Game.IsShown("PopupWinLevel.m_OpenPrompt"));
    EXPECT_EQ(Profile()->wb, 0);
}

// The record keeps the time and the earnings of a match that was quit, and the resumed match goes on from them.
TEST_F(ResultScreens, AResumedMatchShowsWhatItHadCollectedAndItsWinCountsTheWholeTime) {
    constexpr int SECONDS_AFTER_RESUMING = 20;
    Play(5, 4);
    ArenaMatch::Match()->AddInstageEarningItem(ItemType::GOLD, 250);
    ArenaMatch::Match()->AddInstageEarningItem(ItemType::FOOD, 7);
    m_Game.Wait(PLAYED_SECONDS);
    // The game goes down in mid-match, so the amounts and the time seen afterwards can only come
    // from what was saved.
    m_Game.Restart();
    m_Game.WaitForScene(SceneName::TITLE);
    m_Game.Tap("Resume");
    m_Game.WaitForScene(SceneName::CAMPAIGN);
    WaitUntilSettled(m_Game);
    m_Game.Wait(1);
    EXPECT_EQ(m_Game.TextOf("Gold/Value"), "250");
    EXPECT_EQ(m_Game.TextOf("Food/Value"), "7");

    m_Game.Wait(SECONDS_AFTER_RESUMING);
    ArenaMatch::Match()->WinLevel();
    m_Game.Wait(1);
    const int played = PLAYED_SECONDS + SECONDS_AFTER_RESUMING;
    // The full time is 75 + 20 = 95 seconds. The second spent before reading the amounts is play
    // time too, hence a margin of two: 95 to 97 pass.
    EXPECT_THAT(ShownSeconds(m_Game), AllOf(Ge(played), Le(played + 2)));
}

// With three levels passed, level 1 is a repeat and needs a box from the daily count. At 0 that
// count is shown as "0/5", and the waiting time is shown while the button for the box is not.
TEST_F(ResultScreens, ARepeatedWinWithNoBoxLeftShowsTheWaitForTomorrow) {
    Play(1, 3);
    Profile()->wb = 0;
    ArenaMatch::Match()->WinLevel();
    m_Game.Wait(BUTTONS_SECONDS);
    EXPECT_TRUE(m_Game.IsShown("PopupWinLevel.m_TextWinningBoxTime"));
    EXPECT_FALSE(m_Game.IsShown("PopupWinLevel.m_ButtonAdsWinBox"));
    EXPECT_EQ(m_Game.TextOf("PopupWinLevel.m_TextRemainningWinBox"), "0/5");
}

TEST_F(ResultScreens, NextAfterTheFirstWinOfLevelOneLeadsHome) {
    Play(1);
    // Marked as passed beforehand, so that this tutorial is not due when the win screen opens.
    Profile()->SetTutorialPassed(TutorialType::FirstOpenVideoBox);
    ArenaMatch::Match()->WinLevel();
    // Next shows only after two seconds, so this relies on Tap waiting for the button.
    m_Game.Tap("PopupWinLevel.m_ButtonNext");
    m_Game.WaitForScene(SceneName::MENU);
}

TEST_F(ResultScreens, AReplayNeedsEnergyAndAlwaysPlaysACampaignLevel) {
    Play(5, 4);
    ArenaMatch::Match()->WinLevel();
    const auto profile = Profile();
    // Leaves one unit less than a match costs: at a price of 10, 9 remain. The refused replay must
    // neither start a scene change nor touch the match data, which stays on level 5.
    profile->ConsumeEnergy(profile->GetCurrentEnergy() - (GameManager::MATCH_ENERGY - 1));
    Screen<PopupWinLevel>(UIID::POPUP_WIN_LEVEL)->OnReplay();
    EXPECT_FALSE(GameManager::Instance()->IsChanging);
    EXPECT_EQ(profile->GetMatchData()->lv, 5);

    // A tower floor names no campaign level, so the selected one is played instead.
    profile->AddEnergyToMax();
    // Level 4 differs from both the level just won, 5, and the tower floor, 7, so a 4 in the new
    // match can only come from the selection. HARD in the tower match shows in the same way that
    // the replay goes back to NORMAL.
    profile->SelectLevel(4);
    profile->InitNewTowerMatch(7, GameMode::TOWER, LevelDifficulty::HARD);
    Screen<PopupWinLevel>(UIID::POPUP_WIN_LEVEL)->OnReplay();
    // Taken after OnReplay, so that it shows the match set up by the replay and not the tower
    // match above.
    const MatchData& replay = *profile->GetMatchData();
    EXPECT_TRUE(GameManager::Instance()->IsChanging);
    EXPECT_EQ(replay.gm, GameMode::CAMPAIGN);
    EXPECT_EQ(replay.lv, 4);
    EXPECT_EQ(replay.df, LevelDifficulty::NORMAL);
    EXPECT_TRUE(replay.IsNewMatch()) << "a replay is paid for";
}

// Takes both ways out of the bonus screen in one game. Skipping comes first and must leave the
// count in ER as it was; watching must take exactly one off it.
TEST_F(ResultScreens, TheBonusOnTheWayHomeIsPaidOnceForItsVideoAndSkippingItCostsNoBonus) {
    for (const bool watches : {false, true}) {
        SCOPED_TRACE(watches);
        Play(1, 3);
        Profile()->SetTutorialPassed(TutorialType::FirstOpenVideoBox);
        // Asserted, because without a bonus due the home button has no bonus screen to open and
        // the steps below would have nothing to act on.
        ASSERT_TRUE(Profile()->IsGoodToShowEndGameReward());
        // Read anew on each pass, so the checks are relative and assume no starting number.
        const int bonuses = Profile()->ER.GetCurrentValue();
        ArenaMatch::Match()->WinLevel();
        m_Game.Wait(BUTTONS_SECONDS);
        m_Game.Tap("PopupWinLevel.m_ButtonHome");
        m_Game.Step();
        ASSERT_TRUE(IsOnTop(UIID::POPUP_END_GAME_REWARDS));
        if (!watches) {
            m_Game.Tap("PopupEndgameReward.m_ButtonSkip");
            m_Game.WaitForScene(SceneName::MENU);
            EXPECT_EQ(Profile()->ER.GetCurrentValue(), bonuses);
            continue;
        }
        const double gold = Profile()->GetGold().ToDouble();
        const auto bonus = Screen<PopupEndgameReward>(UIID::POPUP_END_GAME_REWARDS);
        // Calls the handler directly, so no video has to play. The second call repeats the report
        // and must change neither gold nor count: from 3 bonuses, both calls together leave 2.
        bonus->OnWatchVideoSuccess();
        const double paid = Profile()->GetGold().ToDouble();
        EXPECT_GT(paid, gold);
        bonus->OnWatchVideoSuccess();
        EXPECT_DOUBLE_EQ(Profile()->GetGold().ToDouble(), paid) << "a second report of the video pays nothing";
        EXPECT_EQ(Profile()->ER.GetCurrentValue(), bonuses - 1);
        m_Game.Step();
        EXPECT_FALSE(m_Game.IsShown("PopupEndgameReward.m_ButtonWatch"));
        m_Game.Tap("PopupEndgameReward.m_ButtonClaim");
        m_Game.WaitForScene(SceneName::MENU);
    }
}

// After a first pass the selected level has moved on, and a replay is of an earlier one.
TEST_F(ResultScreens, ThePauseNamesTheLevelBeingPlayed) {
    // Level 1 is played while level 4 is selected, so a title built from the selection would read
    // "Level 4" and fail.
    Play(1, 3);
    Profile()->SelectLevel(4);
    m_Game.PressKey("Escape");
    m_Game.WaitUntil([] { return IsOnTop(UIID::POPUP_PAUSE); }, "the pause");
    EXPECT_EQ(m_Game.TextOf("PopupPause.m_TextLevel"), "Level 1 - NORMAL");
    EXPECT_EQ(m_Game.TextOf("PopupPause.m_TextRoom"), "Stage 1/2");
}

// Outside the campaign the pause counts as the match's own counter does: the tower by its floor.
TEST(PauseOutsideTheCampaign, CountsAsTheMatchDoes) {
    struct Case {
        Battle battle;
        const char* room;
    };
    // The tower's number is shown unchanged, 3 as "Stage 3", while a boss or endless battle begun
    // with number 0 shows "Stage 1".
    for (const auto& [battle, room] : {Case{{.mode = GameMode::TOWER, .number = 3}, "Stage 3"},
                                       {{.mode = GameMode::BOSS, .number = 0}, "Stage 1"},
                                       {{.mode = GameMode::ENDLESS, .number = 0}, "Stage 1"}}) {
        SCOPED_TRACE(room);
        // A Harness for each case, so that no match or open pause is carried into the next one.
        Harness game;
        SeedFixtureProfile(game, "veteran");
        game.Start();
        StartBattle(game, battle);
        game.PressKey("Escape");
        game.WaitUntil([] { return IsOnTop(UIID::POPUP_PAUSE); }, "the pause");
        EXPECT_EQ(game.TextOf("PopupPause.m_TextRoom"), room);
    }
}

TEST_F(ResultScreens, ADefeatNamesTheLevelAndLeadsHome) {
    Play(5, 4);
    ArenaMatch::Match()->LoseLevel();
    EXPECT_EQ(m_Game.TextOf("PopupLoseLevel.m_TextLevel"), "Level 5");
    // The test adds no experience, and the screen must then say "+0" and not leave the text empty.
    EXPECT_EQ(m_Game.TextOf("PopupLoseLevel.m_TextInstageEXP"), "+0");
    m_Game.PressKey("Escape");
    m_Game.Step();
    EXPECT_TRUE(IsOnTop(UIID::POPUP_LOSE_LEVEL)) << "the back key cannot dismiss a defeat";
    m_Game.Tap("PopupLoseLevel/Window/Choices/Home");
    m_Game.WaitForScene(SceneName::MENU);
}

TEST_F(ResultScreens, TheFirstMatchRevivesForFreeAndWaits) {
    Play(1);
    // Waiting 6.5 s, longer than a whole countdown, shows that none runs out in the first match:
    // the offer is still up and has not turned into a defeat.
    ArenaMatch::Match()->PendingLose();
    m_Game.Wait(COUNTDOWN_SECONDS);
    EXPECT_TRUE(IsOnTop(UIID::POPUP_REVIVE));
    EXPECT_FALSE(m_Game.IsShown("PopupRevive.m_ButtonSkip"));
    EXPECT_FALSE(m_Game.IsShown("PopupRevive.m_ButtonGemRevive"));
    m_Game.PressKey("Escape");
    m_Game.Step();
    EXPECT_TRUE(IsOnTop(UIID::POPUP_REVIVE)) << "the back key neither dismisses it nor pauses over it";
    m_Game.Tap("PopupRevive.m_ButtonFreeRevive");
    m_Game.Step();
    // Reviving both closes the popup and clears the end of the match, so play can go on.
    EXPECT_FALSE(ArenaMatch::Match()->IsEndGame);
    EXPECT_FALSE(IsOnTop(UIID::POPUP_REVIVE));
}

TEST_F(ResultScreens, AReviveCostsItsGemsAndOtherwiseTheCountdownLosesOnce) {
    struct Case {
        int gems;
        bool canPay;
    };
    // The two amounts lie on either side of the price of 50 gems: 49 leaves the button disabled,
    // and 50 enables it and is spent down to 0.
    for (const auto [gems, canPay] : {Case{49, false}, Case{50, true}}) {
        SCOPED_TRACE(gems);
        Play(5, 4);
        Profile()->cc = gems;
        ArenaMatch::Match()->PendingLose();
        // Well inside the countdown of 6.25 s, so the button is checked while the offer stands.
        m_Game.Wait(0.5);
        EXPECT_EQ(m_Game.WaitFor("PopupRevive.m_ButtonGemRevive").enabled, canPay);
        if (canPay) {
            m_Game.Tap("PopupRevive.m_ButtonGemRevive");
            m_Game.Step();
            EXPECT_EQ(Profile()->cc, 0);
            EXPECT_FALSE(ArenaMatch::Match()->IsEndGame);
            continue;
        }
        // Together with the half second above this makes 7 s, past the end of the countdown.
        m_Game.Wait(COUNTDOWN_SECONDS);
        EXPECT_TRUE(IsOnTop(UIID::POPUP_LOSE_LEVEL));
        // Counts through the whole list of open popups, since a look at the top one alone would
        // miss a second defeat screen stacked with the first.
        EXPECT_EQ(
            std::ranges::count(GUIManager::Instance()->CurrentOpenedPopup(), UIID::POPUP_LOSE_LEVEL, &UICanvas::ID), 1);
        EXPECT_EQ(Profile()->cc, gems);
    }
}

// Boss mode names no level, but its victory shows the hero, the time and the experience as a campaign win does.
TEST(BossModeVictory, ShowsTheHeroAndTheFiguresOfTheFight) {
    constexpr int FIGHT_SECONDS = 10;
    Harness game;
    SeedFixtureProfile(game, "veteran");
    game.Start();
    StartBattle(game, {.mode = GameMode::BOSS, .number = 0});
    game.Wait(FIGHT_SECONDS);
    const Ref<IngameManager> match = IngameManager::Instance();
    // The expected text is taken from GetInstageEXP below and not from this 40, so experience
    // gained in other ways during the fight does not upset the check.
    match->AddInstageEXP(40);
    match->WinLevel();
    game.WaitUntil([] { return IsOnTop(UIID::POPUP_WIN_LEVEL); }, "the win screen");
    game.Wait(1);

    const auto profile = ProfileManager::MyProfile();
    // Looked up through the profile, so the test expects whichever hero the seeded profile has
    // chosen.
    const auto hero = profile->GetCharacterProfile(profile->sldc);
    EXPECT_EQ(game.TextOf("UICharacterProfile.m_TextCharacterName"), GameData::GetCharacterName(hero->cid));
    EXPECT_EQ(game.TextOf("UICharacterProfile.m_TextLevel"), std::to_string(hero->lv));
    EXPECT_THAT(ShownSeconds(game), AllOf(Ge(FIGHT_SECONDS), Le(FIGHT_SECONDS + 1)));
    EXPECT_EQ(game.TextOf("PopupWinLevel.m_TextKillPer"), "100%");
    EXPECT_EQ(game.TextOf("PopupWinLevel.m_TextEXP"), fmt::format("+{}", match->GetInstageEXP()));
}

}  // namespace
}  // namespace qv
