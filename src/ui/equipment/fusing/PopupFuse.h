#pragma once

#include <memory>
#include <vector>

#include "core/kinds/EquipmentType.h"
#include "engine/scene/Tween.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Animator;
class Button;
class EquipmentConfigData;
class EquipmentItemData;
class Image;
class Label;
class UIFuseSlot;
class UIItem;
class UIItemPackage;
class UIPanelAddDust;
class UIPanelItemList;
class UIPanelWarningLockCombine;
class UIProgressBar;

/// Raises a piece by one rank, fed with spare pieces of its kind and with dust. The chosen material and dust are only
/// reserved until the fuse; closing the popup gives them back.
class PopupFuse final : public UICanvas {
public:
    static constexpr int MAX_SLOT_TO_ADD_ITEM = 100;
    static constexpr const char* RANK_UP = "RankUp";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnClose() override;

    void Setup(int inventoryID, int id, EquipmentType equipmentType);
    void OnSelectItem(int inventoryID);
    void OnFuse();
    void OnAutoSelect() {}
    void OnOpenAddDust();
    void OnAddDust(int amount);
    void OnClearSelectedDust();
    void UpdateDust();
    void UpdateFuseValue();
    void UpdateStats();
    void AddItem(std::shared_ptr<EquipmentItemData> piece);
    void RemoveItem(int inventoryID);
    void ClearSelectedItem();
    int GetTotalAddItem() const { return static_cast<int>(m_SelectedItems.size()); }
    bool IsMaxItemRank() const;
    void ShowLockCombineWarning(std::shared_ptr<EquipmentItemData> piece, Ref<UIItem> cell);
    /// The moment in the rank-up at which the piece's picture changes.
    void UpdateItemImage();

    // The twins of the slot layout, which this popup's template does not use.
    void OnSelectItem2(int inventoryID);
    void UpdateFuseValue2();

    /// The staged presentation of a result; no flow starts it now.
    Routine ShowResult();
    void SetupOnFuse(int inventoryID, int id, EquipmentType equipmentType);

    int MaterialValue() const;
    int FuseCost() const;
    int SelectedDust() const { return m_SelectedDustAmount; }
    int PoolDust() const { return m_PoolDustAmount; }
    bool IsChosen(int inventoryID) const;

private:
    void Fill(bool isFreshChoice, bool isOnFuse);
    void ShowTopRank();
    void Refresh();

    Ref<UIItem> m_UIItem;
    Ref<UIProgressBar> m_UIProgressFuseValue;
    Ref<Animator> m_ItemFlashAnimator;
    Ref<Label> m_DeviceName, m_TextRarity;
    Ref<Label> m_TextMaxLevelDes, m_TextCurrentMaxLevel, m_TextNextMaxLevel;
    Ref<Button> m_ButtonFuse, m_ButtonAutoSelect;
    Ref<Image> m_ImageAbility;
    Ref<Label> m_TextAbilityDescription;
    Ref<UIPanelItemList> m_UIPanelItemList;
    std::vector<Ref<UIFuseSlot>> m_UIFuseSlots;
    std::vector<std::shared_ptr<EquipmentItemData>> m_SelectedItems;
    std::shared_ptr<EquipmentItemData> m_CurrentItemData;
    const EquipmentConfigData* m_CurrentItemDataConfig = nullptr;
    int m_MaxSlotToAddItem = MAX_SLOT_TO_ADD_ITEM;
    Ref<Node> Blocker, ObjectLight;
    Ref<Node> m_PanelNextRankInfo, m_PanelMax;
    Ref<UIPanelWarningLockCombine> m_UIPanelWarningLockCombine;
    Ref<UIPanelAddDust> m_UIPanelAddDust;
    Ref<UIItemPackage> m_UIPoolDust, m_UISelectedDust;
    int m_SelectedDustAmount = 0;
    int m_PoolDustAmount = 0;
    Ease type1 = Ease::OUT_BACK;
    Ease type2 = Ease::IN_OUT_QUAD;
    int m_InventoryID = 0;
    int m_DeviceID = 0;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    bool HasAnyChange = false;
    /// From a fuse until the rank-up has shown the new rank: the Fuse button is shut, and closing refreshes.
    bool IsAwaitingRankUp = false;
};

}  // namespace qv
