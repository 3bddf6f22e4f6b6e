#pragma once

#include <memory>

#include "core/kinds/EquipmentType.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace qv {

class EquipmentItemData;
class UIItem;

/// One of the places on a hero: a piece of equipment or the courier.
class UIEquipSlot final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Null empties it.
    void Setup(const std::shared_ptr<EquipmentItemData>& piece);
    void SetupCourier();
    void SetUnLocked(bool isUnlocked);
    void OnClick();

    Action m_OnClick;
    bool IsUnlocked = false;

private:
    Ref<UIItem> m_UIItem;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    Ref<Node> m_PanelLocked;
    EquipmentType m_EquipType = EquipmentType::WEAPON;
};

}  // namespace qv
