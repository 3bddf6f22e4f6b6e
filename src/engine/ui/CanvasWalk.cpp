/*
 * Walks a tree of widgets from parent to child, either to lay it out or to list what is shown.
 * Both uses share Visit, and `m_Shown` tells them apart: rectangles are settled and layouts run
 * only while it is null. Each node's widgets alter a copy of the draw state, which then goes down
 * to its children. Arranging has to come before collecting, since collecting takes the rectangles
 * as it finds them.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Lift.h"

namespace qv {

void CanvasWalk::Arrange(Node& root, const DrawState* state) {
    CanvasWalk walk;
    walk.m_Culls = state != nullptr;
    walk.Start(root, state ? *state : DrawState{});
}

void CanvasWalk::Collect(Node& root, const DrawState& state, std::vector<ShownNode>& shown) {
    CanvasWalk walk;
    walk.m_Shown = &shown;
    walk.Start(root, state);
}

void CanvasWalk::Start(Node& root, const DrawState& state) {
    const Node* parent = root.ParentPointer();
    // A root below another node is measured against that parent, so a part of a canvas can be
    // walked alone.
    const Rect bounds = parent ? RectTransform::LocalRectOf(*parent) : Canvas::ScreenRect();
    Visit(root, root.GetComponent<RectTransform>().Get(), bounds, state);
}

// `state` is taken by value: what this node's widgets do to it reaches the nodes below, but not
// the siblings.
void CanvasWalk::Visit(Node& node, RectTransform* rect, const Rect& parent, DrawState state) {
    if (rect && !m_Shown) {
        // A size fitted to the content has to be there before the rectangle settles. One with a
        // slot is not fitted here.
        if (!rect->HasSlot()) rect->FitContent(parent.Size());
        rect->Settle(parent);
    }
    const Rect bounds = rect ? rect->BoundsIn(parent) : parent;
    const Layout* layout = nullptr;
    bool isShown = false;
    for (const auto& component : node.Components()) {
        // The rectangle alone does not make a node shown; it takes another enabled component.
        if (component.get() == rect || !component->IsEnabled()) continue;
        isShown = true;
        if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
            widget->Affect(state, bounds);
        } else if (const auto* found = dynamic_cast<const Layout*>(component.get())) {
            layout = found;
        }
    }
    // Added before the children, so parents are drawn beneath them, and after the loop, so the
    // state holds the effect of all the node's widgets.
    if (m_Shown && isShown) m_Shown->push_back({&node, state, bounds, state.toScreen * node.WorldMatrix()});
    // Runs before the children are visited, as their bounds are read from what the layout has set.
    if (!m_Shown && layout) layout->Arrange(bounds);

    const bool culls = layout && m_Culls;
    const Mat4 toScreen = culls ? state.toScreen * node.WorldMatrix() : Mat4(1);
    if (culls && VisitCellsNear(*layout, bounds, toScreen, state)) return;
    for (Node* child : node.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        RectTransform* childRect = child->GetComponent<RectTransform>().Get();
        if (culls && childRect && IsOutOfSight(*child, childRect->BoundsIn(bounds), toScreen, state.clip)) continue;
        Visit(*child, childRect, bounds, state);
    }
}

// A long grid is walked by its rows in sight, and by any cell that holds a lifted control, in the children's order.
bool CanvasWalk::VisitCellsNear(const Layout& layout, const Rect& bounds, const Mat4& toScreen,
                                const DrawState& state) {
    // `near` is a half-open range of cell indices: {4, 9} stands for cells 4 to 8.
    const auto near = layout.CellsNear(bounds, toScreen, state.clip, OVERHANG);
    if (!near) return false;
    const Layout::CellList& list = *layout.m_CellList;
    std::vector<size_t> lifted;
    for (const Lift* lift : Engine::Get<Interface>().m_Lifts) {
        // Climbs from the lifted control to the direct child of the layout that holds it. A
        // control outside this layout reaches the root without a match.
        for (const Node* step = &lift->Self(); step && step->ParentPointer(); step = step->ParentPointer()) {
            if (step->ParentPointer() != &layout.Self()) continue;
            const auto cell = std::ranges::find(list.nodes, step);
            const size_t index = cell - list.nodes.begin();
            if (cell != list.nodes.end() && (index < near->first || index >= near->second)) lifted.push_back(index);
            break;
        }
    }
    std::ranges::sort(lifted);
    const auto visit = [&](size_t index) {
        Node& cell = *list.nodes[index];
        RectTransform* rect = list.cells[index];
        if (!IsOutOfSight(cell, rect->BoundsIn(bounds), toScreen, state.clip)) Visit(cell, rect, bounds, state);
    };
    // Lifted cells before the range, the range, then lifted cells after it: with {4, 9} and lifted
    // cells 2 and 12, the walk goes 2, 4 to 8, 12.
    auto next = lifted.begin();
    for (; next != lifted.end() && *next < near->first; ++next) visit(*next);
    for (size_t index = near->first; index < near->second; ++index) visit(index);
    for (; next != lifted.end(); ++next) visit(*next);
    return true;
}

bool CanvasWalk::IsOutOfSight(const Node& cell, const Rect& bounds, const Mat4& parentToScreen, const Rect& clip) {
    // The bounds are in the cell's own space; adding its position brings them into the parent's,
    // which `parentToScreen` expects.
    const Vec2 position = cell.LocalPosition();
    const Rect reach = Rect{bounds.min + position, bounds.max + position}.Grown(OVERHANG);
    if (Project(parentToScreen, reach).Touches(clip)) return false;
    // A cell that holds a lifted control counts as in sight wherever it lies.
    return std::ranges::none_of(Engine::Get<Interface>().m_Lifts,
                                [&](const Lift* lift) { return lift->Self().IsWithin(cell); });
}

}  // namespace qv
