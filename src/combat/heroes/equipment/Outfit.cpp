/*
 * Copies a worn piece's health and shield from its item record at set-up, and lets a wing switch
 * all its effect nodes together.
 */
#include "combat/heroes/equipment/Outfit.h"

#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(Outfit);
REGISTER_COMPONENT(Helmet);
REGISTER_COMPONENT(Armor);
REGISTER_COMPONENT(Wing);

void Outfit::Init(int id, int level, int rank, Ref<Creature> owner, std::shared_ptr<EquipmentItemData> item) {
    EquipmentItem::Init(id, level, rank, owner, item);
    // Without a record, both values stay as they were.
    if (!item) return;
    m_HP = item->GetHP();
    m_ShieldPoint = item->GetShieldPoint();
}

void Wing::Describe(Fields& fields) {
    Outfit::Describe(fields);
    fields("m_WingFxes", m_WingFxes);
}

void Wing::ShowEffect(bool isShown) {
    for (const auto& effect : m_WingFxes) effect->SetActive(isShown);
}

}  // namespace qv
