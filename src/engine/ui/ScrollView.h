#pragma once

#include "engine/scene/Callback.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qv {

/// A window on a larger child, which is dragged, flung or turned with the wheel and springs back from its ends.
/// The cells of a layout that are out of sight cost next to nothing.
class ScrollView : public Widget, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Affect(DrawState& state, const Rect& bounds) const override;

    void OnPointerTouch(const Pointer& pointer) override { StopMovement(); }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

    Ref<RectTransform> Content() const { return m_Content; }
    /// 0 shows the left end, 1 the right.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float position);
    /// 0 shows the bottom, 1 the top.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// Brings a node inside the content as near to the middle as the ends allow.
    void ScrollTo(const Node& node);
    void StopMovement() { m_Velocity = {0, 0}; }
    bool IsDragging() const { return m_IsDragging; }

    /// Once in each frame in which the content moved or changed its size, with the two positions.
    Signal<Vec2> m_OnValueChanged;

protected:
    /// Moves the content while no finger holds it.
    virtual void Coast(float seconds);
    virtual void AnnounceMovement();

    /// How far it is scrolled from the left and from the top, and how far it can be.
    Vec2 Offset() const;
    Vec2 Range() const;
    void SetOffset(Vec2 offset);
    Vec2 OffsetThatCenters(const Node& node) const;
    Vec2 Velocity() const { return m_Velocity; }

private:
    Rect ContentBounds() const;
    void JumpTo(int axis, float fraction);

    Ref<RectTransform> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_HasInertia = true;

    bool m_IsDragging = false;
    Vec2 m_OffsetAtGrab;
    Vec2 m_FingerAtGrab;
    Vec2 m_Velocity;
    Vec2 m_LastOffset;
    Vec2 m_LastRange;
};

}  // namespace qv
