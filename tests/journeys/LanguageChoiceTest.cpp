/*
 * Switches the running game to German through the settings screen and checks that the dashboard's
 * texts change with no restart between.
 */
#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

TEST(LanguageChoice, RewordsTheDashboardAtOnce) {
    Harness game;
    SeedFixtureProfile(game, "veteran");
    game.Start();
    WaitUntilSettled(game);
    GoToMainMenu(game);
    GUIManager::Instance()->HideAllUIPopup();
    EXPECT_EQ(game.TextOf("PanelDashboard.m_TextWorldName"), "Abandoned Lab");

    OpenScreen(game, UIID::POPUP_SETTINGS);
    game.Tap("Language/Choice");
    game.Tap("Deutsche");
    GUIManager::Instance()->HideAllUIPopup();
    EXPECT_EQ(game.TextOf("PanelDashboard.m_TextWorldName"), "Verlassenes Labor");
    // Only the opening word is matched, so the check does not depend on what follows it.
    EXPECT_THAT(game.TextOf("PanelDashboard.m_NormalEndless"), testing::StartsWith("Etappe "));
}

}  // namespace
}  // namespace qv
