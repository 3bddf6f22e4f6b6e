/*
 * Enters the component in the Interface's list while it is enabled, and has Affect replace the
 * draw order and widen the clip to the whole screen.
 */
#include "engine/ui/Lift.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace qv {

REGISTER_COMPONENT(Lift);

void Lift::Describe(Fields& fields) {
    fields("m_Order", m_Order);
}

void Lift::OnEnable() {
    Engine::Get<Interface>().m_Lifts.push_back(this);
}

void Lift::OnDisable() {
    std::erase(Engine::Get<Interface>().m_Lifts, this);
}

void Lift::Affect(DrawState& state, const Rect& bounds) const {
    state.order = m_Order;
    state.clip = Canvas::ScreenRect();
}

}  // namespace qv
