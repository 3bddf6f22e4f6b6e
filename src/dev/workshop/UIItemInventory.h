#pragma once

#include <memory>

#include "ui/equipment/widgets/UIItem.h"

namespace qv {

class EquipmentUI;
class WeaponData;

/// A copy of the weapon kind in focus, in the workshop's strip. A tap puts it on the carousel's card.
class UIItemInventory final : public UIItem {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void SelectInInventory();

    Ref<EquipmentUI> EUI;
    int SlotID = 0;
    std::shared_ptr<WeaponData> m_weaponData;
    int RankValue = 0;
    /// What this copy would add to a fuse.
    int RankProjection = 0;
    /// The copy that the card shows.
    bool Selected = false;
    bool InUse = false;
    Ref<Node> Blocker;
};

}  // namespace qv
