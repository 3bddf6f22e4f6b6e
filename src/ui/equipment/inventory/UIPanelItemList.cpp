/*
 * Turns a list of pieces into a grid of pooled cells. Setup and a change of sort type sort the
 * list and redraw it if the panel is active; enabling the panel redraws it too. Redraw fills a
 * first batch at once and leaves the rest to the FillFrom routine. Piece and cell share one index,
 * so a new order means filling again from cell 0. Taps go back to the owner as inventory ids.
 */
#include "ui/equipment/inventory/UIPanelItemList.h"

#include <algorithm>

#include "core/kinds/ItemType.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/items/ItemPackage.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Dropdown.h"
#include "profile/tutorial/TutorialElement.h"
#include "profile/tutorial/TutorialType.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/equipment/widgets/UIItemPackage.h"

namespace qv {

using namespace EquipmentUi;

namespace {

// With 50 pieces, 20 cells are filled at once and the other 30 follow one per 0.1 s, so the grid
// is complete after about 3 s.
constexpr int FIRST_BATCH = 20;
constexpr float SECONDS_PER_CELL = 0.1f;

}  // namespace

REGISTER_COMPONENT(UIPanelItemList);

void UIPanelItemList::Describe(Fields& fields) {
    fields("m_DropdownSelectSortType", m_DropdownSelectSortType);
    fields("m_PanelItem", m_PanelItem);
    fields("m_UIItemPrefab", m_UIItemPrefab);
    fields("m_TopBorder", m_TopBorder);
    fields("m_BottomBorder", m_BottomBorder);
    fields("m_UIItemDust", m_UIItemDust);
    fields("IsActiveLockCombine", IsActiveLockCombine);
}

void UIPanelItemList::Expose(Operations& operations) {
    operations("OnChangeSortingType", [this] { OnChangeSortingType(); });
    operations("OnValueChanged", [this] { OnValueChanged(); });
}

void UIPanelItemList::Setup(const PiecesByKind& pieces, Callback<int> onClick, CharacterType hero) {
    // Stored before the other Setup runs, because that one sorts and draws with this hero at once.
    m_CharacterType = hero;
    Setup(pieces.Joined(), std::move(onClick));
}

void UIPanelItemList::Setup(PieceList pieces, Callback<int> onClick) {
    m_EquipmentItems = std::move(pieces);
    m_OnClickCallback = std::move(onClick);
    SortAndRedraw();
}

void UIPanelItemList::UpdateDust() {
    if (!m_UIItemDust) return;
    const int dust = Profile().GetDust();
    Show(m_UIItemDust, dust > 0);
    if (dust > 0) m_UIItemDust->Setup(ItemPackage(ItemType::DUST, dust));
}

void UIPanelItemList::OnChangeSortingType() {
    m_CurrentSortingType = static_cast<SortingType>(m_DropdownSelectSortType->Value());
    SortAndRedraw();
}

void UIPanelItemList::OnValueChanged() {
    const float top = m_TopBorder->Position().y;
    const float bottom = m_BottomBorder->Position().y;
    for (const Ref<UIItem>& cell : m_UIItemPools) {
        const float height = cell->Position().y;
        // Switches the content and not the cell itself, so the cell keeps its place in the grid. A
        // cell exactly on a border counts as inside.
        cell->ShowContent(height >= bottom && height <= top);
    }
}

Ref<UIItem> UIPanelItemList::GetUIItem(int inventoryID) const {
    for (const Ref<UIItem>& cell : m_UIItemPools) {
        // A cell that a redraw has hidden still holds the id of an older piece, hence the test for
        // an active one.
        if (cell->Self().IsActiveSelf() && cell->m_InventoryID == inventoryID) return cell;
    }
    return nullptr;
}

void UIPanelItemList::SortAndRedraw() {
    SortPieces(m_EquipmentItems, m_CurrentSortingType, m_CharacterType);
    // A FillFrom still waiting would go on from its old index in the new order, so it is stopped
    // first. An inactive panel is just sorted; OnEnable draws it later.
    StopAllRoutines();
    if (Self().IsActive()) Redraw();
}

void UIPanelItemList::Redraw() {
    const int batch = std::min(PieceCount(), FIRST_BATCH);
    m_UIItemPools.Init(batch, m_UIItemPrefab, m_PanelItem);
    MarkFirstCellForTutorial();
    for (int i = 0; i < batch; ++i) FillCell(i);
    m_FilledCells = batch;
    // Cells left from an earlier, longer list are hidden here; FillFrom shows again those it
    // reaches.
    for (int i = batch; i < m_UIItemPools.Count(); ++i) Show(m_UIItemPools[i], false);
    if (PieceCount() > batch) StartRoutine(FillFrom(batch));
}

void UIPanelItemList::MarkFirstCellForTutorial() {
    if (m_UIItemPools.Count() == 0 || Profile().IsTutorialPassed(TutorialType::InventoryPreEquip)) return;
    m_UIItemPools[0]->Self().GetOrAddComponent<TutorialElement>()->m_TutorialID = TutorialType::InventoryPreEquip;
}

void UIPanelItemList::FillCell(int index) {
    const EquipmentItemData& piece = *m_EquipmentItems[index];
    const Ref<UIItem> cell = index < m_UIItemPools.Count() ? m_UIItemPools[index] : m_UIItemPools.AddNewItem();
    Show(cell, true);
    ShowPiece(cell, piece);
    // A reused cell may have been blanked by OnValueChanged while it was out of sight.
    cell->ShowContent(true);
    if (IsActiveLockCombine) cell->SetLockCombine(piece.IsLockCombine());
    cell->ActiveItem(FitsHero(piece, m_CharacterType));
    // The id is copied into the callback, so a tap still names the right piece after the list has
    // been sorted anew.
    cell->SetOnClickCallback({this, [this, id = piece.id] { OnClickItem(id); }});
    m_OnCellFilled(*cell);
}

// A cell has no place until the frame's layout has run, so each pass follows its wait.
Routine UIPanelItemList::FillFrom(int index) {
    for (; index < PieceCount(); ++index) {
        FillCell(index);
        m_FilledCells = index + 1;
        co_await Seconds(SECONDS_PER_CELL);
        OnValueChanged();
    }
}

void UIPanelItemList::OnClickItem(int inventoryID) {
    if (!m_OnClickCallback) return;
    PlayClick();
    m_OnClickCallback(inventoryID);
}

}  // namespace qv
