#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace qv {

/// Adds to a saved counter, stopping at the ends of its range: a save can hold any number.
inline void Increase(int& counter, std::int64_t amount = 1) {
    using Limits = std::numeric_limits<int>;
    counter = static_cast<int>(std::clamp<std::int64_t>(counter + amount, Limits::min(), Limits::max()));
}

inline void Decrease(int& counter, std::int64_t amount = 1) {
    Increase(counter, -amount);
}

/// Takes the amount only when the stock covers it.
inline bool TrySpend(int& stock, int amount) {
    if (stock < amount) return false;
    Decrease(stock, amount);
    return true;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class Value>
void AddOnce(List& list, const Value& value) {
    if (!Contains(list, value)) list.push_back(value);
}

/// The first record that passes the test, or null.
template <class T, class Test>
std::shared_ptr<T> FindFirst(const std::vector<std::shared_ptr<T>>& records, Test test) {
    for (const auto& record : records) {
        if (test(*record)) return record;
    }
    return nullptr;
}

}  // namespace qv
