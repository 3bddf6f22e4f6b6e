/*
 * Pushes a body along dir on each update and runs a small aiming state on top. The trigger
 * callbacks set or clear Target, Speed and Aiming; OnUpdate then faces the target and fires, while
 * OnLateUpdate turns the model toward its movement when it is not aiming.
 */
#include "dev/scripts/BasicMove.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr std::string_view TARGET_TAG = "Target";
constexpr std::string_view AIMING = "Aiming";
constexpr float FREE_SPEED = 60;
/// The fan: straight ahead, then out to each side.
constexpr float FAN[] = {0, 1, 2, -1, -2};

}  // namespace

REGISTER_COMPONENT(BasicMove);

void BasicMove::Describe(Fields& fields) {
    fields("Model", Model);
    fields("Target", Target);
    fields("FirePoint", FirePoint);
    fields("Myanim", Myanim);
    fields("RB", RB);
    fields("Speed", Speed);
    fields("rotationSpeed", rotationSpeed);
    fields("AimSpeed", AimSpeed);
    fields("RoF", RoF);
    fields("timer", timer);
    fields("vel", vel);
    fields("dir", dir);
    fields("Aiming", Aiming);
    fields("Projectile", Projectile);
    fields("MuzzleFlash", MuzzleFlash);
    fields("WeaponSpread", WeaponSpread);
}

void BasicMove::OnFirstFrame() {
    // With RoF below 1 the first fan goes off as soon as a target is in reach.
    timer = 1;
}

void BasicMove::OnUpdate() {
    if (Aiming && Target) {
        const Vec3 at = Target->Position();
        // Keeping the model's own height makes it turn without tilting up or down.
        Model->LookAt(Vec3(at.x, Model->Position().y, at.z));
        Fire();
    }
    RB->AddForce(dir * Speed);
    vel = RB->m_Velocity;
}

void BasicMove::OnLateUpdate() {
    // A zero dir gives LookRotation no direction to face.
    if (Aiming || dir == Vec3(0)) return;
    Model->SetRotation(Slerp(Model->Rotation(), LookRotation(dir), Time::Delta() * rotationSpeed));
}

void BasicMove::Fire() {
    timer += Time::Delta();
    if (timer <= RoF) return;
    if (MuzzleFlash) MuzzleFlash->Play();
    const Quat facing = Model->Rotation();
    for (const float share : FAN) {
        // A spread of 10 gives turns of 0, 10, 20, -10 and -20 degrees.
        Projectile.Instantiate(FirePoint->Position(), AngleAxis(WeaponSpread * share, Axis::UP) * facing);
    }
    timer = 0;
}

void BasicMove::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(TARGET_TAG)) return;
    Target = other.GetNode();
    // AimSpeed is a divisor and must not be 0: a value of 2 turns a Speed of 60 into 30.
    Speed /= AimSpeed;
    if (Myanim) Myanim->SetBool(AIMING, true);
    Aiming = true;
}

void BasicMove::OnTriggerExit(Collider& other) {
    if (!other.HasTag(TARGET_TAG)) return;
    Target = nullptr;
    Speed = FREE_SPEED;
    if (Myanim) Myanim->SetBool(AIMING, false);
    Aiming = false;
}

}  // namespace qv
