/*
 * Derives a decoration's shift, scale and turn from the unscaled clock at each draw, so no state
 * is carried between frames.
 */
#include "engine/ui/Flourish.h"

#include "engine/scene/Time.h"

namespace qv {

REGISTER_COMPONENT(Flourish);

void Flourish::Describe(Fields& fields) {
    fields("m_Spin", m_Spin);
    fields("m_Pulse", m_Pulse);
    fields("m_Bob", m_Bob);
    fields("m_Period", m_Period);
}

void Flourish::Affect(DrawState& state, const Rect& bounds) const {
    const double now = Time::UnscaledNow();
    // Runs smoothly from 0 to 1 and back: with a period of 1.2 seconds it is 1 at 0.6.
    const float swell = 0.5 - 0.5 * std::cos(2 * PI * now / m_Period);
    Displace(state, bounds, {0, m_Bob * swell}, 1 + m_Pulse * swell, std::fmod(m_Spin * now, 360));
}

}  // namespace qv
