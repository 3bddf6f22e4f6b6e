/*
 * Shows one piece and its gears, and keeps the piece it was given. Without a piece the gear list
 * stays empty, so the item and the gear widgets are hidden.
 */
#include "ui/equipment/stats/UIStatEquipment.h"

#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/Fields.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/gears/UIGear.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UIStatEquipment);

void UIStatEquipment::Describe(Fields& fields) {
    fields("m_UIItem", m_UIItem);
    fields("m_UIGears", m_UIGears);
}

void UIStatEquipment::Setup(std::shared_ptr<EquipmentItemData> piece) {
    m_EquipmentItemData = std::move(piece);
    Show(m_UIItem, m_EquipmentItemData != nullptr);
    std::vector<std::shared_ptr<GearData>> gears;
    if (m_EquipmentItemData) {
        ShowPiece(m_UIItem, *m_EquipmentItemData);
        gears = m_EquipmentItemData->GetGearDatas();
    }
    // Gears fill the widgets in order: with two gears and four widgets, the last two are hidden.
    for (int i = 0; i < std::ssize(m_UIGears); ++i) {
        Show(m_UIGears[i], i < std::ssize(gears));
        if (i < std::ssize(gears)) m_UIGears[i]->Setup(gears[i], i, nullptr);
    }
}

}  // namespace qv
