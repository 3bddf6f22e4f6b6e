/*
 * Turns rows of text into a checked map, and answers questions about it in cells or in positions.
 * The constructor pads the rows to one width before Check runs, so a finished grid is rectangular
 * and has passed its rules. Blocks and Runs join neighbouring cells into larger pieces.
 */
#include "match/rooms/kit/RoomGrid.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Json.h"

namespace qv {
namespace {

// A new mark has to be added here as well, or CheckCell refuses it.
constexpr std::string_view KNOWN_MARKS = " .,#HP=C~OSGB^!-|*TLD";

[[noreturn]] void Reject(Cell cell, const std::string& problem) {
    // The column is told counting from 1, the row from 0: cell (3, 2) gives "column 4" under
    // "[2]".
    throw DataError(fmt::format("column {}: {}", cell.x + 1, problem)).Under(fmt::format("[{}]", cell.y));
}

}  // namespace

RoomGrid::RoomGrid(std::vector<std::string> rows) : m_Rows(std::move(rows)) {
    for (const std::string& row : m_Rows) m_Columns = std::max(m_Columns, static_cast<int>(row.size()));
    for (std::string& row : m_Rows) row.resize(m_Columns, Mark::OUTSIDE);
    Check();
}

void RoomGrid::Check() const {
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) CheckCell({column, row});
    }
    for (const char mark : {Mark::START, Mark::GATE}) {
        if (Find(mark).size() != 1) throw DataError(fmt::format("there must be exactly one '{}'", mark));
    }
    const size_t teleporters = Find(Mark::TELEPORTER).size();
    if (teleporters != 0 && teleporters != 2) throw DataError("teleporters come as one pair");
}

void RoomGrid::CheckCell(Cell cell) const {
    const char mark = At(cell);
    if (!Is(cell, KNOWN_MARKS) && (mark < 'a' || mark > 'z')) Reject(cell, fmt::format("no mark '{}'", mark));
    // At returns the outside beyond the map too, so a floor cell on the map's edge is also a gap.
    if (IsInside(cell) && std::ranges::any_of(SIDES, [&](Cell side) { return At(cell + side) == Mark::OUTSIDE; })) {
        Reject(cell, "the outer wall has a gap");
    }
    const bool fitsGate = cell.y == 0 && At(cell + EAST) == Mark::OUTER_WALL && At(cell + WEST) == Mark::OUTER_WALL;
    if (mark == Mark::GATE && !fitsGate) Reject(cell, "the gate stands in the first row, between two '#'");
}

char RoomGrid::At(Cell cell) const {
    const bool isOnMap = cell.x >= 0 && cell.x < Columns() && cell.y >= 0 && cell.y < Rows();
    return isOnMap ? m_Rows[cell.y][cell.x] : Mark::OUTSIDE;
}

bool RoomGrid::IsInside(Cell cell) const {
    const char mark = At(cell);
    return mark != Mark::OUTSIDE && mark != Mark::OUTER_WALL && mark != Mark::GATE;
}

bool RoomGrid::IsGateway(Cell cell) const {
    return At(cell) == Mark::GATE || At(cell + EAST) == Mark::GATE || At(cell + WEST) == Mark::GATE;
}

std::vector<Cell> RoomGrid::Find(char mark) const {
    std::vector<Cell> cells;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            if (m_Rows[row][column] == mark) cells.emplace_back(column, row);
        }
    }
    return cells;
}

std::vector<CellBlock> RoomGrid::Blocks(std::string_view marks) const {
    // The column test stops a run at the map's right edge, even if the outside is among the marks.
    // Leaving out the gateway keeps the gate's three cells free of blocks.
    const auto isWanted = [&](Cell cell) { return cell.x < Columns() && Is(cell, marks) && !IsGateway(cell); };
    std::vector<CellBlock> blocks;
    for (Cell cell{0, 0}; cell.y < Rows(); ++cell.y) {
        for (cell.x = 0; cell.x < Columns(); ++cell.x) {
            if (!isWanted(cell)) continue;
            const Cell first = cell;
            while (isWanted(cell + EAST)) ++cell.x;
            // A run joins a block only if that block ends in the row right above and spans the
            // same columns. The rows "##", "##", "#." give one block of 2 by 2 and one of a single
            // cell.
            const auto above = std::ranges::find_if(
                blocks, [&](const CellBlock& block) { return block.first.x == first.x && block.last == cell + NORTH; });
            if (above == blocks.end()) {
                blocks.push_back({first, cell});
            } else {
                above->last = cell;
            }
        }
    }
    return blocks;
}

// Not meant for the outside mark, which goes on without end beyond the map.
std::vector<CellBlock> RoomGrid::Runs(char mark, Cell direction) const {
    std::vector<CellBlock> runs;
    for (const Cell& first : Find(mark)) {
        // Only a stretch's first cell starts a run: "--.-" towards the east gives columns 0 to 1
        // and 3 to 3.
        if (At(first - direction) == mark) continue;
        Cell last = first;
        while (At(last + direction) == mark) last += direction;
        runs.push_back({first, last});
    }
    return runs;
}

Vec3 RoomGrid::CenterOf(Cell cell) const {
    // Rows count towards the near end while z grows towards the far one, hence the swapped
    // subtraction. With 5 columns and 3 rows, cell (0, 0) lies at x -2.5 and z 1.25.
    return Vec3(cell.x - (Columns() - 1) / 2.f, 0, (Rows() - 1) / 2.f - cell.y) * CELL_SIZE;
}

}  // namespace qv
