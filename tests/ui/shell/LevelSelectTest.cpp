/*
 * Checks the level selection screen and the popups around it: level states, difficulties, the ways
 * to start a match, the world carousel and the refill of energy. The fixture's constructor does
 * the whole opening, so each test begins on the screen with level 9 next to play. Tests act
 * through level nodes, the map or real taps, and then look at the popup list, the active scene and
 * the profile. Starting a match changes the scene, so those tests wait for the game to settle
 * first.
 */
#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "profile/ProfileManager.h"
#include "profile/match/MatchData.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/levels/PopupSelectLevel.h"
#include "ui/shell/levels/PopupSelectWorld.h"
#include "ui/shell/levels/UIWorldLevel.h"
#include "ui/shell/popups/PopupOutOfEnergy.h"

namespace qv {
namespace {

constexpr double FADE_SECONDS = 0.3;

/// The midgame player has passed level 8: level 1 with 3 stars, 2 and 3 with 2, the others with 1.
class LevelSelect : public testing::Test {
protected:
    // The gift popup is answered before the level screen is opened, so that it does not stay in
    // the way. A derived fixture passes its own changes here, since the save has to be seeded
    // before the start.
    explicit LevelSelect(std::string_view changes = "{}") {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        OpenScreen(m_Game, UIID::POPUP_SELECT_LEVEL);
        m_Levels = ScreenOf<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
    }

    // Levels count from 1 and the list from 0; at throws for a level that is not on the map.
    // Inside this fixture the name Node means this method and hides the scene type.
    Ref<UILevel> Node(int level) const { return m_Levels->WorldMap()->Levels().at(level - 1); }
    LevelDifficulty Difficulty() const { return GameManager::Instance()->GetDifType(); }
    // The tests take the last id as the popup on top.
    std::vector<UIID> Popups() {
        std::vector<UIID> ids;
        for (const Ref<UICanvas>& popup : GUIManager::Instance()->CurrentOpenedPopup()) ids.push_back(popup->ID());
        return ids;
    }

    Harness m_Game;
    Ref<PopupSelectLevel> m_Levels;
};

TEST_F(LevelSelect, ShowsEachLevelAsPassedNextOrLocked) {
    struct Case {
        int level;
        LevelStatus status;
        bool isBoss;
    };
    // Bosses are found among passed and locked levels alike, 5 and 10, so the flag does not depend
    // on progress.
    for (const auto [level, status, isBoss] : {Case{1, LevelStatus::PASS, false},
                                               {5, LevelStatus::PASS, true},
                                               {9, LevelStatus::UNLOCKED, false},
                                               {10, LevelStatus::LOCKED, true},
                                               {20, LevelStatus::LOCKED, true}}) {
        SCOPED_TRACE(level);
        // The first opening of a run jumps to the next level to play.
        EXPECT_EQ(Node(level)->m_LevelStatus, level == 9 ? LevelStatus::SELECTING : status);
        EXPECT_EQ(Node(level)->IsBoss, isBoss);
    }
    EXPECT_EQ(m_Levels->CurrentLevel(), 9);
}

TEST_F(LevelSelect, OpensOnTheFirstDifficultyNotYetPassedAndRefusesLaterOnes) {
    struct Case {
        int level;
        LevelDifficulty opensOn;
    };
    // The stars decide: level 9 has none and opens on normal, level 4 has one and opens on hard,
    // level 2 has two and opens on crazy. Level 1 has all three and stays on crazy, as nothing
    // follows it.
    for (const auto [level, opensOn] : {Case{9, LevelDifficulty::NORMAL},
                                        {4, LevelDifficulty::HARD},
                                        {2, LevelDifficulty::CRAZY},
                                        {1, LevelDifficulty::CRAZY}}) {
        Node(level)->OnSelect();
        EXPECT_EQ(Difficulty(), opensOn) << "level " << level;
    }

    Node(9)->OnSelect();
    // Normal is not passed on level 9, so hard is refused: the difficulty stays and a message
    // explains.
    m_Levels->OnSelectHard();
    EXPECT_EQ(Difficulty(), LevelDifficulty::NORMAL);
    EXPECT_EQ(Popups().back(), UIID::POPUP_MESSAGE);
}

TEST_F(LevelSelect, ASelectionMadeByCodeNeverPlays) {
    // The same level is selected twice, as in a repeated tap, but through the map and not through
    // the node's own button.
    m_Levels->WorldMap()->SelectLevel(9);
    m_Levels->WorldMap()->SelectLevel(9);
    m_Game.Wait(FADE_SECONDS);
    // The flag shows a change under way and the scene name one already made, so a start is noticed
    // in either state.
    EXPECT_FALSE(GameManager::Instance()->IsChanging);
    EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), SceneName::MENU);
}

TEST_F(LevelSelect, TappingTheSelectedLevelAgainPlaysItAndTakesTheEnergy) {
    const int energy = ProfileManager::MyProfile()->GetCurrentEnergy();
    Node(1)->OnSelect();
    // The first call selects the level and the second one plays it.
    Node(1)->OnSelect();
    WaitUntilSettled(m_Game);
    EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), SceneName::CAMPAIGN);
    const auto profile = ProfileManager::MyProfile();
    EXPECT_EQ(profile->GetMatchData()->lv, 1);
    EXPECT_EQ(profile->GetCurrentEnergy(), energy - GameManager::MATCH_ENERGY);
}

