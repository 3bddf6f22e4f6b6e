/*
 * Ends or hides nodes: two components schedule a delayed destruction on their first frame, and the
 * third offers deactivation as a named operation.
 */
#include "core/effects/LifetimeEffects.h"

#include "engine/scene/Node.h"

namespace qv {
namespace {

constexpr float AUTO_DESTROY_SECONDS = 3;

}  // namespace

REGISTER_COMPONENT(AutoDestroy);
REGISTER_COMPONENT(SelfDestruct);
REGISTER_COMPONENT(AnimationTrigger);

void AutoDestroy::OnFirstFrame() {
    Self().Destroy(AUTO_DESTROY_SECONDS);
}

void SelfDestruct::Describe(Fields& fields) {
    fields("selfdestruct_in", selfdestruct_in);
}

void SelfDestruct::OnFirstFrame() {
    // The delay is read once, here, so a later change to `selfdestruct_in` has no effect.
    if (selfdestruct_in != 0) Self().Destroy(selfdestruct_in);
}

void AnimationTrigger::Expose(Operations& operations) {
    operations("DeActiveSelf", [this] { DeActiveSelf(); });
}

void AnimationTrigger::DeActiveSelf() {
    // Only deactivates, so the node still exists and can be switched on again.
    Self().SetActive(false);
}

}  // namespace qv
