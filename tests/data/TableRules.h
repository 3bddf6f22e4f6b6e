#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv {

/// Tables by name, as the game finds them among its assets.
using TableTexts = std::map<std::string, std::string>;

/// The `.json` files of a folder.
TableTexts ReadTables(const std::string& folder);

/// What the loaders take but no player should meet: a table without rows, a price, cost or amount below zero, and a
/// gap in a table that code asks for level by level. Each breach names the table, the row and the column.
std::vector<std::string> BreachesOfTableRules(const TableTexts& tables);

}  // namespace qv
