/*
 * Both tests load each enemy's health by id from the Enemy table, cut a page of docs/ into trimmed
 * cells and turn one cell into numbers, which must equal the table's figures exactly. The roster
 * test works in both directions: listed names must lead to a template and a row, and boss
 * templates must be named on the page. The other compares the lowest and highest health of an id
 * range with one row of tables.md.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "combat/enemies/Enemy.h"
#include "data/GameData.h"
#include "data/loading/TableRow.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

// The pages of docs/ that copy figures out of the tables are read against whatever the tables hold now, so that
// tuning a table names the page that has to follow.

std::string ReadPage(std::string_view name) {
    // An unreadable page adds a failure and comes back as empty text, so the caller carries on and
    // finds no rows in it.
    const auto path = FixturesFolder().parent_path().parent_path() / "docs" / name;
    std::ifstream file(path);
    if (!file) ADD_FAILURE() << path << ": cannot be read";
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The cells of every row of the page's tables, trimmed, the header's rule left out.
std::vector<std::vector<std::string>> TableRows(const std::string& page) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        // A row starts with a bar and a space in the first column, so an indented table is passed
        // over. The header row stays in; callers sift it out by its first cell.
        if (!line.starts_with("| ") || line.starts_with("|---")) continue;
        std::vector<std::string> cells;
        // Dropping the leading bar makes cell 0 the first column: "| a | b |" gives "a" and "b",
        // for nothing follows the closing bar.
        std::istringstream parts(line.substr(1));
        for (std::string cell; std::getline(parts, cell, '|');) {
            const auto first = cell.find_first_not_of(' ');
            const auto last = cell.find_last_not_of(' ');
            // A blank cell has no first character to cut from, and substr would throw on npos.
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

/// The whole numbers written in a cell, with or without their thousands' commas: "3,000 to 36,000" is 3000 and 36000.
std::vector<double> FiguresIn(std::string_view cell) {
    std::vector<double> figures;
    std::string digits;
    const auto flush = [&] {
        if (!digits.empty()) figures.push_back(std::stod(digits));
        digits.clear();
    };
    for (size_t i = 0; i < cell.size(); ++i) {
        // A comma belongs to the number only between two digits: "3,000" is one figure, "3, 4" is
        // two. A decimal point does end a number, so "1.5" reads as 1 and 5.
        const bool isThousands = cell[i] == ',' && !digits.empty() && i + 1 < cell.size() &&
                                 std::isdigit(static_cast<unsigned char>(cell[i + 1]));
        if (std::isdigit(static_cast<unsigned char>(cell[i])))
            digits += cell[i];
        else if (!isThousands)
            flush();
    }
    // A number that ends the cell has no character after it to close it.
    flush();
    return figures;
}

std::map<int, double> HealthById() {
    std::map<int, double> health;
    ReadRowsUnguarded({"Enemy", Assets::ReadText("tables/Enemy.json")},
                      [&](const TableRow& row) { health[row.Int("ID")] = row.Big("Health", 0).ToDouble(); });
    return health;
}

TEST(Pages, TheBossRosterGivesEachBossItsRowsHealthAndLeavesNoneOut) {
    Engine engine;
    const std::string page = ReadPage("bosses.md");
    const auto health = HealthById();
    int listed = 0;
    for (const auto& cells : TableRows(page)) {
        // Roster rows are told from headers and other tables by the backtick that opens the name,
        // and need a fifth cell, the health.
        if (cells.size() < 5 || !cells[0].starts_with('`')) continue;
        const std::string name = cells[0].substr(1, cells[0].find('`', 1) - 1);
        const Template boss = Template::Find(name);
        if (!boss || !boss.Read<Enemy>()) {
            ADD_FAILURE() << "docs/bosses.md lists " << name << ", which is no enemy template";
            continue;
        }
        ++listed;
        const int id = boss.Read<Enemy>()->m_EnemyID;
        if (!health.contains(id)) {
            ADD_FAILURE() << name << "'s row " << id << " is not in the table Enemy";
            continue;
        }
        // The cell must hold one number and no other: a range, or a note with a digit in it, fails
        // too. "3K" would read as 3, so the health is written out in full.
        EXPECT_EQ(FiguresIn(cells[4]), std::vector<double>{health.at(id)})
            << "docs/bosses.md gives " << name << " the health \"" << cells[4] << "\"; its row " << id << " has "
            << health.at(id);
    }
    EXPECT_GT(listed, 0) << "docs/bosses.md has no roster";

    for (const Template& each : Template::InFolder("templates/enemies")) {
        const auto enemy = each.Read<Enemy>();
        if (enemy && enemy->m_EnemyType == EnemyType::BOSS) {
            // The backticks are part of the search, so a longer name that merely begins with this
            // one does not count.
            EXPECT_NE(page.find("`" + each.Name() + "`"), std::string::npos)
                << "docs/bosses.md never names " << each.Name();
        }
    }
}

// The bosses' rows are 101 to 199 and the mini-bosses' 201 to 299, their halves included.
TEST(Pages, TheScaleOfTheTablesGivesTheLowestAndHighestHealthOfTheBossesAndMiniBosses) {
    Engine engine;
    const auto health = HealthById();
    struct Case {
        std::string_view kind;
        int firstId, lastId;
    };
    for (auto [kind, firstId, lastId] : {Case{"mini-boss", 201, 299}, {"boss", 101, 199}}) {
        std::vector<double> found;
        for (const auto& [id, each] : health) {
            if (id >= firstId && id <= lastId) found.push_back(each);
        }
        // The smallest and largest elements are dereferenced next, which an empty list would not
        // survive.
        ASSERT_FALSE(found.empty()) << kind;
        const std::vector<double> range = {*std::ranges::min_element(found), *std::ranges::max_element(found)};
        const auto rows = TableRows(ReadPage("tables.md"));
        const auto row = std::ranges::find_if(rows, [&](const auto& cells) { return cells[0] == kind; });
        ASSERT_NE(row, rows.end()) << "docs/tables.md has no row for the " << kind;
        // The order counts: the cell gives the lowest health first, then the highest.
        EXPECT_EQ(FiguresIn((*row)[1]), range) << "docs/tables.md: the " << kind << "'s health";
    }
}

}  // namespace
}  // namespace qv
