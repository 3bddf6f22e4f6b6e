#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

struct Entrance {
    const char* card;
    const char* play;
    const char* scene;
};

// A veteran enters each mode from the dashboard, plays its first room a while and goes home by the pause popup.
TEST(ModesJourney, EachModeIsEnteredAndLeftByTapsAgainAndAgain) {
    Harness game;
    SeedFixtureProfile(game, "veteran");
    game.Start();
    GoToMainMenu(game);
    // Today's gift is still to claim, so the menu opens with it.
    AnswerTheMenuOpening(game, GiftAnswer::CLAIM);
    EXPECT_TRUE(GUIManager::Instance()->CurrentOpenedPopup().empty());
    for (const auto [card, play, scene] : {Entrance{"Modes/Tower", "PopupTower/Drawer/Play", SceneName::TOWER},
                                           {"Modes/Bosses", "PopupBossMode/Drawer/Play", SceneName::BOSS},
                                           {"Modes/Endless", "PopupEndless/Drawer/Play", SceneName::ENDLESS}}) {
        for (int visit = 0; visit < 3; ++visit) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(visit));
            game.Tap(card);
            game.Tap(play);
            game.WaitForScene(scene);
            game.WaitUntil([] { return IngameManager::Instance() && IngameManager::Instance()->m_CurrentRoom; },
                           "the first room");
            game.Wait(2);
            game.Tap("PanelIngame.m_ButtonPause");
            game.Tap("PopupPause.m_ButtonHome");
            game.WaitForScene("MainMenu");
            WaitUntilSettled(game);
            // A claimed gift opens no more, but an offer may.
            AnswerTheMenuOpening(game, GiftAnswer::CLAIM);
            EXPECT_FALSE(game.IsShown("PopupDailyGift.m_btClose"));
        }
    }
}

}  // namespace
}  // namespace qv
