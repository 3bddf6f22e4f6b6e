/*
 * Loads game tables as raw JSON text and gathers, as readable lines, the faults that still parse
 * but would hurt in play. ReadTables fills the map, and BreachesOfTableRules walks it in three
 * passes through ForEachRow: unreadable or empty tables, negative values, then gaps in numbered
 * columns. The passes append to one list, so breaches are ordered by pass first.
 */
#include "data/TableRules.h"

#include <fmt/format.h>

#include <filesystem>

#include "data/GameData.h"
#include "data/loading/TableRow.h"
#include "data/loading/ValueRules.h"
#include "engine/platform/Files.h"

namespace qv {
namespace {

// The column must hold `first` in the first row and rise by one with each row after it; GearCost
// starts at 2.
struct Levels {
    std::string table, column;
    int first;
};

/// Code asks these for each level from the first, and a missing one would fail only when a player reached it.
const Levels ROW_FOR_EVERY_LEVEL[] = {
    {"Experience", "Level", 1},   {"TalentTreeUpgradeCost", "ID", 1},
    {"PetPrice", "ID", 1},        {"WeaponPrice", "ID", 1},
    {"HelmetPrice", "ID", 1},     {"ArmorPrice", "ID", 1},
    {"WingPrice", "ID", 1},       {"PassLevel", "ID", 1},
    {"TowerRewardData", "ID", 1}, {"GoldDrop", "World", 1},
    {"GearCost", "ID", 2},        {"DG_Month_1", "Day", 1},
    {"DG_Month_2", "Day", 1},
};

std::string Place(const std::string& table, const TableRow& row, std::string_view column) {
    return fmt::format("{}, row {}, {}", table, row.Index(), column);
}

/// Reads every row, each in its own guard, so that one bad row does not hide the breaches of the others. False when
/// the table is missing or is no list of rows.
bool ForEachRow(const TableTexts& tables, const std::string& table, const RowReader& check,
                std::vector<std::string>& breaches) {
    const auto text = tables.find(table);
    if (text == tables.end()) return false;
    try {
        ReadRowsUnguarded({table, text->second}, [&](const TableRow& row) {
            // An exception that left this callback would end the walk, so it becomes a breach here
            // and the next row is still read.
            try {
                check(row);
            } catch (const std::exception& error) {
                breaches.push_back(fmt::format("{}, row {}: {}", table, row.Index(), error.what()));
            }
        });
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace

TableTexts ReadTables(const std::string& folder) {
    TableTexts tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The key is the file name without its extension: "WeaponPrice.json" becomes
        // "WeaponPrice". Subfolders are not entered.
        if (entry.path().extension() == ".json") tables[entry.path().stem()] = Files::Read(entry.path()).value();
    }
    return tables;
}

std::vector<std::string> BreachesOfTableRules(const TableTexts& tables) {
    std::vector<std::string> breaches;
    for (const auto& [table, text] : tables) {
        int rows = 0;
        // An empty list can be read without an error, so only the count tells it from a table with
        // rows.
        if (!ForEachRow(tables, table, [&](const TableRow&) { ++rows; }, breaches)) {
            breaches.push_back(table + ": it is no list of rows");
        } else if (rows == 0) {
            breaches.push_back(table + ": there are no rows");
        }
    }
    for (const auto& [table, text] : tables) {
        if (!HasValueRules(table)) continue;
        const auto check = [&](const TableRow& row) {
            std::ranges::move(NegativeValues(table, row), std::back_inserter(breaches));
        };
        // The result can be dropped, since the first pass has already reported a table that cannot
        // be read.
        ForEachRow(tables, table, check, breaches);
    }
    for (const auto& [table, column, first] : ROW_FOR_EVERY_LEVEL) {
        int due = first;
        const auto check = [&](const TableRow& row) {
            const int level = row.Int(column);
            if (level != due)
                breaches.push_back(fmt::format("{}: {} where {} is due", Place(table, row, column), level, due));
            // Counts on from the level found, not the one due, so one gap gives one breach: 9, 11,
            // 12 reports 11 where 10 is due, then expects 12.
            due = level + 1;
        };
        ForEachRow(tables, table, check, breaches);
    }
    return breaches;
}

}  // namespace qv
