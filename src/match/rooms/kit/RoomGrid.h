#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace qv {

/// The marks of a room's map. Lower-case letters are spawn points. See docs/rooms.md.
namespace Mark {
inline constexpr char OUTSIDE = ' ';
inline constexpr char FLOOR = '.';
inline constexpr char LITTER = ',';
inline constexpr char OUTER_WALL = '#';
inline constexpr char HIGH_WALL = 'H';
inline constexpr char PILLAR = 'P';
inline constexpr char COVER = '=';
inline constexpr char CRATE = 'C';
inline constexpr char LIQUID = '~';
inline constexpr char PIT = 'O';
inline constexpr char START = 'S';
inline constexpr char GATE = 'G';
inline constexpr char BARREL = 'B';
inline constexpr char SPIKES = '^';
inline constexpr char HIDDEN_SPIKES = '!';
inline constexpr char SAW_ACROSS = '-';
inline constexpr char SAW_ALONG = '|';
inline constexpr char PUSHER = '*';
inline constexpr char TELEPORTER = 'T';
inline constexpr char LASER_GATE = 'L';
inline constexpr char DRONE_POD = 'D';
}  // namespace Mark

/// A column and a row of a map. Row 0 is the far end of the room.
using Cell = glm::ivec2;

/// A rectangle of cells, both corners included.
struct CellBlock {
    Cell first;
    Cell last;
};

/// A room's map, centred on the origin.
class RoomGrid {
public:
    static constexpr float CELL_SIZE = 1.25f;
    static constexpr Cell NORTH{0, -1}, SOUTH{0, 1}, EAST{1, 0}, WEST{-1, 0};
    static constexpr Cell SIDES[] = {NORTH, SOUTH, EAST, WEST};

    /// Throws a DataError, naming the row, for an unknown mark, a gap in the outer wall or a misplaced start or gate.
    explicit RoomGrid(std::vector<std::string> rows);

    int Columns() const { return m_Columns; }
    int Rows() const { return static_cast<int>(m_Rows.size()); }
    /// Beyond the map lies the outside.
    char At(Cell cell) const;
    bool Is(Cell cell, std::string_view marks) const { return marks.find(At(cell)) != std::string_view::npos; }
    /// Within the outer walls.
    bool IsInside(Cell cell) const;
    /// One of the three cells of the outer wall that the gate takes.
    bool IsGateway(Cell cell) const;
    /// In reading order.
    std::vector<Cell> Find(char mark) const;
    /// Covers the cells of these marks with few rectangles.
    std::vector<CellBlock> Blocks(std::string_view marks) const;
    /// The unbroken stretches of a mark towards the east or the south.
    std::vector<CellBlock> Runs(char mark, Cell direction) const;

    Vec3 CenterOf(Cell cell) const;
    Vec3 CenterOf(CellBlock block) const { return (CenterOf(block.first) + CenterOf(block.last)) / 2.f; }
    static Vec2 SizeOf(CellBlock block) { return Vec2(block.last - block.first + 1) * CELL_SIZE; }
    static Vec3 DirectionOf(Cell side) { return Vec3(side.x, 0, -side.y); }
    /// Half the width and depth within the outer walls.
    Vec2 InnerReach() const { return Vec2(Columns() - 2, Rows() - 2) * CELL_SIZE / 2.f; }

private:
    void Check() const;
    void CheckCell(Cell cell) const;

    std::vector<std::string> m_Rows;
    int m_Columns = 0;
};

}  // namespace qv
