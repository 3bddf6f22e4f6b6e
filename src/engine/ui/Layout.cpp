/*
 * Measures and places the children of a row, column or grid. Preferred sizes and arranging go
 * through the same helpers, so what is measured matches what is placed. ActiveCells caches the
 * list of cells, and ArrangeGrid remembers where it put them; CellsNear relies on both to name the
 * rows in sight without visiting every cell.
 */
#include "engine/ui/Layout.h"

namespace qv {

namespace {

/// The room of a layout that is being measured.
constexpr float UNBOUNDED = 1e9f;

}  // namespace

REGISTER_COMPONENT(Layout);

void Layout::Describe(Fields& fields) {
    fields("m_Kind", m_Kind);
    fields("m_Spacing", m_Spacing);
    fields("m_Padding", m_Padding);
    fields("m_Alignment", m_Alignment);
    fields("m_CellSize", m_CellSize);
    fields("m_Columns", m_Columns);
    fields("m_CentersLastRow", m_CentersLastRow);
}

// A change of the children usually leaves most of them as they were, so a cell met again in its old place is not
// looked up again: a node together with its components' stamp names the same rectangle.
const Layout::Cells& Layout::ActiveCells() const {
    const Node& self = Self();
    if (m_CellList && m_CellList->revision == self.ChildrenRevision()) return m_CellList->cells;
    CellList list{self.ChildrenRevision()};
    const CellList* old = m_CellList ? &*m_CellList : nullptr;
    // Counts the unbroken run of unchanged cells from the start. If A B C D becomes A B X D, then
    // D is reused without a lookup, but the count stays at 2.
    size_t kept = 0;
    for (Node* child : self.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        const size_t index = list.cells.size();
        RectTransform* rect = nullptr;
        if (old && index < old->nodes.size() && old->nodes[index] == child &&
            old->stamps[index] == child->ComponentsStamp()) {
            rect = old->cells[index];
            if (kept == index) ++kept;
        } else {
            rect = child->GetComponent<RectTransform>().Get();
            if (rect && rect->m_IgnoresLayout) rect = nullptr;
        }
        if (!rect) {
            // Such a child is drawn outside the cells, so a range of cells would miss it;
            // CellsNear gives up on this flag.
            list.isEveryChild = false;
            continue;
        }
        list.cells.push_back(rect);
        list.nodes.push_back(child);
        list.stamps.push_back(child->ComponentsStamp());
    }
    // Only lowered here, since the list may be rebuilt several times before ArrangeGrid next
    // raises it.
    m_KeptPlaces = std::min(m_KeptPlaces, kept);
    m_CellList = std::move(list);
    return m_CellList->cells;
}

float Layout::PreferredWidth() const {
    const Cells& cells = ActiveCells();
    float width = 0;
    if (m_Kind == LayoutKind::GRID) {
        // With unbounded width and no fixed column count, all cells count as one row.
        width = GridExtent(GridShape(cells.size(), UNBOUNDED)).x;
    } else if (m_Kind == LayoutKind::ROW) {
        width = LengthOf(SizesInLine(cells, {UNBOUNDED, 0}));
    } else {
        for (const RectTransform* cell : cells) width = std::max(width, cell->WantedWidth(0));
    }
    return width + 2 * m_Padding.x;
}

float Layout::PreferredHeight(float width) const {
    const Cells& cells = ActiveCells();
    const float room = width - 2 * m_Padding.x;
    float height = 0;
    if (m_Kind == LayoutKind::GRID) {
        height = GridExtent(GridShape(cells.size(), room)).y;
    } else if (m_Kind == LayoutKind::COLUMN) {
        height = LengthOf(SizesInLine(cells, {room, UNBOUNDED}));
    } else {
        for (Vec2 size : SizesInLine(cells, {room, 0})) height = std::max(height, size.y);
    }
    return height + 2 * m_Padding.y;
}

void Layout::Arrange(const Rect& bounds) const {
    const Rect room = bounds.Grown(-m_Padding);
    if (m_Kind == LayoutKind::GRID) {
        ArrangeGrid(ActiveCells(), room);
    } else {
        const Cells& cells = ActiveCells();
        ArrangeLine(cells, room);
        m_Placements += static_cast<long>(cells.size());
    }
}

float Layout::LengthOf(const std::vector<Vec2>& sizes) const {
    // Starting one spacing below zero cancels the extra one added in the loop: three cells of 50
    // with spacing 10 give 170.
    float length = sizes.empty() ? 0 : -m_Spacing[MainAxis()];
    for (Vec2 size : sizes) length += size[MainAxis()] + m_Spacing[MainAxis()];
    return length;
}

std::vector<Vec2> Layout::SizesInLine(const Cells& cells, Vec2 room) const {
    // Widths come first, because the height of a wrapped text follows from its width.
    const bool isRow = m_Kind == LayoutKind::ROW;
    std::vector<Vec2> sizes(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        sizes[i].x = cells[i]->WantedWidth(isRow ? 0 : room.x);
        // Capped at the column's breadth, so that a long text wraps instead of sticking out.
        if (!isRow && cells[i]->m_FitsWidth) sizes[i].x = std::min(sizes[i].x, room.x);
    }
    // A row settles its widths before asking for heights, while a column can share its length only
    // once the heights are known.
    if (isRow) ShareLength(cells, sizes, room.x);
    for (size_t i = 0; i < cells.size(); ++i) sizes[i].y = cells[i]->WantedHeight(sizes[i].x, isRow ? room.y : 0);
    if (!isRow) ShareLength(cells, sizes, room.y);
    return sizes;
}

/// Spare length goes to the cells that stretch; missing length is taken from those of automatic size.
void Layout::ShareLength(const Cells& cells, std::vector<Vec2>& sizes, float room) const {
    // An exact comparison, so measuring callers must pass UNBOUNDED itself as the main length.
    if (room == UNBOUNDED) return;
    const int axis = MainAxis();
    const float spare = room - LengthOf(sizes);
    const auto weightOf = [&](size_t i) {
        if (spare >= 0) return cells[i]->Stretches(axis) ? 1.0f : 0.0f;
        // Cells shrink in proportion to their size: 90 and 60 without spacing in a room of 100
        // lack 50, and become 60 and 40.
        return (axis == 0 ? cells[i]->m_FitsWidth : cells[i]->m_FitsHeight) ? sizes[i][axis] : 0.0f;
    };
    float total = 0;
    for (size_t i = 0; i < cells.size(); ++i) total += weightOf(i);
    // Nothing can stretch or give way, so the sizes stand and alignment deals with the difference.
    if (total <= 0) return;
    for (size_t i = 0; i < cells.size(); ++i) {
        sizes[i][axis] = std::max(0.0f, sizes[i][axis] + spare * weightOf(i) / total);
    }
}

void Layout::ArrangeLine(const Cells& cells, const Rect& room) const {
    const std::vector<Vec2> sizes = SizesInLine(cells, room.Size());
    const float spare = room.Size()[MainAxis()] - LengthOf(sizes);
    const bool isRow = m_Kind == LayoutKind::ROW;
    // A row's cursor is the left edge of the next cell, a column's the top edge, moving down.
    float cursor = isRow ? room.min.x + spare * m_Alignment.x : room.max.y - spare * (1 - m_Alignment.y);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Aligns across the line; the next statement replaces the part along it.
        Vec2 corner = room.min + (room.Size() - sizes[i]) * m_Alignment;
        corner[MainAxis()] = isRow ? cursor : cursor - sizes[i].y;
        cells[i]->TakeSlot({corner, corner + sizes[i]});
        cursor += isRow ? sizes[i].x + m_Spacing.x : -sizes[i].y - m_Spacing.y;
    }
}

