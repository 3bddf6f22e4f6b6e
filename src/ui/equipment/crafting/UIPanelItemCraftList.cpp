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
                                 Callback<UIItemCraftAndSlot&> onDeselect) {
    m_EquipmentItems.clear();
    for (const auto& piece : pieces.Joined()) {
        if (!piece->IsUsing()) m_EquipmentItems.push_back(piece);
    }
    OnSelectCallBack = std::move(onSelect);
    OnDeselectCallBack = std::move(onDeselect);
    OnSorting();
    UpdateUIItemInfo();
}

void UIPanelItemCraftList::OnSorting() {
    SortPieces(m_EquipmentItems, m_CurrentSortingType);
}

// Cells are kept from one filling to the next, so each is cleared of its last selection here.
void UIPanelItemCraftList::UpdateUIItemInfo() {
    m_UIItemPools.Init(static_cast<int>(m_EquipmentItems.size()), m_UIItemCraftingPrefab, m_PanelItem);
    for (int i = 0; i < m_UIItemPools.Count(); ++i) {
        const Ref<UIItemCraftAndSlot> cell = m_UIItemPools[i];
        const bool hasPiece = i < std::ssize(m_EquipmentItems);
        Show(cell, hasPiece);
        if (!hasPiece) {
            cell->SetData(nullptr);
            continue;
        }
        ShowPiece(cell, *m_EquipmentItems[i]);
        cell->SetLockCombine(m_EquipmentItems[i]->IsLockCombine());
        cell->SetData(m_EquipmentItems[i]);
        cell->SetReadyCraft(false);
        cell->SetSelect(false);
        cell->OnSelectCallBack = OnSelectCallBack;
        cell->OnDeselectCallBack = OnDeselectCallBack;
    }
}

void UIPanelItemCraftList::OnChangeSortingType() {
    m_CurrentSortingType = static_cast<SortingType>(m_DropdownSelectSortType->Value());
    OnSorting();
    UpdateUIItemInfo();
    if (panelCrafting) panelCrafting->OnSelectRecipe(panelCrafting->CurrentRecipe());
}

void UIPanelItemCraftList::ActiveEquipmentByType(EquipmentType kind) {
    for (const Ref<UIItemCraftAndSlot>& cell : m_UIItemPools) {
        Show(cell, cell->m_Data() && cell->m_EquipmentType == kind);
    }
}

Ref<UIItemCraftAndSlot> UIPanelItemCraftList::GetUIItem(int inventoryID) const {
    for (const Ref<UIItemCraftAndSlot>& cell : m_UIItemPools) {
        if (cell->Self().IsActiveSelf() && cell->m_Data() && cell->m_InventoryID == inventoryID) return cell;
    }
    return nullptr;
}

std::vector<Ref<UIItemCraftAndSlot>> UIPanelItemCraftList::Cells() const {
    std::vector<Ref<UIItemCraftAndSlot>> cells;
    m_CellsLookedAt += m_UIItemPools.Count();
    for (const Ref<UIItemCraftAndSlot>& cell : m_UIItemPools) {
        if (cell->m_Data()) cells.push_back(cell);
    }
    return cells;
}

}  // namespace qv
