#pragma once

#include <optional>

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

/// The spare pieces that can be crafted away, sorted as the player chose, one kind at a time. A veteran's list is long,
/// so its cells are filled a share a frame, in the list's order; a cell is shown, and can be tapped, only once it holds
/// its piece.
class UIPanelItemCraftList final : public Component {
public:
    /// What one frame fills: more than a screenful, and a few milliseconds even where cells are still to be made.
    static constexpr int CELLS_PER_FRAME = 32;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    /// A filling cut off by a hidden page goes on where it stopped.
    void OnEnable() override;

    /// When the first share of cells is filled: at once, or in the next frame, where the sorting of a long list unseen
    /// has taken its frame already.
    enum class FirstShare { NOW, NEXT_FRAME };

    /// Worn pieces are left out; locked ones are offered too.
    void Setup(const PiecesByKind& pieces, Callback<UIItemCraftAndSlot&> onSelect,
               Callback<UIItemCraftAndSlot&> onDeselect, FirstShare first = FirstShare::NOW);
    void OnSorting();
    /// Empties the cells and fills the first share of them again; the rest follow, a share each frame.
    void UpdateUIItemInfo(FirstShare first = FirstShare::NOW);
    bool IsFilled() const { return m_FilledCells >= std::ssize(m_EquipmentItems); }
    int FilledCells() const { return m_FilledCells; }
    /// Also drops what was chosen.
    void OnChangeSortingType();
    void ActiveEquipmentByType(EquipmentType kind);
    /// Empty when no shown cell holds it.
    Ref<UIItemCraftAndSlot> GetUIItem(int inventoryID) const;
    /// Every filled cell, shown or not, in the list's order.
    std::vector<Ref<UIItemCraftAndSlot>> Cells() const;
    /// How many cells `Cells` has looked at in all: what a change of the chosen pieces costs, which must grow with the
    /// pieces and not with their square.
    long CellsLookedAt() const { return m_CellsLookedAt; }
    const PieceList& Pieces() const { return m_EquipmentItems; }

    Ref<PanelCrafting> panelCrafting;

private:
    void FillShare();
    Routine FillRest();

    Ref<Dropdown> m_DropdownSelectSortType;
    Ref<Node> m_PanelItem;
    Template m_UIItemCraftingPrefab;
    MiniPool<UIItemCraftAndSlot> m_UIItemPools;
    PieceList m_EquipmentItems;
    SortingType m_CurrentSortingType = SortingType::TYPE;
    Callback<UIItemCraftAndSlot&> OnSelectCallBack, OnDeselectCallBack;
    /// The first cells of the pool, which hold the first pieces of the list; the others are hidden.
    int m_FilledCells = 0;
    /// The kind whose cells are shown as they are filled; every kind until one is chosen.
    std::optional<EquipmentType> m_ShownKind;
    mutable long m_CellsLookedAt = 0;
};

}  // namespace qv
