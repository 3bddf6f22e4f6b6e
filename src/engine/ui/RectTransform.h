#pragma once

#include <optional>

#include "engine/render/flat/Rect.h"
#include "engine/scene/Node.h"

namespace qv {

/// A rectangle anchored in its parent's; it fills the parent unless told otherwise. Units are canvas units, y is up,
/// and the node's position is the pivot: moving the node moves the rectangle, and the other way round.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBuild() override;
    void OnEnable() override;

    /// Anchors are fractions of the parent, (0, 0) its lower left corner. The pivot is a fraction of this rectangle.
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from its anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond what the anchors span; with both anchors on one point, simply the size.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// The lower left corner from the lower left anchor, and the upper right one from the upper right anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    /// In the node's own space. A node without a RectTransform has its parent's rectangle, a root the screen's.
    Rect LocalRect() const { return BoundsIn(ParentBounds()); }
    static Rect LocalRectOf(const Node& node);
    Rect WorldRect() const { return Project(Self().WorldMatrix(), LocalRect()); }

    /// Layouts run at the end of every frame. This runs those round and below the rectangle now, for code that
    /// reads positions or sizes straight after changing what they hold.
    void RebuildLayout();

private:
    friend class CanvasWalk;
    friend class Layout;

    /// The size that a parent's layout gave it.
    struct Slot {
        Vec2 size;
        const Node* giver = nullptr;
    };

    bool Stretches(int axis) const { return m_AnchorMin[axis] != m_AnchorMax[axis]; }
    bool HasSlot() const { return m_Slot.giver && m_Slot.giver == Self().ParentPointer(); }
    Rect ParentBounds() const;
    Rect BoundsIn(const Rect& parent) const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    float WantedWidth(float room) const;
    float WantedHeight(float width, float room) const;
    void FitContent(Vec2 room);
    void TakeSlot(const Rect& slot);
    void Settle(const Rect& parent);
    void AdoptNodePosition();
    void LeaveLayoutPlace() const;
    void Refresh();
    static void SettleChildren(const Node& node, const Rect& bounds);

    Vec2 m_AnchorMin{0};
    Vec2 m_AnchorMax{1};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{0};
    /// Takes its width or height from the label or layout on its node.
    bool m_FitsWidth = false;
    bool m_FitsHeight = false;
    bool m_IgnoresLayout = false;

    Slot m_Slot;
    /// Where the node was last put; a difference means that somebody else has moved it.
    Vec2 m_Placed{0};
};

}  // namespace qv
