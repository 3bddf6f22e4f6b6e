/*
 * Builds a small canvas from JSON children and plays a finger on it, so that layout and input can
 * be checked together. Build runs a frame before At, Get and Edges read the result. Drag and Tap
 * go through Hold, which presses, moves and steps the shared Input.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "support/EngineTest.h"

namespace qv {

/// A canvas built in the test, and a finger that works in canvas units.
class InterfaceTest : public EngineTest {
protected:
    // The children are the bare members of a JSON object, without its outer braces.
    void Build(const std::string& children) {
        m_Canvas = Make(R"({"canvas": 0, "children": {)" + children + "}}");
        Frames(1);
    }

    Ref<Node> At(std::string_view name) const { return m_Canvas->FindDescendant(name); }
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return At(name)->GetComponent<T>();
    }
    // Left, bottom, right and top, rounded so that whole numbers compare exactly.
    Vec4 Edges(std::string_view name) const {
        const Rect rect = Get<RectTransform>(name)->WorldRect();
        return glm::round(Vec4(rect.min, rect.max));
    }

    static Input& Player() { return Engine::Get<Input>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            Player().EndFrame();
        }
    }
    void Hold(Vec2 from, Vec2 to, int frames) {
        Player().PressPointer(Canvas::ToWindow(from));
        for (int i = 0; i <= frames; ++i) {
            // The first frame only presses, so a Hold of 0 frames never divides by zero.
            if (i > 0) Player().MovePointer(Canvas::ToWindow(Lerp(from, to, float(i) / frames)));
            Frames(1);
        }
    }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Hold(from, to, frames);
        Player().ReleasePointer(Canvas::ToWindow(to));
        Frames(1);
    }
    void Tap(std::string_view name) {
        const Vec2 center = Get<RectTransform>(name)->WorldRect().Center();
        Drag(center, center, 0);
    }

    static std::optional<InspectedNode> Inspected(std::string_view name) {
        for (const InspectedNode& node : Engine::Get<Interface>().Inspect()) {
            if (node.node->Name() == name) return node;
        }
        return std::nullopt;
    }

    Ref<Node> m_Canvas;
};

}  // namespace qv
