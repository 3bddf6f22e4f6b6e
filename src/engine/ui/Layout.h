#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace qv {

enum class LayoutKind { ROW, COLUMN, GRID };

/// Sets its active children side by side, under one another or in a grid. In a row or column a child keeps its
/// size; where its rectangle stretches, it shares the spare length or takes the full breadth.
class Layout final : public Component, public SizedContent {
public:
    void Describe(Fields& fields) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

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

    Cells ActiveCells() const;
    void Arrange(const Rect& bounds) const;
    void ArrangeLine(const Cells& cells, const Rect& room) const;
    void ArrangeGrid(const Cells& cells, const Rect& room) const;
    std::vector<Vec2> SizesInLine(const Cells& cells, Vec2 room) const;
    void ShareLength(const Cells& cells, std::vector<Vec2>& sizes, float room) const;
    glm::ivec2 GridShape(int count, float width) const;
    Vec2 GridExtent(glm::ivec2 shape) const;
    int MainAxis() const { return m_Kind == LayoutKind::ROW ? 0 : 1; }
    float LengthOf(const std::vector<Vec2>& sizes) const;
};

}  // namespace qv
