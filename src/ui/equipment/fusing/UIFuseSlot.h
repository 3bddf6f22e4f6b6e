#pragma once

#include <memory>
#include <optional>

#include "core/kinds/EquipmentType.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace qv {

class EquipmentItemData;
class UIItem;

/// A material slot of a fuse laid out in slots: a tap on its piece gives it back.
class UIFuseSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    void Add(std::shared_ptr<EquipmentItemData> piece);
    void Clear();
    void SetLock(bool isLocked);
    bool IsFree() const { return m_DeviceID <= 0; }

    int m_InventoryID = 0;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    Callback<int> m_OnRemoveItem;
    bool IsUnlock = true;

private:
    Ref<UIItem> m_UIItem;
    Ref<Node> m_PanelLock;
    int m_DeviceID = 0;
    /// None while the slot is empty.
    std::optional<EquipmentType> m_EquipmentType;
};

}  // namespace qv
