#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerRouter.h"

namespace qv {

class Canvas;
class Joystick;
class Lift;
class Painter;

/// A label or control that is on the screen, as a test or tool sees it.
struct InspectedNode {
    Ref<Node> node;
    std::string path;
    /// The component fields that point at it, as "Class.m_Field".
    std::vector<std::string> names;
    /// Of a control, the text of its first label that has one.
    std::string text;
    /// x, y, width and height in window pixels from the top left corner.
    Vec4 rect;
    bool button = false;
    bool enabled = true;
    /// Whether a tap on its centre would reach it.
    bool reachable = false;
    bool overflow = false;

    void Describe(Fields& fields);
};

/// Lays out, draws and routes the pointer to every canvas: `Engine::Get<Interface>()`.
class Interface final : public System {
public:
    void BeginFrame() override;
    void LateUpdate() override;

    /// Paints over the bound framebuffer of `size` pixels. World canvases need the main camera's view-projection.
    void Paint(glm::ivec2 size, const std::optional<Mat4>& viewProjection);
    /// The same, held in the painter for `Painter::End` to paint later.
    void Hold(glm::ivec2 size, const std::optional<Mat4>& viewProjection);

    /// In drawing order.
    std::vector<InspectedNode> Inspect();
    /// For every node, shown or not, that a component field points at: those fields, as "Class.m_Field".
    static std::unordered_map<const Node*, std::vector<std::string>> FieldNames();
    /// The topmost node that catches the pointer at a point in canvas units.
    Ref<Node> NodeAt(Vec2 point) const;
    /// As `PointerRouter::LastClicked`.
    std::pair<const Node*, Ref<Node>> LastClicked() const { return m_Router.LastClicked(); }

private:
    friend class Canvas;
    friend class CanvasWalk;
    friend class Joystick;
    friend class Lift;

    std::vector<ShownNode> CollectScreen() const;
    std::vector<ShownNode> CollectWorld(const Mat4& viewProjection, Vec2 viewSize) const;
    void PaintAll(Painter& painter, glm::ivec2 size, const std::optional<Mat4>& viewProjection) const;

    std::vector<Canvas*> m_Canvases;
    std::vector<Lift*> m_Lifts;
    std::vector<Joystick*> m_Joysticks;
    PointerRouter m_Router;
};

}  // namespace qv
