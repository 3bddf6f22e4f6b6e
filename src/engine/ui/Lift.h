#pragma once

#include "engine/ui/Widget.h"

namespace qv {

/// Draws a node, and gives it the pointer, at another order than its canvas: above an overlay, and free of any clip.
/// Add one to lift a control; destroy it to put the control back.
class Lift final : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Affect(DrawState& state, const Rect& bounds) const override;

    int m_Order = 1;
};

}  // namespace qv
