/*
 * Fires a randomly numbered shake trigger on the rig's animator.
 */
#include "core/camera/CameraShaker.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Node.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr int SHAKE_CLIPS = 5;

}  // namespace

REGISTER_COMPONENT(CameraShaker);

void CameraShaker::Describe(Fields& fields) {
    fields("m_Animator", m_Animator);
}

void CameraShaker::Shake() {
    // Range leaves out its upper bound, so the + 1 lets "Shake5" be drawn.
    m_Animator->SetTrigger("Shake" + std::to_string(RenderWorld::LookRandom().Range(1, SHAKE_CLIPS + 1)));
}

}  // namespace qv
