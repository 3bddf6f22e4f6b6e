/*
 * Plays the main path of the game from the title to a match and back, with a bot fighting where a
 * fight is needed. The first test starts with no seeded profile and follows a new player through
 * level 1; the others share a fixture that starts from the "midgame" profile. They end a match by
 * defeat, pause or restart, and then check gems, energy and whether the match can still be
 * continued.
 */
#include <gmock/gmock.h>

#include "combat/heroes/Character.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/scene/Time.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

/// Level 1 takes the bot a minute or two.
constexpr double LEVEL_SECONDS = 400;
// Long enough for the bot to act, and not meant to bring a level to its end.
constexpr double FIGHT_SECONDS = 3;

std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

// Waits until the popup is the topmost one, so being open beneath another is not enough. The
// enum's name labels the wait.
void WaitForPopup(Harness& game, UIID id, double seconds = Harness::PATIENCE) {
    game.WaitUntil([id] { return IsOnTop(id); }, EnumName(id), seconds);
}

// Calls Dead() directly, whatever health is left. A match with its hero in place must be running.
void KillHero() {
    IngameManager::Instance()->CurrentCharacter()->Dead();
}

TEST(MainRoad, ANewPlayerTapsIntoLevelOneWinsItAndKeepsThePay) {
    Harness game;
    game.Start();
    game.WaitForScene(SceneName::TITLE);
    // Read on the title screen, before the match can pay anything.
    const BigNumber goldBefore = Profile()->GetGold();
    game.Tap("TapToStart");
    game.WaitForScene(SceneName::CAMPAIGN);
    game.SetBot(true);
    WaitForPopup(game, UIID::POPUP_WIN_LEVEL, LEVEL_SECONDS);
    game.SetBot(false);

    EXPECT_EQ(game.TextOf("PopupWinLevel.m_TextLevel"), "Level 1");
    game.WaitFor("PopupWinLevel.m_ButtonNext");
    EXPECT_EQ(Profile()->lv, 1);
    const BigNumber goldAfter = Profile()->GetGold();
    EXPECT_GT(goldAfter, goldBefore);

    // The first win points at its free box, which must be opened before anything else.
    game.Tap("PopupWinLevel.m_ButtonAdsWinBox");
    WaitForPopup(game, UIID::POPUP_BOX);
    game.Tap("PopupBox.m_BackPanelVideo");
    WaitForPopup(game, UIID::POPUP_WIN_LEVEL);
    EXPECT_FALSE(game.WaitFor("PopupWinLevel.m_ButtonAdsWinBox").enabled);
    game.Tap("PopupWinLevel.m_ButtonNext");
    game.WaitForScene(SceneName::MENU);

    // The pay is in the store: it is there again after a restart.
    game.Restart();
    game.WaitForScene(SceneName::TITLE);
    EXPECT_EQ(Profile()->lv, 1);
    // At least, not equal: the free box was opened after goldAfter was read and may have added
    // gold.
    EXPECT_GE(Profile()->GetGold(), goldAfter);
}

class MatchJourney : public testing::Test {
protected:
    MatchJourney() {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start();
        WaitUntilSettled(m_Game);
    }

    // Returns with the bot still on and the match running, so a test that needs quiet must switch
    // the bot off itself.
    void Fight(int level) {
        StartBattle(m_Game, {.number = level});
        m_Game.SetBot(true);
        m_Game.Wait(FIGHT_SECONDS);
    }

    Harness m_Game;
};

