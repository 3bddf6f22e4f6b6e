/*
 * On a pointer press, casts a ray from the main camera through the pointer, logs what it hits and
 * makes that point the goal of the right hand.
 */
#include "dev/scripts/AimingTest.h"

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/world/Animator.h"
#include "engine/world/Physics.h"

namespace qv {

REGISTER_COMPONENT(AimingTest);

void AimingTest::Describe(Fields& fields) {
    fields("m_Animator", m_Animator);
}

void AimingTest::OnUpdate() {
    const Input& input = Engine::Get<Input>();
    const Ref<Camera> camera = Camera::Main();
    if (!input.WasPointerPressed() || !camera) return;
    const CameraRay ray = camera->ScreenPointToRay(input.PointerPosition());
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Physics::UNLIMITED, LayerMask{});
    // A miss sets no new goal, so the last point clicked stays in force.
    if (!hit) return;
    Log::Info("{}", hit->collider->Self().Name());
    SetAim(hit->point);
}

void AimingTest::SetAim(Vec3 point) {
    m_Animator->SetIKGoal(RIGHT_HAND, point);
}

}  // namespace qv
