#pragma once

#include <vector>

#include "core/managers/SingleInstance.h"

namespace qv {

class IngameItem;

/// A list of the pickups that are registered as active.
class ItemManager final : public Component, public SingleInstance<ItemManager> {
public:
    using Items = std::vector<Ref<IngameItem>>;

    void OnCreate() override { TakeOverInstance(); }

    const Items& IngameActiveItems() const { return m_IngameActiveItems; }
    void SetIngameActiveItems(Items items) { m_IngameActiveItems = std::move(items); }
    void AddActiveItem(Ref<IngameItem> item) { m_IngameActiveItems.push_back(item); }
    /// Removes the first occurrence only.
    void RemoveActiveItem(Ref<IngameItem> item);

private:
    Items m_IngameActiveItems;
};

}  // namespace qv