glm::ivec2 Layout::GridShape(int count, float width) const {
    constexpr float ROUNDING_SLACK = 0.01f;
    // The last cell needs no gap after it, hence the added spacing: cells of 100 with spacing 10
    // fit three times into 320. The slack keeps a rounding error from costing a column.
    const int fitting = FloorToInt((width + m_Spacing.x + ROUNDING_SLACK) / (m_CellSize.x + m_Spacing.x));
    // At least one column, even when empty or too narrow, because the row count divides by it.
    const int columns = std::max(1, m_Columns > 0 ? m_Columns : width == UNBOUNDED ? count : fitting);
    return {columns, (count + columns - 1) / columns};
}

Vec2 Layout::GridExtent(glm::ivec2 shape) const {
    return glm::max(Vec2(shape) * (m_CellSize + m_Spacing) - m_Spacing, 0.0f);
}

Layout::GridPlaces Layout::PlanGrid(size_t count, const Rect& room) const {
    const glm::ivec2 shape = GridShape(static_cast<int>(count), room.Size().x);
    const Vec2 extent = GridExtent(shape);
    // The first cell sits in the top row: three rows of 100 with spacing 10 are 320 high, so its
    // corner is 220 above the lower edge.
    const Vec2 first = room.min + (room.Size() - extent) * m_Alignment + Vec2(0, extent.y - m_CellSize.y);
    return {first, m_CellSize + m_Spacing, m_CellSize, shape, m_CentersLastRow, count};
}

