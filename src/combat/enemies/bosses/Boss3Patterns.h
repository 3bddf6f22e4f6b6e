#pragma once

#include "combat/heroes/patterns/ShootPattern.h"
#include "engine/render/effects/ParticleSystem.h"

namespace qv {

/// A breath of fire, driven by its boss's clip rather than by `Shoot`. Its flames hurt what they touch, at most one
/// thing every 0.2 s. It must share its node with the flames, which tell it what they run into.
class Boss3Sp5 final : public ShootPattern, public ParticleCollisionReceiver {
public:
    static constexpr float DAMAGE_COOLDOWN = 0.2f;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void Shoot() override {}
    void StopShot() override;
    void PreBreath();
    void RunBreath();
    void OnParticleCollision(Node& other) override;

    /// The glow of the wind-up.
    Ref<ParticleSystem> m_PrefireEffect;
    Ref<ParticleSystem> m_FireEffect;
    /// The damage cooldown runs.
    bool m_IsTakeDamage = false;
    float m_TimeCheckDamage = 0;
};

/// Drops its bullets one by one on random spots of the arena, where they act by their own kind.
class Boss3Sp7 final : public ShootPattern {
public:
    /// The part of the arena that it covers.
    static constexpr float LEAST_X = -7, MOST_X = 7, LEAST_Z = -9, MOST_Z = 2, HEIGHT = 1;

    void Shoot() override { StartRoutine(OnShooting()); }

private:
    Routine OnShooting();
};

}  // namespace qv
