#pragma once

#include <memory>

#include "core/kinds/EquipmentType.h"
#include "data/equipment/GearDataConfig.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Animator;
class Button;
class EquipmentItemData;
class GearData;
class Label;
class UIGear;

/// Raises one gear of a piece by a level, for gold and gadium. The gear keeps its kind.
class PopupUpgradeGear final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { HasChange = false; }
    void OnClose() override;

    void Setup(std::shared_ptr<EquipmentItemData> equipmentItemData, std::shared_ptr<GearData> gearData,
               EquipmentType equipmentType);
    /// Raises the level and draws the gear's kind anew.
    void OnUpgrade();
    void OnUpgradeWithLockAttribute();
    void OnSelectLockAttribute();

    int GoldCost() const { return m_UpgradeGoldCost; }
    int GadiumCost() const { return m_UpgradeDustCost; }

private:
    void UpdateUpgradeStatus();
    void UpdateStatus();
    void UpdateLockAttributeStatus();
    /// Says what is short, and answers whether the price can be paid.
    bool CanPay() const;
    void Pay();
    void AfterUpgrade();

    Ref<UIGear> m_UICurrentGear, m_UICurrentGearLock, m_UINextGearLock;
    Ref<Label> m_TextUpgradeGoldCost, m_TextUpgradeDustCost, m_TextUpgradeGemCost;
    Ref<Label> m_TextCurrentGearDes, m_TextCurrentGearLockDes, m_TextNextGearLockDes;
    Ref<Label> m_TextCurrentGearLevel, m_TextCurrentGearLevel2, m_TextNextGearLevel;
    std::shared_ptr<GearData> m_CurrentGearData;
    /// The template's star row; the popup leaves it as it is.
    Ref<Node> m_UIStar;
    Ref<Button> m_ButtonUpgrade, m_ButtonUpgradeLockAttribute, m_ButtonLockAttribute, m_ButtonMaxClose;
    Ref<Node> m_PanelUpgradeNormal, m_PanelUpgradeLockAttribute, m_PanelButtonLockAttribute, m_ImageTicked;
    Ref<Animator> m_LevelUpAnimator;
    int m_GearLevel = 0;
    int m_UpgradeGoldCost = 0;
    int m_UpgradeDustCost = 0;  ///< Gadium.
    int m_UpgradeGemCost = 0;
    GearCost m_GearCost;
    bool IsLockAbility = true;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    std::shared_ptr<EquipmentItemData> m_EquipmentData;
    bool HasChange = false;
};

}  // namespace qv
