#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Random.h"

namespace qv {

/// One outcome of a `ChanceTable`, with its weight.
template <class T>
struct ChanceValue {
    T id{};
    int chance = 0;

    void AddChance(int more) { chance += more; }
};

/// Weighted outcomes to draw from. They cover consecutive ranges in the order in which they were first added.
/// Records go in by pointer, so that they are told apart by identity and "none" is null.
template <class T>
class ChanceTable {
public:
    std::vector<ChanceValue<T>> table;
    int total = 0;

    /// Adds to the outcome's weight; a weight below 1 is ignored.
    void AddItem(const T& id, int chance) {
        if (chance <= 0) return;
        const auto entry = std::ranges::find(table, id, &ChanceValue<T>::id);
        if (entry == table.end()) {
            table.push_back({id, chance});
        } else {
            entry->AddChance(chance);
        }
        total += chance;
    }

    /// The outcome whose range holds `no`; a value-initialised one past the end.
    T GetItem(int no) const {
        int sum = 0;
        for (const auto& entry : table) {
            sum += entry.chance;
            if (no < sum) return entry.id;
        }
        return T{};
    }

    T GetRandomItem() const { return GetItem(Random::Range(0, total)); }

    int GetValue(const T& id) const {
        const auto entry = std::ranges::find(table, id, &ChanceValue<T>::id);
        return entry == table.end() ? 0 : entry->chance;
    }

    float GetPercentage(const T& id) const {
        return static_cast<float>(GetValue(id)) * 100 / static_cast<float>(total);
    }
    int Count() const { return static_cast<int>(table.size()); }

    void RemoveItem(T id) {
        total -= GetValue(id);
        std::erase_if(table, [&id](const auto& entry) { return entry.id == id; });
    }
    void ClearTable() { *this = {}; }
    void CopyTable(const ChanceTable& other) { *this = other; }
};

}  // namespace qv
