/*
 * Follows the tutorial step that marks the second level in the level select, until it is passed or
 * withdrawn. Each test opens the level select from the main menu, then taps the marked level or
 * closes the screen from code, before the step comes up or during it. The result is read from the
 * overlay's presence and the profile's record of passed steps.
 */
#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/levels/PopupSelectLevel.h"
#include "ui/shell/levels/UIWorldLevel.h"
#include "ui/shell/popups/PopupTutorial.h"

namespace qv {
namespace {

constexpr const char* BATTLE = "PanelDashboard.m_ButtonBattle";
constexpr const char* MARKED_LEVEL = "UIWorld_1/Level2";

/// A new player, on the main menu.
class TutorialOverlay : public testing::Test {
protected:
    TutorialOverlay() {
        m_Game.Start();
        GoToMainMenu(m_Game);
    }

    static bool IsUp() { return !Node::FindAll<PopupTutorial>().empty(); }
    static bool IsPassed() { return ProfileManager::MyProfile()->IsTutorialPassed(TutorialType::BattleSelectLevel); }
    // A control under the overlay can exist and be enabled yet not be reachable, so all three are
    // required. A missing node gives false, which makes this usable for polling.
    bool CanTap(std::string_view query) const {
        const std::optional<InspectedNode> node = m_Game.Find(query);
        return node && node->enabled && node->reachable;
    }

    Harness m_Game;
};

TEST_F(TutorialOverlay, PointsAtTheSecondLevelAndGoesWhenItIsTapped) {
    m_Game.Tap(BATTLE);
    m_Game.WaitUntil(IsUp, "the tutorial's overlay");
    EXPECT_FALSE(CanTap("PopupSelectLevel/Header/Close")) << "only the marked level can be tapped";
    m_Game.Tap(MARKED_LEVEL);
    m_Game.WaitUntil([] { return !IsUp(); }, "the overlay to go");
    EXPECT_TRUE(IsPassed());
    EXPECT_FALSE(GameManager::Instance()->GetTutorialMode());
}

// Closed before its step comes up, the level select fades out with the step's level still on the screen.
TEST_F(TutorialOverlay, AScreenClosedBeforeItsStepLeavesTheMenuFreeAndTheStepToDo) {
    m_Game.Tap(BATTLE);
    ScreenOf<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL)->OnClose();
    m_Game.WaitUntil([this] { return CanTap(BATTLE); }, "the battle button to be free again");
    EXPECT_FALSE(IsUp());
    EXPECT_FALSE(IsPassed());
    EXPECT_FALSE(GameManager::Instance()->GetTutorialMode());

    // The step was never passed, so opening the level select again has to bring it up.
    m_Game.Tap(BATTLE);
    m_Game.WaitUntil(IsUp, "the step at the next opening");
    m_Game.Tap(MARKED_LEVEL);
    EXPECT_TRUE(IsPassed());
}

// Nothing but its control can be pressed while a step is up, but code can still close the screen below it.
TEST_F(TutorialOverlay, WithdrawsWhenItsControlLeavesTheScreenAndLocksALockedLevelAgain) {
    m_Game.Tap(BATTLE);
    m_Game.WaitUntil(IsUp, "the tutorial's overlay");
    const Ref<PopupSelectLevel> levels = ScreenOf<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
    levels->OnClose();
    m_Game.WaitUntil([this] { return CanTap(BATTLE); }, "the battle button to be free again");
    EXPECT_FALSE(IsUp());
    EXPECT_FALSE(IsPassed());
    // Index 1 is the second level. The step made it tappable for a player who has not unlocked it,
    // so withdrawing has to undo that and remove the pointer as well.
    EXPECT_FALSE(levels->WorldMap()->Levels().at(1)->Self().GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(levels->WorldMap()->Levels().at(1)->Self().FindDescendant("Pointer"));
}

}  // namespace
}  // namespace qv