void Layout::ArrangeGrid(const Cells& cells, const Rect& room) const {
    const size_t count = cells.size();
    const GridPlaces places = PlanGrid(count, room);
    const glm::ivec2 shape = places.shape;

    size_t from = 0;
    // The row count is not compared, but a new row usually shifts the first corner and so forces a
    // full placing. With vertical alignment 1 in an unchanged room that corner stays, and a
    // growing list places only its new cells.
    if (m_Places && m_Places->IsSameGrid(places)) {
        from = std::min({m_KeptPlaces, m_Places->count, count});
        // A centred last row moves whenever the count changes.
        if (m_CentersLastRow && m_Places->count != count) {
            // Goes back to the start of the last row: with 4 columns, growing from 6 to 7 places
            // again from cell 4, but from 8 to 9 only cell 8.
            from = std::min(from, (std::min(m_Places->count, count) / shape.x) * shape.x);
        }
    }
    for (size_t i = from; i < count; ++i) {
        const int row = static_cast<int>(i) / shape.x;
        // Six cells in 4 columns leave 2 gaps, which moves the last row right by one step.
        const int gaps = m_CentersLastRow && row == shape.y - 1 ? shape.x * shape.y - static_cast<int>(count) : 0;
        const Vec2 corner = places.first + places.step * Vec2(static_cast<int>(i) % shape.x + gaps / 2.0f, -row);
        cells[i]->TakeSlot({corner, corner + m_CellSize});
    }
    m_Placements += static_cast<long>(count - from);
    m_Places = places;
    m_KeptPlaces = count;
}

std::optional<std::pair<size_t, size_t>> Layout::CellsNear(const Rect& bounds, const Mat4& toScreen, const Rect& clip,
                                                           Vec2 overhang) const {
    if (m_Kind != LayoutKind::GRID || !m_CellList || m_CellList->revision != Self().ChildrenRevision()) return {};
    const size_t count = m_CellList->cells.size();
    // Each check guards the arithmetic below: stale places, children outside the grid or a step
    // that is not positive would give a wrong range.
    if (!m_Places || !m_CellList->isEveryChild || m_KeptPlaces < count || m_Places->count != count ||
        !m_Places->IsSameGrid(PlanGrid(count, bounds.Grown(-m_Padding))) || m_Places->step.y <= 0) {
        return {};
    }
    // The clip in the grid's own space, rounded out to an upright rectangle: it holds at least what is in sight.
    const Mat4 toLocal = glm::inverse(toScreen);
    const Rect near = Project(toLocal, clip);
    // A transform scaled to zero has no usable inverse, and no row can be derived from infinite or
    // NaN bounds.
    if (!std::isfinite(near.min.y) || !std::isfinite(near.max.y)) return {};

    // Row r's cells span first.y - r * step.y up to that plus a cell, each grown by the overhang. One row more at
    // either end keeps rounding from losing one.
    const GridPlaces& places = *m_Places;
    // Kept in double until clamped, because converting a negative or huge value to size_t is
    // undefined.
    const double rows = places.shape.y;
    const double lowest = std::floor((places.first.y - overhang.y - near.max.y) / places.step.y) - 1;
    const double highest =
        std::ceil((places.first.y + places.cellSize.y + overhang.y - near.min.y) / places.step.y) + 1;
    const size_t firstRow = static_cast<size_t>(std::clamp(lowest, 0.0, rows));
    // One past the last row, as the range is half open.
    const size_t lastRow = static_cast<size_t>(std::clamp(highest + 1, 0.0, rows));
    const size_t columns = places.shape.x;
    // An incomplete last row is cut off: 3 rows of 3 columns with 7 cells end at 7, not 9.
    return std::pair{std::min(firstRow * columns, count), std::min(lastRow * columns, count)};
}

}  // namespace qv
