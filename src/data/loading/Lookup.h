#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/OrderedMap.h"

namespace qv {

/// The record under a key, or null.
template <class Key, class Record>
const Record* FindRecord(const std::map<Key, Record>& table, Key key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

/// The first record of a list that matches, or null.
template <class Record, class Test>
const Record* FindFirst(const std::vector<Record>& table, Test matches) {
    const auto found = std::find_if(table.begin(), table.end(), matches);
    return found == table.end() ? nullptr : &*found;
}

/// A strict look-up found nothing: the tables lack a row that the caller needs.
class MissingRowError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] inline void ThrowMissingRow(std::string_view what, int key) {
    throw MissingRowError("there is no " + std::string(what) + " " + std::to_string(key));
}

/// The record under a key that must be there; `what` names the record in the error.
template <class Key, class Record>
const Record& RequireRecord(const std::map<Key, Record>& table, Key key, std::string_view what) {
    if (const Record* record = FindRecord(table, key)) return *record;
    ThrowMissingRow(what, static_cast<int>(key));
}

template <class Record>
const Record& RequireRecord(const OrderedMap<int, Record>& table, int key, std::string_view what) {
    if (const Record* record = table.Find(key)) return *record;
    ThrowMissingRow(what, key);
}

[[noreturn]] inline void ThrowRepeatedKey(int key) {
    throw std::invalid_argument("the key " + std::to_string(key) + " is already taken");
}

/// Throws for a key that the table already holds, which fails the row being read. The record is taken by value, so
/// that a caller may move it in.
template <class Record>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
const Record& AddRecord(std::map<int, Record>& table, int key, Record record) {
    const auto [place, isNew] = table.try_emplace(key, std::move(record));
    if (!isNew) ThrowRepeatedKey(key);
    return place->second;
}

template <class Record>
void AddRecord(OrderedMap<int, Record>& table, int key, Record record) {
    if (!table.Add(key, std::move(record))) ThrowRepeatedKey(key);
}

}  // namespace qv
