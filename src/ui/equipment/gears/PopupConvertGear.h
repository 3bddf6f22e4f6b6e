#pragma once

#include <memory>

#include "core/BigNumber.h"
#include "core/kinds/EquipmentType.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class EquipmentItemData;
class GearData;
class Label;
class UIGear;

/// Re-rolls the kind of one gear of a piece, at its level, for gold and gadium a roll. A roll is kept only once it is
/// saved; leaving drops it, and what was paid stays paid.
class PopupConvertGear final : public UICanvas {
public:
    /// What a roll that is not saved yet shows in place of its description.
    static constexpr const char* UNKNOWN_GEAR = "?????";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { HasChange = false; }
    void OnClose() override;

    void Setup(std::shared_ptr<GearData> gearData, int slotID, std::shared_ptr<EquipmentItemData> equipmentItemData);
    void OnConvert();
    void OnSave();
    void OnConfirmClose();
    void OnConfirmCancle();

    bool HasPendingRoll() const { return m_TempGearData != nullptr; }
    const std::shared_ptr<GearData>& PendingRoll() const { return m_TempGearData; }
    const BigNumber& GoldCost() const { return m_GoldCost; }
    int GadiumCost() const { return m_GadiumCost; }

private:
    void UpdateUpgradeStatus();

    Ref<Button> m_ButtonConvert, m_ButtonSave, m_ButtonConfirmQuit, m_ButtonConfirmCancel;
    Ref<Label> m_TextDustCost, m_TextGoldCost;
    Ref<Label> m_TextCurrentGearDescription, m_TextNextGearDescription, m_TextGearLevel, m_TextGearNextLevel;
    Ref<UIGear> m_UICurrentGear, m_UINextGear, m_UIConfirmGear;
    Ref<Node> m_UnknowText, m_ConfirmQuit;
    std::shared_ptr<GearData> m_GearData;
    std::shared_ptr<GearData> m_TempGearData;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    int m_SlotID = 1;
    int m_GadiumCost = 0;
    BigNumber m_GoldCost;
    bool HasChange = false;
};

}  // namespace qv
