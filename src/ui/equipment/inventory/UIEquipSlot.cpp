/*
 * Shows one equipment slot: the worn piece, nothing, or a lock. The owner calls Setup or
 * SetupCourier first and SetUnLocked after, because locking hides the item that the setup may have
 * shown.
 */
#include "ui/equipment/inventory/UIEquipSlot.h"

#include "core/kinds/CharacterType.h"
#include "data/companions/CourierDataConfig.h"
#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/Fields.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UIEquipSlot);

void UIEquipSlot::Describe(Fields& fields) {
    fields("m_UIItem", m_UIItem);
    fields("m_PanelLocked", m_PanelLocked);
    fields("m_EquipType", m_EquipType);
}

void UIEquipSlot::Expose(Operations& operations) {
    operations("OnClick", [this] { OnClick(); });
}

void UIEquipSlot::Setup(const std::shared_ptr<EquipmentItemData>& piece) {
    m_EquipmentItemData = piece;
    // A courier is drawn from the profile's equipped one, not from the piece passed in.
    if (piece && piece->dvt == EquipmentType::COURIER) return SetupCourier();
    Show(m_UIItem, piece != nullptr);
    if (piece) ShowPiece(m_UIItem, *piece);
}

void UIEquipSlot::SetupCourier() {
    const std::shared_ptr<CourierDataConfig> courier = Profile().GetEquipedCourierData();
    Show(m_UIItem, courier != nullptr);
    if (!courier) return;
    m_UIItem->Setup(UIItem::NOT_OWNED, courier->id, EquipmentType::COURIER, courier->m_Rarity, CharacterType::ALL,
                    courier->lv, 1);
}

void UIEquipSlot::SetUnLocked(bool isUnlocked) {
    IsUnlocked = isUnlocked;
    Show(m_PanelLocked, !isUnlocked);
    // Unlocking does not show the item again; another Setup has to do that.
    if (!isUnlocked) Show(m_UIItem, false);
}

void UIEquipSlot::OnClick() {
    PlayClick();
    // A courier slot answers even when empty, while other kinds need a piece.
    if (IsUnlocked && (m_EquipType == EquipmentType::COURIER || m_EquipmentItemData)) m_OnClick();
}

}  // namespace qv