TEST_F(MatchJourney, AFallenHeroRevivesForGemsOnceAndThenLosesAndGoesHome) {
    // Added before the fight so that the revive, which costs 50, can be paid whatever the fixture
    // holds.
    Profile()->AddGem(50);
    Fight(1);
    const int gems = Profile()->cc;
    KillHero();
    WaitForPopup(m_Game, UIID::POPUP_REVIVE);
    m_Game.Tap("PopupRevive.m_ButtonGemRevive");
    m_Game.WaitUntil([] { return !IsOnTop(UIID::POPUP_REVIVE); }, "the revive");
    EXPECT_EQ(Profile()->cc, gems - 50);
    EXPECT_FALSE(IngameManager::Instance()->IsEndGame);
    m_Game.Wait(FIGHT_SECONDS);
    EXPECT_GT(IngameManager::Instance()->CurrentCharacter()->GetHP(), BigNumber(0));

    // The match allows one revive, so the next fall is a defeat.
    KillHero();
    WaitForPopup(m_Game, UIID::POPUP_LOSE_LEVEL);
    m_Game.SetBot(false);
    EXPECT_FALSE(Profile()->IsInPreviousMatch());
    m_Game.Tap("PopupLoseLevel/Window/Choices/Home");
    m_Game.WaitForScene(SceneName::MENU);
}

TEST_F(MatchJourney, GivingUpTheReviveLosesAndAReplayStartsTheLevelAgain) {
    Fight(2);
    KillHero();
    WaitForPopup(m_Game, UIID::POPUP_REVIVE);
    m_Game.Tap("PopupRevive.m_ButtonSkip");
    WaitForPopup(m_Game, UIID::POPUP_LOSE_LEVEL);
    // Read after the defeat, when the first entry has been paid, so the difference is the replay's
    // price alone: 40 would become 30.
    const int energy = Profile()->GetCurrentEnergy();
    m_Game.Tap("PopupLoseLevel/Window/Choices/Replay");
    // The instance is tested first because it may be null while the scene is being replaced.
    m_Game.WaitUntil([] { return IngameManager::Instance() && !IngameManager::Instance()->IsEndGame; }, "the replay");
    WaitUntilSettled(m_Game);
    EXPECT_EQ(IngameManager::Instance()->GetCurrentLevel(), 2);
    EXPECT_EQ(Profile()->GetCurrentEnergy(), energy - 10);
    EXPECT_TRUE(GUIManager::Instance()->GetJoyStick()->IsActive()) << "each battle shows its own joystick";
}

TEST_F(MatchJourney, APauseStopsTheFightAndHomeLeavesNoMatchToContinue) {
    Fight(1);
    m_Game.PressKey("Escape");
    WaitForPopup(m_Game, UIID::POPUP_PAUSE);
    EXPECT_EQ(Time::Scale(), 0);
    m_Game.Tap("PopupPause.m_ButtonResume");
    m_Game.WaitUntil([] { return !IsOnTop(UIID::POPUP_PAUSE); }, "the resume");
    EXPECT_EQ(Time::Scale(), 1);

    m_Game.PressKey("Escape");
    WaitForPopup(m_Game, UIID::POPUP_PAUSE);
    m_Game.Tap("PopupPause.m_ButtonHome");
    m_Game.WaitForScene(SceneName::MENU);
    m_Game.Restart();
    m_Game.WaitForScene(SceneName::TITLE);
    // Gives an offer to continue the match time to appear on the title, as its absence is what the
    // next line checks.
    m_Game.Wait(1);
    EXPECT_FALSE(m_Game.IsShown("GiveUp"));
}

TEST_F(MatchJourney, AMatchLeftByQuittingIsResumedFromTheTitleForFree) {
    Fight(2);
    m_Game.SetBot(false);
    // Read once the match is under way, so its entry price is already gone and resuming must leave
    // the figure unchanged.
    const int energy = Profile()->GetCurrentEnergy();
    m_Game.Restart();
    m_Game.WaitForScene(SceneName::TITLE);
    m_Game.Tap("Resume");
    m_Game.WaitForScene(SceneName::CAMPAIGN);
    WaitUntilSettled(m_Game);
    EXPECT_EQ(IngameManager::Instance()->GetCurrentLevel(), 2);
    EXPECT_EQ(Profile()->GetCurrentEnergy(), energy);
    // The bot was switched off before the restart and is needed again to show that the resumed
    // match really plays on.
    m_Game.SetBot(true);
    m_Game.Wait(FIGHT_SECONDS);
    EXPECT_FALSE(IngameManager::Instance()->IsEndGame);
}

}  // namespace
}  // namespace qv
