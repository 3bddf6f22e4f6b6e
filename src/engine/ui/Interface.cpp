/*
 * Runs the canvases through a frame: BeginFrame passes pointer input to the router, LateUpdate
 * lays out the trees, and Paint or Hold draws them. Hit tests and drawing on the screen both use
 * CollectScreen, so what takes a press matches what is seen. World canvases are collected apart,
 * with a transform that places them by the camera. Nested canvases are skipped everywhere, as the
 * walk of the outer one reaches them.
 */
#include "engine/ui/Interface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Input.h"
#include "engine/render/flat/Painter.h"
#include "engine/ui/Canvas.h"

namespace qv {

namespace {

constexpr Color LETTERBOX = Color::Hex(0x070A1C);
/// Shadows, outlines and overlong texts reach beyond their rectangles.
constexpr Vec2 PAINT_OVERHANG{96};

DrawState ScreenState(const Canvas& canvas) {
    return {.clip = Canvas::ScreenRect(), .order = canvas.m_Order};
}

/// A canvas inside another is drawn as a part of that one.
bool IsOutermost(const Canvas& canvas) {
    const Node* parent = canvas.Self().ParentPointer();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

/// Within one order the tree's sequence stays.
void SortByOrder(std::vector<ShownNode>& shown) {
    if (std::ranges::is_sorted(shown, {}, [](const ShownNode& entry) { return entry.state.order; })) return;
    std::vector<std::pair<int, size_t>> places;
    places.reserve(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) places.emplace_back(shown[i].state.order, i);
    // The index breaks ties, which keeps the tree's sequence: orders 1, 0, 1 become (0,1), (1,0),
    // (1,2).
    std::ranges::sort(places);
    std::vector<ShownNode> sorted;
    sorted.reserve(shown.size());
    for (const auto& [order, index] : places) sorted.push_back(shown[index]);
    shown = std::move(sorted);
}

void PaintNodes(Painter& painter, const std::vector<ShownNode>& shown, const Mat4& toPixels) {
    for (const ShownNode& entry : shown) {
        // Transparent nodes and those beyond their clip are passed over before the painter is set
        // up for them.
        if (entry.state.alpha <= 0 || !entry.ScreenBounds().Grown(PAINT_OVERHANG).Touches(entry.state.clip)) continue;
        if (entry.state.clip.IsEmpty()) continue;
        painter.Place(toPixels * entry.toScreen, Project(toPixels, entry.state.clip), entry.state.alpha);
        for (const auto& component : entry.node->Components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (!widget || !widget->IsEnabled()) continue;
            Guarded("painting", widget, [&] { widget->Paint(painter, entry.state, entry.bounds); });
        }
    }
}

void PaintLetterbox(Painter& painter, const Rect& screen, Vec2 size) {
    // Only the sides can be left bare, since the screen rectangle grows in height with the window.
    // At 1920x1080 it is 607.5 pixels wide, so each bar takes 656.25.
    if (screen.min.x < 1) return;
    const PanelStyle bar{LETTERBOX, LETTERBOX};
    painter.Place(Mat4(1), {{0, 0}, size}, 1);
    painter.DrawPanel(bar, {{0, 0}, {screen.min.x, size.y}}, {});
    painter.DrawPanel(bar, {{screen.max.x, 0}, size}, {});
}

}  // namespace

void Interface::BeginFrame() {
    const Input& input = Engine::Get<Input>();
    for (const PointerEvent& event : input.PointerEvents()) {
        const Vec2 point = Canvas::FromWindow(event.position);
        switch (event.kind) {
            // The node is looked up anew for each press and release, because the handlers of an
            // earlier event may have changed the tree.
            case PointerEvent::Kind::DOWN: m_Router.Press(NodeAt(point).Get(), point); break;
            case PointerEvent::Kind::MOVE: m_Router.Move(point); break;
            case PointerEvent::Kind::UP: m_Router.Release(NodeAt(point).Get(), point); break;
        }
    }
    if (input.Wheel() != Vec2(0)) {
        PointerRouter::TurnWheel(NodeAt(Canvas::FromWindow(input.PointerPosition())).Get(), input.Wheel());
    }
}

void Interface::LateUpdate() {
    for (Canvas* canvas : m_Canvases) {
        if (!IsOutermost(*canvas)) continue;
        const DrawState state = ScreenState(*canvas);
        // World canvases are laid out in full, as no screen clip applies to their layouts at this
        // point.
        Guarded("layout", canvas, [&] { CanvasWalk::Arrange(canvas->Self(), canvas->m_World ? nullptr : &state); });
    }
}

Ref<Node> Interface::NodeAt(Vec2 point) const {
    const std::vector<ShownNode> shown = CollectScreen();
    const ShownNode* hit = PointerRouter::HitTest(shown, point);
    return hit ? hit->node : nullptr;
}

std::vector<ShownNode> Interface::CollectScreen() const {
    std::vector<ShownNode> shown;
    for (Canvas* canvas : m_Canvases) {
        if (!canvas->m_World && IsOutermost(*canvas)) CanvasWalk::Collect(canvas->Self(), ScreenState(*canvas), shown);
    }
    SortByOrder(shown);
    return shown;
}

std::vector<ShownNode> Interface::CollectWorld(const Mat4& viewProjection, Vec2 viewSize) const {
    // The length of the matrix's second row without its translation. The camera's turn does not
    // change that length, so for a perspective camera the vertical focal factor remains.
    const float focus = Length(Vec3(viewProjection[0].y, viewProjection[1].y, viewProjection[2].y));
    std::vector<ShownNode> shown;
    for (Canvas* canvas : m_Canvases) {
        if (!canvas->m_World || !IsOutermost(*canvas)) continue;
        Node& node = canvas->Self();
        const Vec4 projected = viewProjection * Vec4(node.DrawPosition(), 1);
        // At or behind the camera's plane; dividing by w would mirror the canvas or fail.
        if (projected.w <= 0) continue;
        const Vec2 center = Vec2(projected) / projected.w * viewSize / 2.0f;
        // Canvas units on the screen for one unit of the world canvas. With focus 2, w 10 and a
        // view 1920 high, a metre covers 192 units, which divided by 100 gives 1.92.
        const float scale = focus / projected.w * viewSize.y / 2 / Canvas::UNITS_PER_METRE;

        // Undoing the node's own place and turn lays the canvas flat on the screen.
        DrawState state = ScreenState(*canvas);
        state.toScreen = glm::scale(glm::translate(Mat4(1), {center, 0}), Vec3(scale));
        // Read from right to left: the node's position is taken away, then its turn, then come the
        // scale and the place on the screen. The walk multiplies by world matrices, which hold
        // that position and turn.
        state.toScreen =
            glm::translate(state.toScreen * glm::mat4_cast(glm::inverse(node.Rotation())), -node.Position());
        CanvasWalk::Collect(node, state, shown);
    }
    SortByOrder(shown);
    return shown;
}

void Interface::Paint(glm::ivec2 size, const std::optional<Mat4>& viewProjection) {
    Painter& painter = Engine::Get<Painter>();
    painter.Begin(size);
    PaintAll(painter, size, viewProjection);
    painter.End();
}

void Interface::Hold(glm::ivec2 size, const std::optional<Mat4>& viewProjection) {
    Painter& painter = Engine::Get<Painter>();
    painter.BeginHeld(size);
    PaintAll(painter, size, viewProjection);
}

void Interface::PaintAll(Painter& painter, glm::ivec2 size, const std::optional<Mat4>& viewProjection) const {
    if (m_Canvases.empty()) return;
    const Vec2 pixels = size;
    const float scale = Canvas::PixelsPerUnit(pixels);
    // Maps canvas units to pixels with the origin at the bottom left and y upwards, unlike
    // Canvas::ToWindow, which counts from the top.
    const Mat4 toPixels = glm::scale(glm::translate(Mat4(1), {pixels / 2.0f, 0}), Vec3(scale));
    // The view size is passed in canvas units. World canvases are painted in a pass of their own
    // before the others, so their orders count only among themselves.
    if (viewProjection) PaintNodes(painter, CollectWorld(*viewProjection, pixels / scale), toPixels);
    PaintNodes(painter, CollectScreen(), toPixels);
    // Comes last, to cover whatever the canvases have painted beyond the sides of the screen
    // rectangle.
    PaintLetterbox(painter, Project(toPixels, Canvas::ScreenRect()), pixels);
}

}  // namespace qv
