#pragma once

#include "core/kinds/CharacterType.h"
#include "core/pools/MiniPool.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/equipment/inventory/PieceOrder.h"

namespace qv {

class Dropdown;
struct PiecesByKind;
class UIItem;
class UIItemPackage;

/// A sortable grid of owned pieces. A long one fills up cell by cell, so that it never stalls a frame.
class UIPanelItemList final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override { Redraw(); }

    /// A tap hands the piece's inventory id to the action. With a hero other than `NONE`, what it cannot wear
    /// comes last and is dimmed.
    void Setup(const PiecesByKind& pieces, Callback<int> onClick, CharacterType hero);
    void Setup(PieceList pieces, Callback<int> onClick);
    void UpdateDust();
    void OnChangeSortingType();
    /// Hides what is drawn in the cells that are out of sight.
    void OnValueChanged();
    /// Empty while the piece has no cell.
    Ref<UIItem> GetUIItem(int inventoryID) const;
    /// Every piece has its cell.
    bool IsFilled() const { return m_FilledCells >= PieceCount(); }
    void OnSelectDust() {}

    /// Lets the owner put its own marks on a cell that has just been filled.
    Callback<UIItem&> m_OnCellFilled;

private:
    void SortAndRedraw();
    void Redraw();
    void FillCell(int index);
    Routine FillFrom(int index);
    void MarkFirstCellForTutorial();
    void OnClickItem(int inventoryID);
    int PieceCount() const { return static_cast<int>(m_EquipmentItems.size()); }

    Ref<Dropdown> m_DropdownSelectSortType;
    Ref<Node> m_PanelItem;
    Template m_UIItemPrefab;
    MiniPool<UIItem> m_UIItemPools;
    Ref<Node> m_TopBorder, m_BottomBorder;
    Ref<UIItemPackage> m_UIItemDust;
    bool IsActiveLockCombine = false;
    CharacterType m_CharacterType = CharacterType::NONE;
    SortingType m_CurrentSortingType = SortingType::TYPE;
    PieceList m_EquipmentItems;
    int m_FilledCells = 0;
    Callback<int> m_OnClickCallback;
};

}  // namespace qv
