/*
 * Aims in the late update, so that the frame's animation has already posed the forearm and does
 * not overwrite the aim. Firing, by input or by the exposed operation, only stores the current
 * time.
 */
#include "dev/scripts/TestAnimation.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"

namespace qv {

REGISTER_COMPONENT(TestAnimation);

void TestAnimation::Describe(Fields& fields) {
    fields("m_Offset", m_Offset);
    fields("m_Target", m_Target);
    fields("m_Animator", m_Animator);
    fields("m_Forearm", m_Forearm);
    fields("m_AnimationCurve", m_AnimationCurve);
    fields("recoilMaxRotation", recoilMaxRotation);
    fields("recoilTimer", recoilTimer);
    fields("recoilDuration", recoilDuration);
}

void TestAnimation::Expose(Operations& operations) {
    operations("Fire", [this] { Fire(); });
}

void TestAnimation::OnUpdate() {
    // The fire button is the left mouse button or the left Ctrl key.
    const Input& input = Engine::Get<Input>();
    if (input.WasPointerPressed() || input.WasKeyPressed("Left Ctrl")) Fire();
}

void TestAnimation::OnLateUpdate() {
    if (!m_Forearm) return;
    m_Forearm->LookAt(m_Target->Position());
    // LookAt sets the rotation anew, so the offset does not pile up over frames. Multiplied on the
    // right, it turns about the aimed forearm's own axes.
    m_Forearm->SetRotation(m_Forearm->Rotation() * Euler(m_Offset));
}

void TestAnimation::Fire() {
    recoilTimer = static_cast<float>(Time::Now());
}

}  // namespace qv
