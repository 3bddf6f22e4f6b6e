#pragma once

#include <vector>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

/// Turns one finger's movements into the calls of PointerHandler. Points are in canvas units.
class PointerRouter {
public:
    /// The topmost node that catches the pointer at a point, or null.
    static const ShownNode* HitTest(const std::vector<ShownNode>& shown, Vec2 point);
    /// The node that a press on `hit` goes to.
    static Node* PressTarget(Node* hit);

    void Press(Node* hit, Vec2 point);
    void Move(Vec2 point);
    void Release(Node* hit, Vec2 point);
    static void TurnWheel(Node* hit, Vec2 notches);
    /// The node that the last tap clicked, since the finger came down: null while none has. The pointer tells it from
    /// other nodes also once its click has destroyed it, and is to be followed only through the Ref.
    std::pair<const Node*, Ref<Node>> LastClicked() const { return {m_LastClicked, m_Clicked}; }

private:
    void BeginDrag();
    void EndPress();

    Pointer m_Pointer;
    Ref<Node> m_Hit;
    Ref<Node> m_Pressed;
    Ref<Node> m_Dragged;
    const Node* m_LastClicked = nullptr;
    Ref<Node> m_Clicked;
};

}  // namespace qv
