#pragma once

#include "core/kinds/EquipmentType.h"
#include "core/pools/MiniPool.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/equipment/inventory/PieceOrder.h"

namespace qv {

class Dropdown;
class PanelCrafting;
class UIItemCraftAndSlot;

/// The spare pieces that can be crafted away, sorted as the player chose, one kind at a time.
class UIPanelItemCraftList final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Worn pieces are left out; locked ones are offered too.
    void Setup(const PiecesByKind& pieces, Callback<UIItemCraftAndSlot&> onSelect,
               Callback<UIItemCraftAndSlot&> onDeselect);
    void OnSorting();
    void UpdateUIItemInfo();
    /// Also drops what was chosen.
    void OnChangeSortingType();
    void ActiveEquipmentByType(EquipmentType kind);
    /// Empty when no shown cell holds it.
    Ref<UIItemCraftAndSlot> GetUIItem(int inventoryID) const;
    /// Every cell that holds a piece, shown or not.
    std::vector<Ref<UIItemCraftAndSlot>> Cells() const;
    /// How many cells `Cells` has looked at in all: what a change of the chosen pieces costs, which must grow with the
    /// pieces and not with their square.
    long CellsLookedAt() const { return m_CellsLookedAt; }
    const PieceList& Pieces() const { return m_EquipmentItems; }

    Ref<PanelCrafting> panelCrafting;

private:
    Ref<Dropdown> m_DropdownSelectSortType;
    Ref<Node> m_PanelItem;
    Template m_UIItemCraftingPrefab;
    MiniPool<UIItemCraftAndSlot> m_UIItemPools;
    PieceList m_EquipmentItems;
    SortingType m_CurrentSortingType = SortingType::TYPE;
    Callback<UIItemCraftAndSlot&> OnSelectCallBack, OnDeselectCallBack;
    mutable long m_CellsLookedAt = 0;
};

}  // namespace qv
