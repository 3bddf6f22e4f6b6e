/*
 * Multiplies alpha and combines pointer flags, so nested groups add up: two at 0.5 give 0.25, and
 * an inner group cannot take back the pointer that an outer one lets through.
 */
#include "engine/ui/CanvasGroup.h"

namespace qv {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("m_Alpha", m_Alpha);
    fields("m_TakesPointer", m_TakesPointer);
}

void CanvasGroup::Affect(DrawState& state, const Rect& bounds) const {
    state.alpha *= Clamp01(m_Alpha);
    state.takesPointer &= m_TakesPointer;
}

}  // namespace qv
