#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace qv {

class Animator;
class Body;
class ParticleSystem;

/// A first try at moving and shooting: it pushes itself along `dir`, and once a target comes within its trigger it
/// slows down, faces the target and fires fans of five.
class BasicMove final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Node> Model;
    Ref<Node> Target;
    Ref<Node> FirePoint;
    Ref<Animator> Myanim;
    Ref<Body> RB;
    float Speed = 0;
    float rotationSpeed = 0;
    float AimSpeed = 1;
    /// Seconds between fans.
    float RoF = 0;
    float timer = 0;
    Vec3 vel{0};
    Vec3 dir{0};
    bool Aiming = false;
    Template Projectile;
    Ref<ParticleSystem> MuzzleFlash;
    /// Degrees between the shots of a fan.
    float WeaponSpread = 0;

private:
    void Fire();
};

}  // namespace qv
