#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Widget.h"

namespace qv {

enum class LayoutKind { ROW, COLUMN, GRID };

/// Sets its active children side by side, under one another or in a grid. In a row or column a child keeps its
/// size; where its rectangle stretches, it shares the spare length or takes the full breadth.
///
/// A grid's cells all have one size, so it keeps what it placed: each frame it places only the cells that joined it
/// or changed their place in it, and all of them when its room or its settings change. A list that grows by a share
/// a frame so costs the share, not the list; and a walk that looks for what is in sight reads only the rows there.
class Layout final : public Component, public SizedContent {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    /// How many times a cell has been given its place, in all: the work that a frame's arranging does.
    long Placements() const { return m_Placements; }
    /// Lets a grid place every cell again, as after a change to a cell's own rectangle.
    void ForgetPlaces() const { m_Places.reset(); }

    LayoutKind m_Kind = LayoutKind::ROW;
    Vec2 m_Spacing{0};
    /// Left and right; top and bottom.
    Vec2 m_Padding{0};
    /// (0, 0) is the lower left corner, (1, 1) the upper right.
    Vec2 m_Alignment{0.5f};
    Vec2 m_CellSize{100};
    /// Of a grid; 0 is as many as fit.
    int m_Columns = 0;
    bool m_CentersLastRow = false;

private:
    friend class CanvasWalk;

    using Cells = std::vector<RectTransform*>;

    /// The active children that it lays out, as of the node's children revision.
    struct CellList {
        uint32_t revision = 0;
        Cells cells;
        std::vector<Node*> nodes;
        std::vector<uint64_t> stamps;
        /// No other active child stands beside them.
        bool isEveryChild = true;
    };

    /// Where a grid puts its cells: the first `count` of `CellList` stand in these places.
    struct GridPlaces {
        /// The lower left corner of the first cell.
        Vec2 first;
        Vec2 step;
        Vec2 cellSize;
        glm::ivec2 shape;
        bool centersLastRow = false;
        size_t count = 0;

        bool IsSameGrid(const GridPlaces& other) const {
            return first == other.first && step == other.step && cellSize == other.cellSize &&
                   shape.x == other.shape.x && centersLastRow == other.centersLastRow;
        }
    };

    const Cells& ActiveCells() const;
    /// The cells of a grid that may be in sight within `clip`, as a range of `ActiveCells`, when the grid knows
    /// where all of them stand and holds every active child; `toScreen` maps its node's space to the clip's, and a
    /// cell's reach is grown by `overhang`.
    std::optional<std::pair<size_t, size_t>> CellsNear(const Rect& bounds, const Mat4& toScreen, const Rect& clip,
                                                       Vec2 overhang) const;
    void Arrange(const Rect& bounds) const;
    void ArrangeLine(const Cells& cells, const Rect& room) const;
    GridPlaces PlanGrid(size_t count, const Rect& room) const;
    void ArrangeGrid(const Cells& cells, const Rect& room) const;
    std::vector<Vec2> SizesInLine(const Cells& cells, Vec2 room) const;
    void ShareLength(const Cells& cells, std::vector<Vec2>& sizes, float room) const;
    glm::ivec2 GridShape(int count, float width) const;
    Vec2 GridExtent(glm::ivec2 shape) const;
    int MainAxis() const { return m_Kind == LayoutKind::ROW ? 0 : 1; }
    float LengthOf(const std::vector<Vec2>& sizes) const;

    mutable std::optional<CellList> m_CellList;
    mutable std::optional<GridPlaces> m_Places;
    /// Of the cells in `m_Places`, how many are still the first of `m_CellList`.
    mutable size_t m_KeptPlaces = 0;
    mutable long m_Placements = 0;
};

}  // namespace qv
