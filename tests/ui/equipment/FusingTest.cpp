/*
 * Drives the fuse popup over the veteran's save, partly by calling its handlers and partly by
 * tapping, and compares its counters with the profile behind it. Each test opens the popup for one
 * piece through Open, which also keeps it in m_Fuse for the helpers that search its node tree.
 * Dust or piece changes that the popup must know about go into the profile before its Setup, which
 * one test therefore runs a second time. Choosing material or dust only reserves it; the profile
 * pays when the fuse itself runs.
 */
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/ui/TextField.h"
#include "ui/equipment/EquipmentPopupsFixture.h"
#include "ui/equipment/fusing/PopupFuse.h"
#include "ui/equipment/fusing/UIPanelAddDust.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {
namespace {

class Fusing : public EquipmentPopups {
protected:
    // The piece must exist, since its fields are read unchecked. Setup runs before the popup is
    // shown, and the wait lets the fade pass before a test taps anything.
    Ref<PopupFuse> Open(int inventoryID) {
        const auto piece = Piece(inventoryID);
        const Ref<PopupFuse> fuse = Screen<PopupFuse>(UIID::POPUP_FUSE);
        fuse->Setup(inventoryID, piece->did, piece->dvt);
        GUIManager::Instance()->ShowUIPopup(fuse, false);
        m_Game.Wait(FADE_SECONDS);
        m_Fuse = fuse;
        return fuse;
    }

    // Collects the IDs of active cells that sit directly under a node named "Content". Cells
    // elsewhere in the popup are left out, so a piece shown there does not count as a candidate.
    std::vector<int> Candidates() const {
        std::vector<int> shown;
        for (const Ref<UIItem>& cell : m_Fuse->Self().GetComponentsInChildren<UIItem>()) {
            if (cell->Self().IsActive() && cell->Self().Parent()->Name() == "Content")
                shown.push_back(cell->m_InventoryID);
        }
        return shown;
    }

    // Unlike Candidates, this takes the first active match anywhere in the popup, and null when
    // there is none.
    Ref<UIItem> CellOf(int inventoryID) const {
        for (const Ref<UIItem>& cell : m_Fuse->Self().GetComponentsInChildren<UIItem>()) {
            if (cell->Self().IsActive() && cell->m_InventoryID == inventoryID) return cell;
        }
        return nullptr;
    }

    // The piece must have an active cell, because the result of CellOf is dereferenced directly.
    bool IsTicked(int inventoryID) const { return CellOf(inventoryID)->m_SelectedTick->IsActiveSelf(); }

