/*
 * Shows one material piece in a slot and, on a tap, hands that piece's inventory id to the owner's
 * remove handler, without emptying the slot itself.
 */
#include "ui/equipment/fusing/UIFuseSlot.h"

#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/Fields.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UIFuseSlot);

void UIFuseSlot::Describe(Fields& fields) {
    fields("m_UIItem", m_UIItem);
    fields("m_PanelLock", m_PanelLock);
}

// A null piece leaves the slot as it was. The lock is not looked at here, so that check is the
// caller's.
void UIFuseSlot::Add(std::shared_ptr<EquipmentItemData> piece) {
    if (!piece) return;
    m_EquipmentItemData = std::move(piece);
    m_InventoryID = m_EquipmentItemData->id;
    m_DeviceID = m_EquipmentItemData->did;
    m_EquipmentType = m_EquipmentItemData->dvt;
    ShowPiece(m_UIItem, *m_EquipmentItemData);
    Show(m_UIItem, true);
    m_UIItem->SetOnClickCallback({this, [this] {
                                      PlayClick();
                                      m_OnRemoveItem(m_InventoryID);
                                  }});
}

// Setting the device id back to 0 is what makes IsFree answer true again.
void UIFuseSlot::Clear() {
    m_EquipmentItemData = nullptr;
    m_InventoryID = 0;
    m_DeviceID = 0;
    m_EquipmentType.reset();
    Show(m_UIItem, false);
}

void UIFuseSlot::SetLock(bool isLocked) {
    Show(m_PanelLock, isLocked);
    IsUnlock = !isLocked;
}

}  // namespace qv
