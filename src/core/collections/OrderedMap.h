#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qv {

/// A map that is walked in the order in which its keys were first added. References and iterators stay valid until
/// their own entry is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    /// Answers false, and keeps the earlier value, when the key is already there.
    bool Add(const Key& key, Value value) {
        if (contains(key)) return false;
        m_Index.emplace(key, m_Entries.emplace(m_Entries.end(), key, std::move(value)));
        return true;
    }

    bool Remove(const Key& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        const auto entry = found->second;
        m_Index.erase(found);
        m_Entries.erase(entry);
        return true;
    }

    /// Null when the key is absent.
    template <class Lookup = Key>
    Value* Find(const Lookup& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }
    template <class Lookup = Key>
    const Value* Find(const Lookup& key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : m_Entries) values.push_back(entry.second);
        return values;
    }

    /// Throws `std::out_of_range` when the key is absent.
    Value& at(const Key& key) { return m_Index.at(key)->second; }
    const Value& at(const Key& key) const { return m_Index.at(key)->second; }
    Value& operator[](const Key& key) {
        if (!contains(key)) Add(key, Value());
        return at(key);
    }

    bool contains(const Key& key) const { return m_Index.contains(key); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::list<value_type> m_Entries;
    std::map<Key, typename std::list<value_type>::iterator, std::less<>> m_Index;
};

}  // namespace qv