TEST_F(LevelSelect, ADoubleTapOnAnyNodePlaysTheSelectedLevel) {
    m_Game.Wait(FADE_SECONDS);
    // Level 10 is locked: its own button does nothing, but two quick taps on it still play level 9.
    const auto locked = m_Game.Find("Level10");
    ASSERT_TRUE(locked);
    // In the rectangle z is the width and w the height, so x 100 with z 40 gives a centre of 120.
    const Vec2 centre{locked->rect.x + locked->rect.z / 2, locked->rect.y + locked->rect.w / 2};
    m_Game.TapAt(centre);
    m_Game.Wait(1);
    m_Game.TapAt(centre);
    // Time for a match to begin, so that the check after it would notice one.
    m_Game.Wait(FADE_SECONDS);
    EXPECT_FALSE(GameManager::Instance()->IsChanging) << "taps a second apart are no double tap";

    // No time passes between these two taps, which is what makes them a double tap.
    m_Game.TapAt(centre);
    m_Game.TapAt(centre);
    WaitUntilSettled(m_Game);
    EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), SceneName::CAMPAIGN);
    EXPECT_EQ(ProfileManager::MyProfile()->GetMatchData()->lv, 9);
}

TEST_F(LevelSelect, ALockedLevelNeverPlays) {
    // This is the pair of calls that plays level 1; on a locked level it must do nothing.
    Node(12)->OnSelect();
    Node(12)->OnSelect();
    m_Game.Wait(FADE_SECONDS);
    EXPECT_FALSE(GameManager::Instance()->IsChanging);
}

TEST_F(LevelSelect, ComingBackFromTheWorldsKeepsTheMenu) {
    m_Levels->OnSelectWorld();
    m_Game.Wait(FADE_SECONDS);
    ScreenOf<PopupSelectWorld>(UIID::POPUP_SELECT_WORLD)->OnSelectWorld();
    m_Game.Wait(FADE_SECONDS);
    EXPECT_FALSE(GameManager::Instance()->IsChanging);
    // The list must match exactly: the world screen is gone and the level screen is open once, not
    // twice.
    EXPECT_THAT(Popups(), testing::ElementsAre(UIID::POPUP_SELECT_LEVEL));
}

TEST_F(LevelSelect, TheWorldCarouselLetsOnlyTheFirstWorldBeChosen) {
    m_Levels->OnSelectWorld();
    m_Game.Wait(FADE_SECONDS);
    m_Game.Tap("PopupSelectWorld.m_ButtonRight");
    m_Game.Wait(1);
    const auto worlds = ScreenOf<PopupSelectWorld>(UIID::POPUP_SELECT_WORLD);
    // The cursor has moved to world 2, which is also the end, as the right arrow is gone. Looking
    // at a world does not choose it, so the profile keeps world 1.
    EXPECT_EQ(worlds->WorldUnderCursor(), 2);
    EXPECT_FALSE(m_Game.WaitFor("PopupSelectWorld.m_BtnSelect").enabled);
    EXPECT_FALSE(m_Game.IsShown("PopupSelectWorld.m_ButtonRight"));
    EXPECT_EQ(ProfileManager::MyProfile()->GetSelectedWorld(), 1);
}

// Starts with 100 gems, which is exactly what one refill takes.
class LowEnergy : public LevelSelect {
protected:
    LowEnergy() : LevelSelect(R"({"cc": 100})") {}
};

TEST_F(LowEnergy, PlayWithTooLittleEnergyOffersARefillAndRecordsNoMatch) {
    const auto profile = ProfileManager::MyProfile();
    // Brings the store to one below the price of a match whatever it held. Were the price 5 and
    // the store at 20, this would add -16 and leave 4.
    profile->AddEnergy(GameManager::MATCH_ENERGY - 1 - profile->GetCurrentEnergy(), false);
    const auto matchBefore = profile->GetMatchData();
    m_Levels->OnPlay();
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(Popups().back(), UIID::POPUP_OUT_OF_ENERGY);
    // The refusal has to come before the match is written to the profile.
    EXPECT_EQ(profile->GetMatchData(), matchBefore);

    ScreenOf<PopupOutOfEnergy>(UIID::POPUP_OUT_OF_ENERGY)->OnBuyEnergyByGem();
    EXPECT_EQ(profile->cc, 0);
    EXPECT_TRUE(profile->IsMaxEnergy());
}

TEST_F(LowEnergy, AFullStoreOffersNoRefill) {
    const auto profile = ProfileManager::MyProfile();
    profile->AddEnergyToMax();
    OpenScreen(m_Game, UIID::POPUP_OUT_OF_ENERGY);
    ScreenOf<PopupOutOfEnergy>(UIID::POPUP_OUT_OF_ENERGY)->OnBuyEnergyByGem();
    // The purchase is called directly, past the disabled button, and still must not take gems for
    // a full store.
    EXPECT_EQ(profile->cc, 100);
    m_Game.Wait(FADE_SECONDS);
    EXPECT_FALSE(m_Game.WaitFor("PopupOutOfEnergy.m_ButtonGem").enabled);
    EXPECT_FALSE(m_Game.WaitFor("PopupOutOfEnergy.m_ButtonWatch").enabled);
}

}  // namespace
}  // namespace qv
