#include "dev/workshop/UIItemInventory.h"

#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/EquipmentUI.h"
#include "engine/scene/Fields.h"

namespace qv {

REGISTER_COMPONENT(UIItemInventory);

void UIItemInventory::Describe(Fields& fields) {
    UIItem::Describe(fields);
    fields("Blocker", Blocker);
}

void UIItemInventory::Expose(Operations& operations) {
    UIItem::Expose(operations);
    operations("SelectInInventory", [this] { SelectInInventory(); });
}

void UIItemInventory::SelectInInventory() {
    if (!EUI || !m_weaponData) return;
    // The carousel builds its strip again, so hold on to it for the rest of this tap.
    const Ref<EquipmentUI> carousel = EUI;
    carousel->ChangeWeaponInSlot(*this);
    carousel->RefreshUI();
    InUse = true;
    if (Blocker) Blocker->SetActive(true);
}

}  // namespace qv
