#pragma once

#include <memory>

#include "core/BigNumber.h"
#include "core/kinds/CharacterType.h"
#include "core/managers/SingleInstance.h"
#include "data/heroes/CharacterDataConfig.h"
#include "engine/scene/Node.h"
#include "ui/shell/widgets/UITab.h"

namespace qv {

class Button;
class CharacterProfileData;
class EquipmentItemData;
class Label;
class UICharacterProfile;
class UIEquipSlot;
class UIPanelHeroSelector;
class UIPanelItemList;

/// The main menu's page of one hero: what it wears, its totals, the spare equipment, and the offer to unlock it.
class PanelInventory final : public UITab, public SingleInstance<PanelInventory> {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Opens the tab on the selected hero.
    void Setup() override;
    void Setup(CharacterType hero);
    void Refresh();
    void UpdateTotalStat();
    void UpdateCourier();
    void UpdateCharacterEquipment();

    void OnOpenSkillTree();
    void OnUnlockCharacterByGold();
    void OnUnlockCharacterByGem();
    void OnUnlockCharacterFree();
    void OnOpeAllItemPopup();
    void OnOpenStats();
    void OnOpenCharacter();
    void OnOpenItemDetails(int inventoryID);
    void OnOpenEquippedItemDetail(int inventoryID);
    void OnOpenCourierPopup();
    void OnCourierChange() {}

private:
    void ListenToEvents();
    void FillSlots();
    void FillSlot(Ref<UIEquipSlot> slot, const std::shared_ptr<EquipmentItemData>& piece);
    void FillGrid();
    void ShowTotals(BigNumber attack, BigNumber health, BigNumber shield);
    void SetUnlockCondition();
    void ShowRequiredLevel();
    void UpdateUnlockButtonStatus();
    void PopSlot(Ref<UIEquipSlot> slot);
    /// Only a spare piece can be worn from the details.
    void OpenItemDetails(int inventoryID, bool useButton);

    Ref<UIPanelItemList> m_UIPanelItemList;
    Ref<UIEquipSlot> m_UIWeaponItem, m_UIHelmetItem, m_UIArmorItem, m_UIWingItem, m_UICourierItem;
    Ref<Node> m_PanelLock, m_SkillNotify;
    /// Says how to find more when there is nothing spare.
    Ref<Node> m_NoSpares;
    Ref<Button> m_ButtonChangeCharacter, m_ButtonSkillTree, m_ButtonAllItem, m_ButtonStats;
    Ref<Button> m_ButtonUnlockGem, m_ButtonUnlockGold, m_ButtonUnlockFree;
    Ref<Label> m_TextRequiredLevel, m_TextRequiredLevelFree, m_TextComingSoon, m_TextCharacterName;
    Ref<Label> m_TextTotalAttackDamage, m_TextTotalHP, m_TextTotalShield;
    Ref<Label> m_TextUnlockGoldPrice, m_TextUnlockGemPrice;
    Ref<UICharacterProfile> m_UICharacterProfile;
    Ref<UIPanelHeroSelector> m_UIPanelHeroSelector;

    CharacterType m_CharacterType = CharacterType::NONE;
    CharacterDataConfig m_CharacterDataConfig;
    /// Null while the hero is not owned.
    std::shared_ptr<CharacterProfileData> m_CharacterProfile;
    UnlockCharacterCondition m_UnlockCondition;
    float m_CheckingTime = 0;
};

}  // namespace qv
