/*
 * Stores on a model which piece it shows, at what level and rank, and who wears it.
 */
#include "combat/heroes/equipment/EquipmentItem.h"

#include "engine/scene/Fields.h"

namespace qv {

REGISTER_COMPONENT(EquipmentItem);

void EquipmentItem::Describe(Fields& fields) {
    fields("m_DeviceID", m_DeviceID);
    fields("m_EquipmentType", m_EquipmentType);
    fields("m_CharacterType", m_CharacterType);
}

void EquipmentItem::Init(int id, int level, int rank, Ref<Creature> owner, std::shared_ptr<EquipmentItemData> item) {
    // The equipment and character types are left alone: they stay as the model describes them.
    m_DeviceID = id;
    m_Level = level;
    m_Rank = rank;
    m_EquipmentItemData = std::move(item);
    m_Owner = owner;
}

}  // namespace qv
