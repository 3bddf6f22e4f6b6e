/*
 * Scrolls by moving the content's node; the offset is not stored but read back from the rectangles
 * of view and content. While a finger holds the content, OnDrag places it and OnLateUpdate
 * measures its speed; afterwards Coast spends that speed and takes back an overshoot. OnLateUpdate
 * also compares offset and range with those of the last frame, so a change is announced whatever
 * caused it. Offsets count from the left and the top, so the vertical one grows as the content
 * moves up.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/Binding.h"

namespace qv {

namespace {

/// How much of its speed a fling keeps after a second.
constexpr float GLIDE = 0.1f;
// In canvas units per second; a slower fling stops.
constexpr float RESTING_SPEED = 12;
/// How fast the measured speed follows the finger, and an overshoot is taken back; per second.
constexpr float SPEED_RESPONSE = 20;
constexpr float SPRING = 14;
/// How much of a pull beyond an end moves the content.
constexpr float GIVE = 0.35f;
// An overshoot smaller than this is taken back in one step, as the spring alone would only come
// nearer and nearer.
constexpr float SETTLED = 0.5f;
constexpr float WHEEL_STEP = 160;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("m_Content", m_Content);
    fields("m_Horizontal", m_Horizontal);
    fields("m_Vertical", m_Vertical);
    fields("m_HasInertia", m_HasInertia);
}

void ScrollView::OnDisable() {
    m_IsDragging = false;
    StopMovement();
}

void ScrollView::Affect(DrawState& state, const Rect& bounds) const {
    ClipTo(state, bounds);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!m_IsDragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Needs m_LastOffset from the frame before, so it comes ahead of the update below. A
        // finger that holds still brings the speed down towards zero, and letting go then flings
        // nothing.
        m_Velocity = Lerp(m_Velocity, (Offset() - m_LastOffset) / seconds, SPEED_RESPONSE * seconds);
    }
    const Vec2 offset = Offset(), range = Range();
    if (offset == m_LastOffset && range == m_LastRange) return;
    m_LastOffset = offset;
    m_LastRange = range;
    AnnounceMovement();
}

void ScrollView::AnnounceMovement() {
    Binding::Fire(Self());
    m_OnValueChanged({HorizontalPosition(), VerticalPosition()});
}

void ScrollView::Coast(float seconds) {
    Vec2 offset = Offset();
    const Vec2 range = Range();
    for (int axis : {0, 1}) {
        // Signed: with a range of 500, an offset of 520 gives 20 and one of -30 gives -30; inside
        // the range it is 0.
        const float overshoot = offset[axis] - std::clamp(offset[axis], 0.0f, range[axis]);
        // The share of the overshoot that is left after this frame: about 0.79 at 60 frames a
        // second, so some 21% is taken back.
        const float spring = std::exp(-SPRING * seconds);
        m_Velocity[axis] *= overshoot == 0 ? std::pow(GLIDE, seconds) : spring * spring;
        // Without inertia the content still springs back, since the overshoot is handled apart
        // from the speed.
        if (!m_HasInertia || std::abs(m_Velocity[axis]) < RESTING_SPEED) m_Velocity[axis] = 0;
        offset[axis] += m_Velocity[axis] * seconds - overshoot * (std::abs(overshoot) < SETTLED ? 1 : 1 - spring);
    }
    SetOffset(offset);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    return std::abs(direction.x) > std::abs(direction.y) ? m_Horizontal : m_Vertical;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    m_IsDragging = true;
    m_OffsetAtGrab = Offset();
    // Taken from where the finger came down, so the content makes up for the way covered before
    // the drag began. Working in the view's own space allows for its scale.
    m_FingerAtGrab = Self().InverseTransformPoint({pointer.start, 0});
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 pull = Vec2(Self().InverseTransformPoint({pointer.position, 0})) - m_FingerAtGrab;
    // Pulling right uncovers what lies to the left and lowers the offset; pulling up raises it.
    const Vec2 wanted = m_OffsetAtGrab + pull * Vec2(-1, 1);
    const Vec2 inside = glm::clamp(wanted, Vec2(0), Range());
    // With a range of 500, a wanted offset of 600 becomes 500 + 100 * 0.35 = 535.
    SetOffset(inside + (wanted - inside) * GIVE);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    m_IsDragging = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
    // A view that only goes sideways and has no inertia is a pager, which the wheel would leave between two pages.
    if (!m_Vertical && !m_HasInertia) return false;
    // A view that only goes sideways also follows the vertical wheel: a notch of -1 moves it 160
    // units to the right.
    const Vec2 turn = m_Vertical ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
    StopMovement();
    SetOffset(glm::clamp(Offset() + turn * WHEEL_STEP, Vec2(0), Range()));
    return true;
}

float ScrollView::HorizontalPosition() const {
    return Range().x > 0 ? Offset().x / Range().x : 0;
}

float ScrollView::VerticalPosition() const {
    // Turned round because offsets count from the top: 100 out of 400 gives 0.75. Content that
    // fits counts as being at the top.
    return Range().y > 0 ? 1 - Offset().y / Range().y : 1;
}

void ScrollView::SetHorizontalPosition(float position) {
    JumpTo(0, position);
}

void ScrollView::SetVerticalPosition(float position) {
    JumpTo(1, 1 - position);
}

void ScrollView::JumpTo(int axis, float fraction) {
    // Content may have changed since the last layout, and Range has to see its present size.
    GetRect()->RebuildLayout();
    Vec2 offset = Offset();
    offset[axis] = Range()[axis] * Clamp01(fraction);
    StopMovement();
    SetOffset(offset);
}

void ScrollView::ScrollTo(const Node& node) {
    GetRect()->RebuildLayout();
    StopMovement();
    SetOffset(glm::clamp(OffsetThatCenters(node), Vec2(0), Range()));
}

Vec2 ScrollView::OffsetThatCenters(const Node& node) const {
    Vec3 center{RectTransform::LocalRectOf(node).Center(), 0};
    // Through local transforms, so that it holds while a screen opens from a scale of zero.
    for (const Node* step = &node; step && step != &Self(); step = step->ParentPointer()) {
        center = step->LocalPosition() + step->LocalRotation() * (center * step->LocalScale());
    }
    // Not held within the ends; ScrollTo does that. A node 200 below the middle of the view adds
    // 200 to the vertical offset.
    return Offset() + (Vec2(center) - RectTransform::LocalRectOf(Self()).Center()) * Vec2(1, -1);
}

Rect ScrollView::ContentBounds() const {
    const Rect bounds = m_Content->LocalRect();
    const Vec2 position = m_Content->Self().LocalPosition();
    return {bounds.min + position, bounds.max + position};
}

Vec2 ScrollView::Offset() const {
    const Rect view = RectTransform::LocalRectOf(Self()), content = ContentBounds();
    return {view.min.x - content.min.x, content.max.y - view.max.y};
}

Vec2 ScrollView::Range() const {
    return glm::max(m_Content->Size() - RectTransform::LocalRectOf(Self()).Size(), 0.0f);
}

void ScrollView::SetOffset(Vec2 offset) {
    constexpr float NOTICEABLE = 0.01f;
    // A direction that is switched off gets no shift, whatever offset the caller asks for.
    const Vec2 shift = (offset - Offset()) * Vec2(m_Horizontal ? -1 : 0, m_Vertical ? 1 : 0);
    // Drops rounding noise, which would otherwise move the node and announce a change.
    if (Length(shift) < NOTICEABLE) return;
    m_Content->Self().SetLocalPosition(m_Content->Self().LocalPosition() + Vec3(shift, 0));
}

}  // namespace qv
