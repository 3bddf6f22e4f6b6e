#include <gmock/gmock.h>

#include <functional>

#include "drive/Harness.h"
#include "engine/ui/Lift.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialElement.h"
#include "profile/tutorial/TutorialType.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/popups/PopupTutorial.h"

namespace qv {
namespace {

/// Level 1 takes the bot a minute or two.
constexpr double LEVEL_SECONDS = 400;

bool IsPassed(TutorialType step) {
    return ProfileManager::MyProfile()->IsTutorialPassed(step);
}

/// Waits for the pointing hand and taps what it points at, as a new player would.
void TapWhereThePointerIs(Harness& game, TutorialType step, const std::function<bool()>& isDone = {}) {
    // The control pointed at is lifted above the overlay.
    Ref<Node> pointed;
    game.WaitUntil(
        [&pointed, step] {
            if (Node::FindAll<PopupTutorial>().empty()) return false;
            for (const Ref<TutorialElement>& marker : Node::FindAll<TutorialElement>()) {
                if (marker->m_TutorialID == step && marker->GetComponent<Lift>()) pointed = marker->GetNode();
            }
            return static_cast<bool>(pointed);
        },
        "the pointer of tutorial step " + std::to_string(static_cast<int>(step)));
    game.Tap(pointed->Path());
    if (isDone) return game.WaitUntil(isDone, "the tap to take effect");
    game.WaitUntil([step] { return IsPassed(step); }, "the step to count as passed");
}

// Only three taps go where nothing points: the box screen's Collect and the win screen's Home, between the first win
// and the menu, and the close of the details after the last free upgrade, which the dashboard step waits for.
TEST(TutorialRoad, ANewPlayerFollowsThePointerFromTheFirstTapToTheStartOfLevelTwo) {
    Harness game;
    game.Start();
    game.WaitForScene(SceneName::TITLE);
    game.Tap("TapToStart");
    game.WaitForScene(SceneName::CAMPAIGN);
    game.SetBot(true);
    game.WaitUntil(
        [] {
            const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
            return top && top->ID() == UIID::POPUP_WIN_LEVEL;
        },
        "the win screen", LEVEL_SECONDS);
    game.SetBot(false);

    TapWhereThePointerIs(game, TutorialType::FirstOpenVideoBox);
    game.WaitUntil([] { return static_cast<bool>(GUIManager::Instance()->GetCurrentPopup()); }, "the box");
    game.Tap("PopupBox.m_BackPanelVideo");
    game.WaitUntil([] { return GUIManager::Instance()->GetCurrentPopup()->ID() == UIID::POPUP_WIN_LEVEL; },
                   "the win screen again");
    game.Tap("PopupWinLevel.m_ButtonHome");
    game.WaitForScene(SceneName::MENU);

    TapWhereThePointerIs(game, TutorialType::InventoryTab);
    game.WaitFor("PanelInventory.m_TextCharacterName");
    TapWhereThePointerIs(game, TutorialType::InventoryPreEquip);
    TapWhereThePointerIs(game, TutorialType::InventoryEquip);
    TapWhereThePointerIs(game, TutorialType::InventoryPreUpgrade);
    // The upgrade step comes back until the last free upgrade.
    for (int upgrade = 1; upgrade < PopupItemDetails::FREE_UPGRADES; ++upgrade) {
        TapWhereThePointerIs(game, TutorialType::InventoryUpgrade,
                             [upgrade] { return ProfileManager::MyProfile()->GetUpgradeTime() == upgrade; });
        EXPECT_FALSE(IsPassed(TutorialType::InventoryUpgrade));
    }
    TapWhereThePointerIs(game, TutorialType::InventoryUpgrade);
    // No step points at the way out of the details: the dashboard step waits for them to close.
    game.Tap("PopupItemDetails.m_ButtonClose");
    TapWhereThePointerIs(game, TutorialType::DashBoard);
    TapWhereThePointerIs(game, TutorialType::Battle);
    TapWhereThePointerIs(game, TutorialType::BattleSelectLevel);
    TapWhereThePointerIs(game, TutorialType::BattleEnter);
    game.WaitForScene(SceneName::CAMPAIGN);
    game.WaitUntil([] { return static_cast<bool>(IngameManager::Instance()); }, "the match");
    EXPECT_EQ(IngameManager::Instance()->GetCurrentLevel(), 2);
    EXPECT_EQ(ProfileManager::MyProfile()->GetUpgradeTime(), PopupItemDetails::FREE_UPGRADES);
}

}  // namespace
}  // namespace qv
