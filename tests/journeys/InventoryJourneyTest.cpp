/*
 * Opens the popups of the inventory page by taps, checks what they show and closes them again.
 * SetUp leaves the page at rest with no popup over it. From there a test taps, waits until the
 * expected popup is on top, looks at it and goes back through CloseBackToTheTab, which leaves the
 * page ready for the next tap.
 */
#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/heroes/CharacterProfileData.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/couriers/PopupCourier.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

// Waited out after each change of the top popup, before a test reads or taps anything.
constexpr double FADE_SECONDS = 0.3;
/// In the veteran's bag: a spare weapon at level 1. Larz wears weapon 1.
constexpr int SPARE_WEAPON = 18;
constexpr int LARZ_WEAPON = 1;

/// Opens the inventory's popups by taps, on the veteran's save.
class InventoryJourney : public testing::Test {
protected:
    void SetUp() override {
        SeedFixtureProfile(m_Game, "veteran");
        m_Game.Start();
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        m_Game.Tap("InventoryTab");
        // The page slides in; a tap lands where it is meant only once it has come to rest.
        Vec4 last{-1};
        // Rest means that two looks in a row find the name reachable and in the same rectangle.
        // The first look cannot pass, since last starts with a negative size. A look that finds no
        // name leaves last as it was.
        m_Game.WaitUntil(
            [this, &last] {
                const std::optional<InspectedNode> name = m_Game.Find("PanelInventory.m_TextCharacterName");
                const bool isResting = name && name->reachable && name->rect == last;
                if (name) last = name->rect;
                return isResting;
            },
            "the inventory page at rest");
    }

    // PANEL_MAINMENU stands for no popup at all, so waiting for that ID means waiting until the
    // last popup has gone.
    static UIID TopPopup() {
        const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
        return top ? top->ID() : UIID::PANEL_MAINMENU;
    }

    void WaitForTop(UIID id) {
        m_Game.WaitUntil([id] { return TopPopup() == id; }, "the popup on top");
        m_Game.Wait(FADE_SECONDS);
    }

    /// Closes the popup on top and checks that the tab is what is left.
    void CloseBackToTheTab(std::string_view closeButton) {
        // Reachability is asked only after the wait, once no popup is left on top and the fade
        // time has passed.
        m_Game.Tap(closeButton);
        WaitForTop(UIID::PANEL_MAINMENU);
        EXPECT_TRUE(m_Game.Find("PanelInventory.m_TextCharacterName")->reachable);
    }

    // Finds the cell by the piece it holds, so the order of the grid does not matter. The first
    // cell with that ID is tapped at its centre, and a missing piece fails with its ID.
    void TapGridPiece(int inventoryID) {
        for (const InspectedNode& seen : m_Game.Ui()) {
            const Ref<UIItemMenu> cell = seen.node->GetComponent<UIItemMenu>();
            if (!cell || cell->m_InventoryID != inventoryID) continue;
            m_Game.TapAt({seen.rect.x + seen.rect.z / 2, seen.rect.y + seen.rect.w / 2});
            return;
        }
        FAIL() << "piece " << inventoryID << " is not in the spare pieces";
    }

    static Ref<PopupItemDetails> Details() {
        return GUIManager::Instance()->GetUICanvasByID<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
    }

    Harness m_Game;
};

TEST_F(InventoryJourney, APieceOfTheGridOpensItsDetailsForTheHeroWithUse) {
    TapGridPiece(SPARE_WEAPON);
    WaitForTop(UIID::POPUP_ITEM_DETAILS);
    EXPECT_EQ(Details()->InventoryID(), SPARE_WEAPON);
    EXPECT_TRUE(m_Game.IsShown("PopupItemDetails.m_ButtonUse"));
    EXPECT_EQ(Details()->firstCheck, PopupItemDetails::LAYOUT_FRAMES) << "the layout was rebuilt after opening";
    CloseBackToTheTab("PopupItemDetails.m_ButtonClose");
}

TEST_F(InventoryJourney, AWornPieceOpensItsDetailsWithoutUse) {
    // The worn piece comes first and the spare one second, so the Use button has to go from hidden
    // to shown between two openings in the same session.
    m_Game.Tap("PanelInventory.m_UIWeaponItem");
    WaitForTop(UIID::POPUP_ITEM_DETAILS);
    EXPECT_EQ(Details()->InventoryID(), LARZ_WEAPON);
    EXPECT_FALSE(m_Game.IsShown("PopupItemDetails.m_ButtonUse"));
    CloseBackToTheTab("PopupItemDetails.m_ButtonClose");

    // Another piece after it is shown in full, not the last one's leftovers.
    TapGridPiece(SPARE_WEAPON);
    WaitForTop(UIID::POPUP_ITEM_DETAILS);
    EXPECT_EQ(Details()->InventoryID(), SPARE_WEAPON);
    EXPECT_TRUE(m_Game.IsShown("PopupItemDetails.m_ButtonUse"));
}

TEST_F(InventoryJourney, StatsShowTheShownHerosTotals) {
    // The expected text is built from the profile's own total, in the format the popup is expected
    // to use, so the test holds no fixed number that a change to the seeded save would upset.
    const auto larz = ProfileManager::MyProfile()->GetCharacterProfile(CharacterType::LARZ);
    m_Game.Tap("PanelInventory.m_ButtonStats");
    WaitForTop(UIID::POPUP_STATS);
    EXPECT_EQ(m_Game.TextOf("PopupStats.m_TextHP"), "HP " + larz->GetTotalHP().ToString3());
    CloseBackToTheTab("PopupStats.m_ButtonClose");
}

TEST_F(InventoryJourney, EveryOtherButtonOpensItsPopupAndItsCloseLeadsBack) {
    // Each row pairs a button with the popup it must open and that popup's own close button. A new
    // row needs a button that can be tapped from the bare inventory page, because each pass starts
    // and ends there.
    const struct {
        const char* button;
        UIID popup;
        const char* close;
    } cases[] = {
        {"PanelInventory.m_ButtonSkillTree", UIID::POPUP_SKILLTREE, "PopupSkillTree.m_ButtonClose"},
        {"PanelInventory.m_ButtonAllItem", UIID::POPUP_ALL_ITEM, "PopupAllItem.m_ButtonClose"},
        {"PanelInventory.m_ButtonChangeCharacter", UIID::POPUP_CHARACTER, "PopupCharacter.m_ButtonClose"},
        {"PanelInventory.m_UICourierItem", UIID::POPUP_COURIER, "PopupCourier.m_ButtonClose"},
    };
    for (const auto& each : cases) {
        // Names the button in a failure, since all rows share the same checks.
        SCOPED_TRACE(each.button);
        m_Game.Tap(each.button);
        WaitForTop(each.popup);
        CloseBackToTheTab(each.close);
    }
    // The loop has already closed this popup, so the check reads the courier it still holds after
    // its last opening.
    const auto courier = GUIManager::Instance()->GetUICanvasByID<PopupCourier>(UIID::POPUP_COURIER);
    EXPECT_EQ(courier->CurrentCourierID(), ProfileManager::MyProfile()->cce) << "it opens on the courier worn";
}

}  // namespace
}  // namespace qv
