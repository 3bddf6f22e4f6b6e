#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace qv {

class Layout;

/// A node of a canvas as it stands on the screen. Good until the next hook or listener runs.
struct ShownNode {
    Node* node = nullptr;
    DrawState state;
    /// In the node's own space, which `toScreen` maps.
    Rect bounds;
    Mat4 toScreen{1};

    Rect ScreenBounds() const { return Project(toScreen, bounds); }
    bool Covers(Vec2 point) const { return state.clip.Contains(point) && ScreenBounds().Contains(point); }
};

/// One pass down a tree of widgets in drawing order. It leaves out the cells of a layout that are clipped away.
class CanvasWalk {
public:
    /// Runs the layouts at and below a node: those in sight under `state`, or all of them without one.
    static void Arrange(Node& root, const DrawState* state);
    static void Collect(Node& root, const DrawState& state, std::vector<ShownNode>& shown);

private:
    void Start(Node& root, const DrawState& state);
    /// Badges and glows stick out of a cell a little.
    static constexpr Vec2 OVERHANG{48};

    void Visit(Node& node, RectTransform* rect, const Rect& parent, DrawState state);
    /// False if the layout cannot tell which of its cells are near the clip.
    bool VisitCellsNear(const Layout& layout, const Rect& bounds, const Mat4& toScreen, const DrawState& state);
    static bool IsOutOfSight(const Node& cell, const Rect& bounds, const Mat4& parentToScreen, const Rect& clip);

    /// Null while arranging.
    std::vector<ShownNode>* m_Shown = nullptr;
    bool m_Culls = true;
};

}  // namespace qv
