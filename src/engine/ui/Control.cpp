/*
 * Holds what controls share: the grey and pressed looks, and the checks before a click counts.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Binding.h"

namespace qv {

namespace {

constexpr Vec2 PRESSED_SHIFT{0, -5};
constexpr float PRESSED_SCALE = 0.96f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields("m_IsInteractable", m_IsInteractable);
    fields("m_GreysOut", m_GreysOut);
    fields("m_Sinks", m_Sinks);
}

void Control::Affect(DrawState& state, const Rect& bounds) const {
    state.isGrey |= m_GreysOut && !m_IsInteractable;
    // Only the draw state moves: a pressed control 200 units wide is drawn 192 wide and 5 units
    // lower.
    if (m_IsPressed && m_Sinks) Displace(state, bounds, PRESSED_SHIFT, PRESSED_SCALE);
}

void Control::Click() {
    // Checked again at the click, as the control may have been switched off since the press.
    if (m_IsInteractable && IsActiveAndEnabled()) OnClick();
}

void Control::FireBinding() {
    Binding::Fire(Self());
}

}  // namespace qv
