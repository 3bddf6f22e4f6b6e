#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TableRow;

/// The values below zero that the loaders take but no player should meet: an upgrade that pays the player, a box that
/// takes from them, a hero or an enemy with less than no health. Each names the table, the row and the column:
/// "WeaponPrice, row 3, Price: -5 is below 0". Throws a `DataError` for such a cell that cannot be read.
std::vector<std::string> NegativeValues(std::string_view table, const TableRow& row);

/// Whether `NegativeValues` has a rule for the table.
bool HasValueRules(std::string_view table);

}  // namespace qv
