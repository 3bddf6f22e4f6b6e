#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "engine/ui/Lift.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialElement.h"
#include "profile/tutorial/TutorialType.h"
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
void TapWhereThePointerIs(Harness& game, TutorialType step) {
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
    game.WaitUntil([step] { return IsPassed(step); }, "the step to count as passed");
}

TEST(TutorialRoad, ANewPlayerFollowsThePointerFromTheFirstWinToTheHunterPage) {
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
    game.Wait(1);
    game.PressKey("Escape");
    game.WaitForScene(SceneName::MENU);

    TapWhereThePointerIs(game, TutorialType::InventoryTab);
    game.WaitFor("PanelInventory.m_TextCharacterName");
    TapWhereThePointerIs(game, TutorialType::InventoryPreEquip);
}

}  // namespace
}  // namespace qv
