#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

class Button;
class EquipmentConfigData;
class EquipmentItemData;
class GearData;
class Label;
class UIGear;

/// The gear slots of a piece in its details: which are open, what the selected one does, and the way to unlock,
/// upgrade or convert it.
class UIPanelGear final : public Component {
public:
    /// The level at which a piece without gears opens its first slot.
    static constexpr int FIRST_SLOT_LEVEL = 20;
    /// The gear that a new player's first weapon gets, so that the tutorial can show it.
    static constexpr int FIRST_WEAPON_GEAR = 3;
    static constexpr int FIRST_GEAR_LAST_LEVEL = 4;
    /// Set once that first gear has been given, for the whole installation.
    static constexpr const char* FIRST_GEAR_KEY = "fg";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Without a piece the slots show only what the design offers.
    void Setup(std::shared_ptr<EquipmentItemData> equipmentData, const EquipmentConfigData* dataConfig);
    void ActiveShow(const EquipmentConfigData& dataConfig);
    void OnClick(int slotID);
    void UpdateSelectedGearInfo();
    void OnUnlock();
    void OnUpgrade();
    void OnConvert();

    int SelectedSlot() const { return m_SelectedSlot; }

private:
    bool IsSlotOpen(int slotID) const;
    /// Whether a piece without gears may have its first.
    bool IsFirstSlotReached() const;
    bool IsTutorialGearDue() const;
    void ShowLocked(const std::string& reason);

    std::vector<Ref<UIGear>> m_UIGears;
    Ref<Label> m_TextGearDescription, m_TextGearRequireStar;
    Ref<Button> m_ButtonUpgrade, m_ButtonUnlock, m_ButtonConvert;
    Ref<Node> m_PanelLock, m_PanelUnLock;
    Ref<Node> m_SelectedPoint;
    Ref<UIGear> m_SelectedGear;
    std::shared_ptr<GearData> m_SelectedGearData;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    const EquipmentConfigData* m_EquipmentConfigData = nullptr;
    std::vector<std::shared_ptr<GearData>> m_GearDatas;
    int m_MaxGearSlot = 1;
    int m_SelectedSlot = 1;
};

}  // namespace qv
