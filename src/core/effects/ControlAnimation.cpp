/*
 * Fires the trigger named in `m_Trigger` on each frame in which the developer key "Space" reads as
 * pressed; `m_Animator` must be set by then.
 */
#include "core/effects/ControlAnimation.h"

#include "core/utility/DeveloperKeys.h"
#include "engine/scene/Node.h"
#include "engine/world/Animator.h"

namespace qv {

REGISTER_COMPONENT(ControlAnimation);

void ControlAnimation::Describe(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields("m_Trigger", m_Trigger);
}

void ControlAnimation::OnUpdate() {
    if (DeveloperKeys::WasPressed("Space")) m_Animator->SetTrigger(m_Trigger);
}

}  // namespace qv
