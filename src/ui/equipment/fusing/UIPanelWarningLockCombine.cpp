/*
 * Holds the locked piece together with the cell that shows it, so that one tap can lift the lock
 * on both; the panel then hides itself.
 */
#include "ui/equipment/fusing/UIPanelWarningLockCombine.h"

#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "profile/PlayerProfile.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

REGISTER_COMPONENT(UIPanelWarningLockCombine);

void UIPanelWarningLockCombine::Describe(Fields& fields) {
    fields("m_ButtonUnlock", m_ButtonUnlock);
    fields("m_ButtonCancel", m_ButtonCancel);
}

void UIPanelWarningLockCombine::OnCreate() {
    GUIManager::AddClickEvent2(m_ButtonUnlock, {this, [this] { OnUnlock(); }});
    GUIManager::AddClickEvent2(m_ButtonCancel, {this, [this] { OnCancel(); }});
}

void UIPanelWarningLockCombine::Setup(std::shared_ptr<EquipmentItemData> item, Ref<UIItem> ui) {
    m_EquipmentItemData = std::move(item);
    m_UIItem = ui;
}

// The profile keeps the lock by piece id and the cell has its own mark, so both are changed. Each
// is skipped if it was not given.
void UIPanelWarningLockCombine::OnUnlock() {
    if (m_EquipmentItemData) EquipmentUi::Profile().SetLockCombine(m_EquipmentItemData->id, false);
    if (m_UIItem) m_UIItem->SetLockCombine(false);
    Self().SetActive(false);
}

}  // namespace qv
