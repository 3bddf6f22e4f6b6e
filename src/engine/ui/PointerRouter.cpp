/*
 * Finds the node under the finger and carries it through one gesture. Press remembers both the
 * node that was hit and the one that takes the press; Move turns the hit into a drag once the
 * finger has gone far enough; Release decides on a click and ends what is still going. Nodes are
 * kept as Refs between calls, because a handler may destroy them.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/Callback.h"
#include "engine/ui/Lift.h"

namespace qv {

namespace {

/// A finger that has moved less than this is still tapping.
constexpr float DRAG_THRESHOLD = 20;

template <class Test>
bool HasHandler(const Node& node, Test test) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        return handler && component->IsActiveAndEnabled() && test(*handler);
    });
}

/// The nearest node upwards with a handler that passes. A lifted node has left its ancestors behind.
template <class Test>
Node* FindUpwards(Node* node, Test test) {
    for (; node; node = node->ParentPointer()) {
        if (HasHandler(*node, test)) return node;
        if (node->GetComponent<Lift>()) break;
    }
    return nullptr;
}

void Deliver(Ref<Node> node, void (PointerHandler::*call)(const Pointer&), const Pointer& pointer) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        if (!handler || !component->IsActiveAndEnabled()) continue;
        Guarded("a pointer event", component.Get(), [&] { (handler->*call)(pointer); });
    }
}

}  // namespace

const ShownNode* PointerRouter::HitTest(const std::vector<ShownNode>& shown, Vec2 point) {
    // The last entry is the topmost, so the search runs from the back.
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        if (!entry->state.takesPointer || !entry->Covers(point)) continue;
        if (HasHandler(*entry->node, [](const PointerHandler&) { return true; })) return &*entry;
    }
    return nullptr;
}

Node* PointerRouter::PressTarget(Node* hit) {
    return FindUpwards(hit, [](const PointerHandler& handler) { return handler.WantsPress(); });
}

void PointerRouter::Press(Node* hit, Vec2 point) {
    m_Pointer = {point, {0, 0}, point};
    m_Hit = hit;
    m_Pressed = PressTarget(hit);
    m_LastClicked = nullptr;
    m_Clicked = nullptr;
    m_Dragged = nullptr;
    // A handler may destroy its node, hence the second look at the Ref. Unlike FindUpwards, this
    // walk goes on past a Lift.
    for (Ref<Node> node = hit; node; node = node ? node->Parent() : nullptr) {
        Deliver(node, &PointerHandler::OnPointerTouch, m_Pointer);
    }
    Deliver(m_Pressed, &PointerHandler::OnPointerDown, m_Pointer);
}

void PointerRouter::Move(Vec2 point) {
    if (point == m_Pointer.position) return;
    m_Pointer.delta = point - m_Pointer.position;
    m_Pointer.position = point;
    if (m_Hit && Distance(point, m_Pointer.start) > DRAG_THRESHOLD) BeginDrag();
    Deliver(m_Dragged, &PointerHandler::OnDrag, m_Pointer);
}

void PointerRouter::BeginDrag() {
    const Vec2 direction = m_Pointer.position - m_Pointer.start;
    // Emptying m_Hit makes this a single decision per press: if nobody wants the direction, later
    // moves do not ask again, and the press can still end in a click.
    m_Dragged = FindUpwards(std::exchange(m_Hit, nullptr).Get(),
                            [&](const PointerHandler& handler) { return handler.WantsDrag(direction); });
    if (!m_Dragged) return;
    // A node that takes both keeps its press until Release, which then sees m_Dragged and gives no
    // click.
    if (m_Dragged != m_Pressed) EndPress();
    Deliver(m_Dragged, &PointerHandler::OnBeginDrag, m_Pointer);
}

void PointerRouter::EndPress() {
    Deliver(std::exchange(m_Pressed, nullptr), &PointerHandler::OnPointerUp, m_Pointer);
}

void PointerRouter::Release(Node* hit, Vec2 point) {
    // Looked up before Move, whose handlers may destroy the node that the raw pointer names.
    const Ref<Node> under = PressTarget(hit);
    Move(point);
    // Has to come before EndPress, which empties m_Pressed.
    const Ref<Node> clicked = !m_Dragged && under == m_Pressed ? m_Pressed : nullptr;
    m_LastClicked = clicked.Get();
    m_Clicked = clicked;
    m_Hit = nullptr;
    EndPress();
    Deliver(clicked, &PointerHandler::OnPointerClick, m_Pointer);
    Deliver(std::exchange(m_Dragged, nullptr), &PointerHandler::OnEndDrag, m_Pointer);
}

void PointerRouter::TurnWheel(Node* hit, Vec2 notches) {
    // The test does the work: handlers are asked in turn, and the first to return true ends the
    // search.
    FindUpwards(hit, [&](PointerHandler& handler) { return handler.OnWheel(notches); });
}

}  // namespace qv
