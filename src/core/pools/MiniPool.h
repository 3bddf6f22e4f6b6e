#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace qv {

/// A growing list of widgets made from one template under one parent. Its user shows and hides them by index.
template <class T>
class MiniPool {
public:
    /// Makes widgets until there are at least that many.
    void Init(int amount, Template widgetPrefab, Ref<Node> widgetParent) {
        prefab = widgetPrefab;
        parent = widgetParent;
        while (Count() < amount) AddNewItem();
    }

    Ref<T> AddNewItem() {
        const Ref<Node> widget = prefab.Instantiate(parent);
        widget->SetLocalScale(1);
        return m_Widgets.emplace_back(widget->GetComponent<T>());
    }

    int Count() const { return static_cast<int>(m_Widgets.size()); }
    Ref<T> operator[](int index) const { return m_Widgets.at(index); }
    auto begin() const { return m_Widgets.begin(); }
    auto end() const { return m_Widgets.end(); }

private:
    Template prefab;
    Ref<Node> parent;
    std::vector<Ref<T>> m_Widgets;
};

}  // namespace qv
