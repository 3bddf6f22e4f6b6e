#pragma once

#include "engine/ui/Widget.h"

namespace qv {

/// Fades a node with all below it, and can let the pointer pass through them.
class CanvasGroup final : public Widget {
public:
    void Describe(Fields& fields) override;
    void Affect(DrawState& state, const Rect& bounds) const override;

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takesPointer) { m_TakesPointer = takesPointer; }

private:
    float m_Alpha = 1;
    bool m_TakesPointer = true;
};

}  // namespace qv
