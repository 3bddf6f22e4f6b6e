#pragma once

#include "engine/ui/Widget.h"

namespace qv {

/// Keeps a decoration moving, also while the game is paused. Only the picture moves, never the node.
class Flourish final : public Widget {
public:
    void Describe(Fields& fields) override;
    void Affect(DrawState& state, const Rect& bounds) const override;

private:
    /// Degrees a second, clockwise.
    float m_Spin = 0;
    /// The fraction by which it swells, and the units by which it rises, once a period.
    float m_Pulse = 0;
    float m_Bob = 0;
    float m_Period = 1.2f;
};

}  // namespace qv
