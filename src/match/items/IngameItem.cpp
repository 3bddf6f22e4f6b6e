/*
 * Lists an item's authored fields and takes it out of play.
 */
#include "match/items/IngameItem.h"

#include "core/pools/SimplePool.h"

namespace qv {

REGISTER_COMPONENT(IngameItem);

void IngameItem::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_ItemType", m_ItemType);
    fields("m_Value", m_Value);
    fields("m_Value2", m_Value2);
}

void IngameItem::Deactive() {
    // Clears the id, so that BattleCry can register the item anew.
    UnregisterInScene();
    SimplePool::Despawn(GetNode());
}

}  // namespace qv
