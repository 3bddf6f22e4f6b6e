/*
 * Takes one entry out of the active list and keeps the others in order; an unlisted item changes
 * nothing.
 */
#include "core/managers/ItemManager.h"

#include <algorithm>

#include "match/items/IngameItem.h"

namespace qv {

REGISTER_COMPONENT(ItemManager);

void ItemManager::RemoveActiveItem(Ref<IngameItem> item) {
    const auto found = std::find(m_IngameActiveItems.begin(), m_IngameActiveItems.end(), item);
    if (found != m_IngameActiveItems.end()) m_IngameActiveItems.erase(found);
}

}  // namespace qv