    Ref<PopupFuse> m_Fuse;
};

TEST_F(Fusing, OffersOnlySparePiecesOfTheKindAndNotThePieceItself) {
    Piece(OTHER_SPARE_WEAPON)->Use(false);
    // The wear mark of the worn weapon disagrees with its wearer, as in an old save.
    Piece(WORN_WEAPON)->Use(false);
    Open(SPARE_WEAPON);
    const std::vector<int> shown = Candidates();
    EXPECT_THAT(shown, testing::Contains(OTHER_SPARE_WEAPON));
    EXPECT_THAT(shown, testing::Not(testing::Contains(SPARE_WEAPON)));
    EXPECT_THAT(shown, testing::Not(testing::Contains(WORN_WEAPON)));
    EXPECT_THAT(shown, testing::Not(testing::Contains(SPARE_WING)));
    // Choosing by ID bypasses the list, so the popup itself has to refuse the worn piece.
    m_Fuse->OnSelectItem(WORN_WEAPON);
    EXPECT_EQ(m_Fuse->GetTotalAddItem(), 0);
}

TEST_F(Fusing, ChoosingAndUnchoosingMovesTheValue) {
    Open(SPARE_WEAPON);
    const auto material = Piece(OTHER_SPARE_WEAPON);
    // The expected value comes from the same game data as the popup's, so the test does not depend
    // on the numbers in the table.
    const int worth = GameData::Instance()->GetFuseValue(material->GetRarity(), material->rk, material->lv);
    m_Fuse->OnSelectItem(OTHER_SPARE_WEAPON);
    EXPECT_EQ(m_Fuse->MaterialValue(), worth);
    EXPECT_TRUE(IsTicked(OTHER_SPARE_WEAPON));
    // OnSelectItem is a toggle: the same ID a second time takes the piece back.
    m_Fuse->OnSelectItem(OTHER_SPARE_WEAPON);
    EXPECT_EQ(m_Fuse->MaterialValue(), 0);
    EXPECT_FALSE(IsTicked(OTHER_SPARE_WEAPON));
}

TEST_F(Fusing, ALockedPieceAsksFirstAndIsNotChosenByTheUnlock) {
    Open(SPARE_WEAPON);
    m_Fuse->OnSelectItem(LOCKED_WEAPON);
    EXPECT_EQ(m_Fuse->GetTotalAddItem(), 0);
    // Unlocking changes the piece but not the choice, so the count stays 0 until the piece is
    // selected once more.
    m_Game.Tap("UIPanelWarningLockCombine.m_ButtonUnlock");
    EXPECT_FALSE(Piece(LOCKED_WEAPON)->IsLockCombine());
    EXPECT_EQ(m_Fuse->GetTotalAddItem(), 0);
    m_Fuse->OnSelectItem(LOCKED_WEAPON);
    EXPECT_TRUE(m_Fuse->IsChosen(LOCKED_WEAPON));
}

// Sorting refills the cells; a piece that stays chosen must still show that it will be spent.
TEST_F(Fusing, AnotherOrderKeepsTheTicksOfTheChosenPieces) {
    Open(SPARE_WEAPON);
    m_Fuse->OnSelectItem(OTHER_SPARE_WEAPON);
    m_Game.Tap("UIPanelItemList.m_DropdownSelectSortType");
    m_Game.Tap("By level");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_TRUE(IsTicked(OTHER_SPARE_WEAPON));
    // Piece 20 was never chosen. Its check catches ticks that spread to other cells when the list
    // is refilled.
    EXPECT_FALSE(IsTicked(SPARE_WEAPON + 2));
}

TEST_F(Fusing, TheDustChooserStaysWithinThePool) {
    Profile().SetDust(50);
    Open(SPARE_WEAPON);
    m_Game.Tap("PopupFuse.m_UIPoolDust");
    const Ref<UIPanelAddDust> chooser = m_Fuse->Self().GetComponentInChildren<UIPanelAddDust>();
    const Ref<TextField> field = chooser->Self().GetComponentInChildren<TextField>();
    struct Case {
        std::string typed;
        int amount;
    };
    // The cases share one field, so their order matters. With 50 in the pool, "999" is cut to 50
    // and "-3" is raised to 0, while "x1" is no number and leaves the 12 of the case before it,
    // which the confirm button then takes.
    for (const auto& [typed, amount] : {Case{"20", 20}, {"999", 50}, {"-3", 0}, {"12", 12}, {"x1", 12}}) {
        field->SetText(typed);
        EXPECT_EQ(chooser->Amount(), amount) << typed;
    }
    m_Game.Tap("UIPanelAddDust.m_ButtonConfirm");
    EXPECT_EQ(m_Fuse->SelectedDust(), 12);
    // The pool shown is the profile's dust less the reservation: 50 - 12 = 38.
    EXPECT_EQ(m_Fuse->PoolDust(), 38);
    EXPECT_EQ(Profile().GetDust(), 50) << "chosen dust is only a reservation";
    m_Fuse->OnClearSelectedDust();
    EXPECT_EQ(m_Fuse->PoolDust(), 50);
}

TEST_F(Fusing, ASecondFuseBeforeTheRankUpHasShownDoesNothing) {
    Open(SPARE_WEAPON);
    Profile().SetDust(100000);
    // The dust arrived after Open, so the popup is set up again to count it.
    m_Fuse->Setup(SPARE_WEAPON, Piece(SPARE_WEAPON)->did, EquipmentType::WEAPON);
    m_Fuse->OnAddDust(m_Fuse->FuseCost());
    m_Fuse->OnFuse();
    // No time passes between the two calls, so the first rank-up is still being shown when the
    // second arrives.
    m_Fuse->OnFuse();
    EXPECT_EQ(Piece(SPARE_WEAPON)->rk, 2);
    EXPECT_EQ(Profile().GetDust(), 100000 - GameData::Instance()->GetFuseCost(Piece(SPARE_WEAPON)->GetRarity(), 2));
    EXPECT_EQ(m_Fuse->SelectedDust(), 0) << "the choice is spent at once";
}

// Leaving before the rank-up reaches its picture change must still refresh what the piece looks like below.
TEST_F(Fusing, ClosingStraightAfterAFuseStillRefreshesTheDetails) {
    int refreshes = 0;
    Object listener;
    // Listening starts before Open, so a refresh caused by merely opening the popup would be
    // counted too.
    EventManager::StartListening(Event::UPDATE_ITEM_UI, &listener, [&refreshes] { ++refreshes; });
    Profile().SetDust(100000);
    Open(SPARE_WEAPON);
    m_Fuse->OnAddDust(m_Fuse->FuseCost());
    m_Fuse->OnFuse();
    m_Fuse->OnClose();
    EXPECT_EQ(refreshes, 1);
    // Two seconds give a late rank-up step the chance to fire; the refresh made on closing must
    // not be followed by another.
    m_Game.Wait(2);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Fusing, TheTopRankShowsMaxAndRefusesMaterial) {
    Open(WORN_WEAPON + 0);
    EXPECT_EQ(m_Game.TextOf("Value/Bar/Caption"), "Max");
    EXPECT_FALSE(m_Game.WaitFor("PopupFuse.m_ButtonFuse").enabled);
    m_Fuse->OnSelectItem(SPARE_WEAPON);
    EXPECT_EQ(m_Fuse->GetTotalAddItem(), 0);
}

TEST_F(Fusing, ARareRankFourPieceAtExactlyTheCostReachesTheTopRank) {
    Piece(SPARE_WEAPON)->rk = 4;
    const int cost = GameData::Instance()->GetFuseCost(Rarity::RARE, 5);
    Profile().SetDust(cost);
    Open(SPARE_WEAPON);
    // One short of the cost keeps the button off. The next call adds to this amount instead of
    // replacing it, which brings the choice to exactly the cost.
    m_Fuse->OnAddDust(cost - 1);
    EXPECT_FALSE(m_Game.WaitFor("PopupFuse.m_ButtonFuse").enabled);
    m_Fuse->OnAddDust(1);
    EXPECT_TRUE(m_Game.WaitFor("PopupFuse.m_ButtonFuse").enabled);
    m_Game.Tap("PopupFuse.m_ButtonFuse");
    EXPECT_EQ(Piece(SPARE_WEAPON)->rk, 5);
    EXPECT_EQ(Piece(SPARE_WEAPON)->GetMaxLevel(), 120);
    m_Game.WaitUntil([this] { return m_Game.IsShown("TopRank/Caption"); }, "the top-rank notice");
}

}  // namespace
}  // namespace qv
