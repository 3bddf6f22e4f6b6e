/*
 * Keeps an anchored rectangle and its node's position in step. m_Placed is the position last
 * agreed on: if the node stands elsewhere, Settle trusts the node and works out the offset anew,
 * otherwise the offset moves the node. A size given by a parent's layout replaces the one from the
 * anchors, and holds only while that parent stays the same. Rectangles are not cached; a query
 * climbs through the ancestors.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Layout.h"

namespace qv {

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    fields("m_AnchorMin", m_AnchorMin);
    fields("m_AnchorMax", m_AnchorMax);
    fields("m_Pivot", m_Pivot);
    fields("m_AnchoredPosition", m_AnchoredPosition);
    fields("m_SizeDelta", m_SizeDelta);
    fields("m_FitsWidth", m_FitsWidth);
    fields("m_FitsHeight", m_FitsHeight);
    fields("m_IgnoresLayout", m_IgnoresLayout);
}

void RectTransform::OnBuild() {
    // The node's own position counts as a further offset: a node at (10, 0) with an anchored
    // position of (5, 0) ends up 15 to the right of its anchor point. Setting m_Placed first lets
    // Settle move the node instead of adopting where it stands.
    m_Placed = Self().LocalPosition();
    m_AnchoredPosition += m_Placed;
    Settle(ParentBounds());
}

void RectTransform::OnEnable() {
    Settle(ParentBounds());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must run while the old anchors are in place, since the offset of a node that was moved is
    // measured from them.
    AdoptNodePosition();
    m_AnchorMin = min;
    m_AnchorMax = max;
    // With the slot kept, BoundsIn would go on using its size, and Settle would leave the node
    // where it is.
    m_Slot = {};
    LeaveLayoutPlace();
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptNodePosition();
    m_Pivot = pivot;
    LeaveLayoutPlace();
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = Self().LocalPosition();
    return position == m_Placed ? m_AnchoredPosition : position - AnchorPointIn(ParentBounds());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_AnchoredPosition = position;
    m_Placed = AnchorPointIn(ParentBounds()) + position;
    Self().SetLocalPosition({m_Placed, Self().LocalPosition().z});
    LeaveLayoutPlace();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == m_SizeDelta) return;
    m_SizeDelta = sizeDelta;
    m_Slot = {};
    LeaveLayoutPlace();
    Refresh();
}

Vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

void RectTransform::SetSize(Vec2 size) {
    // The reverse of BoundsIn: in a parent 800 wide, with anchors at 0 and 1, a width of 600 is
    // stored as -200.
    SetSizeDelta(size - ParentBounds().Size() * (m_AnchorMax - m_AnchorMin));
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of (10, 10) and (-10, -10) with a central pivot give position 0 and size delta -20,
    // which is 10 units inside the parent on each side.
    SetAnchoredPosition(min + (max - min) * m_Pivot);
    SetSizeDelta(max - min);
}

Rect RectTransform::LocalRectOf(const Node& node) {
    const Ref<RectTransform> nearest = node.GetComponentInParent<RectTransform>();
    return nearest ? nearest->LocalRect() : Canvas::ScreenRect();
}

void RectTransform::RebuildLayout() {
    // Starts from the highest of an unbroken chain of layouts, since an outer layout hands the
    // inner ones their sizes.
    Node* top = &Self();
    while (top->ParentPointer() && top->ParentPointer()->GetComponent<Layout>()) top = top->ParentPointer();
    CanvasWalk::Arrange(*top, nullptr);
}

Rect RectTransform::ParentBounds() const {
    const Node* parent = Self().ParentPointer();
    return parent ? LocalRectOf(*parent) : Canvas::ScreenRect();
}

Rect RectTransform::BoundsIn(const Rect& parent) const {
    const Vec2 size = HasSlot() ? m_Slot.size : parent.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The pivot is the origin: a width of 100 with a pivot of 0.25 spans -25 to 75.
    return {-size * m_Pivot, size * (1.0f - m_Pivot)};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.At(m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

float RectTransform::WantedWidth(float room) const {
    const Ref<SizedContent> content = m_FitsWidth ? GetComponent<SizedContent>() : nullptr;
    return content ? content->PreferredWidth() : room * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x;
}

float RectTransform::WantedHeight(float width, float room) const {
    const Ref<SizedContent> content = m_FitsHeight ? GetComponent<SizedContent>() : nullptr;
    return content ? content->PreferredHeight(width) : room * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y;
}

void RectTransform::FitContent(Vec2 room) {
    // With a room of 0 the anchors add nothing, so a node without SizedContent gets its own
    // m_SizeDelta back unchanged.
    if (m_FitsWidth) m_SizeDelta.x = WantedWidth(0);
    // Height comes second because content is measured at the width it will have, and that one does
    // count the room.
    if (m_FitsHeight) m_SizeDelta.y = WantedHeight(WantedWidth(room.x), 0);
}

void RectTransform::TakeSlot(const Rect& slot) {
    m_Slot = {slot.Size(), Self().ParentPointer()};
    const Vec3 position{slot.At(m_Pivot), Self().LocalPosition().z};
    if (position != Self().LocalPosition()) Self().SetLocalPosition(position);
}

void RectTransform::Settle(const Rect& parent) {
    const Vec3 position = Self().LocalPosition();
    // A slot means that the layout chose the position, so the offset follows it here too.
    if (Vec2(position) != m_Placed || HasSlot()) {
        m_Placed = position;
        m_AnchoredPosition = m_Placed - AnchorPointIn(parent);
        return;
    }
    m_Placed = AnchorPointIn(parent) + m_AnchoredPosition;
    if (m_Placed != Vec2(position)) Self().SetLocalPosition({m_Placed, position.z});
}

// The parent's layout puts it back in its place, as it would any other cell that moved.
void RectTransform::LeaveLayoutPlace() const {
    const Node* parent = Self().ParentPointer();
    if (!parent) return;
    if (const Ref<Layout> layout = parent->GetComponent<Layout>()) layout->ForgetPlaces();
}

void RectTransform::AdoptNodePosition() {
    // AnchoredPosition compares the node with m_Placed, so m_Placed may be overwritten only
    // afterwards.
    m_AnchoredPosition = AnchoredPosition();
    m_Placed = Self().LocalPosition();
}

void RectTransform::Refresh() {
    const Rect parent = ParentBounds();
    Settle(parent);
    SettleChildren(Self(), BoundsIn(parent));
}

void RectTransform::SettleChildren(const Node& node, const Rect& bounds) {
    for (Node* child : node.ChildList()) {
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        if (rect) rect->Settle(bounds);
        // A child without a rectangle hands on its parent's unchanged, as LocalRectOf has it.
        SettleChildren(*child, rect ? rect->BoundsIn(bounds) : bounds);
    }
}

}  // namespace qv
