/*
 * Builds the sorted list of spare pieces and spreads the filling of its cells over several frames.
 * `Setup` collects and sorts the pieces, `UpdateUIItemInfo` empties the old cells, and `FillShare`
 * then fills them in order, with `FillRest` calling it once a frame until `IsFilled`. The rule
 * behind it all is that cell i holds piece i for every i below `m_FilledCells`, so a change in the
 * order of the pieces must be followed by a refill.
 */
#include "ui/equipment/crafting/UIPanelItemCraftList.h"

#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/OwnedEquipment.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Dropdown.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/crafting/PanelCrafting.h"
#include "ui/equipment/crafting/UIItemCraftAndSlot.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UIPanelItemCraftList);

void UIPanelItemCraftList::Describe(Fields& fields) {
    fields("panelCrafting", panelCrafting);
    fields("m_DropdownSelectSortType", m_DropdownSelectSortType);
    fields("m_PanelItem", m_PanelItem);
    fields("m_UIItemCraftingPrefab", m_UIItemCraftingPrefab);
}

void UIPanelItemCraftList::Expose(Operations& operations) {
    operations("OnChangeSortingType", [this] { OnChangeSortingType(); });
}

void UIPanelItemCraftList::Setup(const PiecesByKind& pieces, Callback<UIItemCraftAndSlot&> onSelect,
                                 Callback<UIItemCraftAndSlot&> onDeselect, FirstShare first) {
    // Taken straight from the four lists, so that each of a veteran's pieces is copied once.
    m_EquipmentItems.clear();
    m_EquipmentItems.reserve(pieces.weapons.size() + pieces.helmets.size() + pieces.armors.size() +
                             pieces.wings.size());
    const auto addSpare = [this](const auto& list) {
        for (const auto& piece : list) {
            if (!piece->IsUsing()) m_EquipmentItems.push_back(piece);
        }
    };
    addSpare(pieces.weapons);
    addSpare(pieces.helmets);
    addSpare(pieces.armors);
    addSpare(pieces.wings);
    OnSelectCallBack = std::move(onSelect);
    OnDeselectCallBack = std::move(onDeselect);
    // Sorting has to come before the filling, since cells take their pieces by index.
    OnSorting();
    UpdateUIItemInfo(first);
}

void UIPanelItemCraftList::OnSorting() {
    SortPieces(m_EquipmentItems, m_CurrentSortingType);
}

void UIPanelItemCraftList::OnEnable() {
    // Stops a filling that may still be waiting, so that two of them don't each fill a share in
    // the same frame.
    StopAllRoutines();
    if (!IsFilled()) StartRoutine(FillRest());
}

// Cells are kept from one filling to the next, so those of the last one are hidden and let go of their pieces first:
// until it is filled again, a cell shows nothing that a tap could choose.
void UIPanelItemCraftList::UpdateUIItemInfo(FirstShare first) {
    // An old filling must not go on while the cells are emptied and the count returns to 0.
    StopAllRoutines();
    m_UIItemPools.Init(0, m_UIItemCraftingPrefab, m_PanelItem);
    for (const Ref<UIItemCraftAndSlot>& cell : m_UIItemPools) {
        if (!cell->m_Data()) continue;
        Show(cell, false);
        cell->SetData(nullptr);
        cell->SetReadyCraft(false);
        cell->SetSelect(false);
    }
    m_FilledCells = 0;
    if (first == FirstShare::NOW) FillShare();
    // On a hidden page no routine is started; `OnEnable` picks the filling up from `m_FilledCells`
    // when the page is shown.
    if (!IsFilled() && Self().IsActive()) StartRoutine(FillRest());
}

void UIPanelItemCraftList::FillShare() {
    // With 70 pieces the calls end at 32, 64 and 70; the minimum keeps the last share inside the
    // list.
    const int end = std::min<int>(m_FilledCells + CELLS_PER_FRAME, std::ssize(m_EquipmentItems));
    for (; m_FilledCells < end; ++m_FilledCells) {
        const std::shared_ptr<EquipmentItemData>& piece = m_EquipmentItems[m_FilledCells];
        // Cells left from an earlier filling are used again, and new ones are made only when the
        // pool runs out.
        const Ref<UIItemCraftAndSlot> cell =
            m_FilledCells < m_UIItemPools.Count() ? m_UIItemPools[m_FilledCells] : m_UIItemPools.AddNewItem();
        ShowPiece(cell, *piece);
        cell->SetLockCombine(piece->IsLockCombine());
        cell->SetData(piece);
        cell->SetReadyCraft(false);
        cell->SetSelect(false);
        cell->OnSelectCallBack = OnSelectCallBack;
        cell->OnDeselectCallBack = OnDeselectCallBack;
        Show(cell, !m_ShownKind || cell->m_EquipmentType == *m_ShownKind);
    }
}

Routine UIPanelItemCraftList::FillRest() {
    while (!IsFilled()) {
        co_await NextFrame();
        FillShare();
    }
}

void UIPanelItemCraftList::OnChangeSortingType() {
    // The dropdown's value is cast as it is, so its options must stand in the order of the
    // `SortingType` values.
    m_CurrentSortingType = static_cast<SortingType>(m_DropdownSelectSortType->Value());
    OnSorting();
    UpdateUIItemInfo();
    // The refill has cleared the marks on the cells, so the page is told to select its current
    // recipe afresh.
    if (panelCrafting) panelCrafting->OnSelectRecipe(panelCrafting->CurrentRecipe());
}

void UIPanelItemCraftList::ActiveEquipmentByType(EquipmentType kind) {
    // Remembered for cells that are filled later; the loop below deals only with those already
    // filled.
    m_ShownKind = kind;
    for (int i = 0; i < m_FilledCells; ++i) Show(m_UIItemPools[i], m_UIItemPools[i]->m_EquipmentType == kind);
}

Ref<UIItemCraftAndSlot> UIPanelItemCraftList::GetUIItem(int inventoryID) const {
    for (int i = 0; i < m_FilledCells; ++i) {
        const Ref<UIItemCraftAndSlot>& cell = m_UIItemPools[i];
        // A hidden cell of another kind is passed over even if it holds this piece. While the
        // filling is still going on, a piece further down the list isn't found either.
        if (cell->Self().IsActiveSelf() && cell->m_InventoryID == inventoryID) return cell;
    }
    return nullptr;
}

std::vector<Ref<UIItemCraftAndSlot>> UIPanelItemCraftList::Cells() const {
    std::vector<Ref<UIItemCraftAndSlot>> cells;
    cells.reserve(m_FilledCells);
    m_CellsLookedAt += m_FilledCells;
    for (int i = 0; i < m_FilledCells; ++i) cells.push_back(m_UIItemPools[i]);
    return cells;
}

}  // namespace qv
