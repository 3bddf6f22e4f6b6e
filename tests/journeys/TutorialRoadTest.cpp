#include <gmock/gmock.h>

#include <functional>

#include "data/equipment/GearData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Lift.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "profile/heroes/CharacterProfileData.h"
#include "profile/tutorial/TutorialElement.h"
#include "profile/tutorial/TutorialManager.h"
#include "profile/tutorial/TutorialType.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/gears/UIPanelGear.h"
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

/// Waits for the pointing hand and taps what it points at, as a new player would. Nothing else on the screen may
/// take the tap meanwhile.
void TapWhereThePointerIs(Harness& game, TutorialType step, const std::function<bool()>& isDone = {}) {
    SCOPED_TRACE("tutorial step " + std::to_string(static_cast<int>(step)));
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
    ASSERT_TRUE(pointed->FindDescendant("Pointer")) << "the hand points at " << pointed->Path();
    // The lift takes a frame, and a page may still be sliding in under the hand.
    const auto seenOf = [&game, &pointed] {
        const std::vector<InspectedNode> shown = game.Ui();
        const auto seen = std::ranges::find(shown, pointed, &InspectedNode::node);
        return seen == shown.end() ? std::optional<InspectedNode>() : *seen;
    };
    std::optional<InspectedNode> seen = seenOf();
    game.WaitUntil(
        [&] {
            const std::optional<InspectedNode> before = std::exchange(seen, seenOf());
            return seen && seen->reachable && before && before->rect == seen->rect;
        },
        "the pointed control to stand within reach");
    for (const InspectedNode& other : game.Ui()) {
        if (other.button && other.reachable) EXPECT_EQ(other.node, pointed) << other.path << " can be tapped too";
    }
    game.TapAt({seen->rect.x + seen->rect.z / 2, seen->rect.y + seen->rect.w / 2});
    if (isDone) return game.WaitUntil(isDone, "the tap to take effect");
    game.WaitUntil([step] { return IsPassed(step); }, "the step to count as passed");
}

// From the title's "tap to start" on, every tap is one that the tutorial points at.
TEST(TutorialRoad, ANewPlayerFollowsThePointerFromTheFirstTapToTheStartOfLevelTwo) {
    Harness game;
    game.Start();
    game.WaitForScene(SceneName::TITLE);
    // Without an account nothing goes to the game server or comes back from it, so no copy of it may take the
    // profile's place and send the player back through the title.
    const std::shared_ptr<PlayerProfile> started = ProfileManager::MyProfile();
    const auto expectTheSameProfile = [&game, &started](std::string_view when) {
        EXPECT_EQ(ProfileManager::MyProfile().get(), started.get()) << "the profile was replaced " << when;
        EXPECT_EQ(game.CountLogged("IRequest bytes.Length"), 0) << "the game server answered " << when;
        EXPECT_EQ(game.CountLogged("LoadPlayerProfile"), 0) << when;
    };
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
    // The box's reveal ends with the way back to the victory.
    TapWhereThePointerIs(game, TutorialType::BoxOpen);
    TapWhereThePointerIs(game, TutorialType::WinNext);
    game.WaitForScene(SceneName::MENU);

    expectTheSameProfile("on the way to the menu");
    TapWhereThePointerIs(game, TutorialType::InventoryTab);
    EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), SceneName::MENU);
    EXPECT_GE(ProfileManager::MyProfile()->lv, 1);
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
    // The last free upgrade opens the weapon's first gear slot long before its level would.
    TapWhereThePointerIs(game, TutorialType::UnlockSkill);
    const auto weapon =
        ProfileManager::MyProfile()->GetCharacterProfile(ProfileManager::MyProfile()->sldc)->GetEquippedWeaponData();
    ASSERT_TRUE(weapon);
    ASSERT_TRUE(weapon->GetGearData(1));
    EXPECT_EQ(weapon->GetGearData(1)->i, UIPanelGear::FIRST_WEAPON_GEAR);
    EXPECT_LT(weapon->lv, UIPanelGear::FIRST_SLOT_LEVEL);
    TapWhereThePointerIs(game, TutorialType::CloseDetails);
    TapWhereThePointerIs(game, TutorialType::DashBoard);
    TapWhereThePointerIs(game, TutorialType::Battle);
    TapWhereThePointerIs(game, TutorialType::BattleSelectLevel);
    TapWhereThePointerIs(game, TutorialType::BattleEnter);
    game.WaitForScene(SceneName::CAMPAIGN);
    game.WaitUntil([] { return static_cast<bool>(IngameManager::Instance()); }, "the match");
    EXPECT_EQ(IngameManager::Instance()->GetCurrentLevel(), 2);
    EXPECT_EQ(ProfileManager::MyProfile()->GetUpgradeTime(), PopupItemDetails::FREE_UPGRADES);
    expectTheSameProfile("in the menu");
}

// A step may come up for a control on a page of the menu that is not shown (its screen was opened from another
// page): the hand must not leave every control blocked behind the overlay.
TEST(TutorialRoad, AStepWhoseControlIsOutOfSightGivesTheScreenBack) {
    Harness game;
    SeedFixtureProfile(game, "midgame");
    game.Start();
    GoToMainMenu(game);
    std::erase(ProfileManager::MyProfile()->tut, TutorialType::InventoryPreUpgrade);
    // The weapon slot it points at is on the inventory's page, beside the dashboard's.
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::InventoryPreUpgrade);
    ASSERT_FALSE(Node::FindAll<PopupTutorial>().empty());
    game.WaitUntil(
        [&game] {
            return std::ranges::any_of(game.Ui(),
                                       [](const InspectedNode& node) { return node.button && node.reachable; });
        },
        "a control within reach", 3);
    EXPECT_FALSE(IsPassed(TutorialType::InventoryPreUpgrade));
}

}  // namespace
}  // namespace qv
