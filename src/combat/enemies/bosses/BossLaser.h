#pragma once

#include "core/BigNumber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace qv {

class LineRenderer;
class ParticleSystem;

/// A beam that reaches from its node, along its forward axis, to the first thing in the way. It shows between
/// `PreFireEffect` and `StopFireEffect`, and hurts what it rests on in every frame between `Fire` and `StopFireEffect`.
class BossLaser final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void SetWidth(float width);
    /// The muzzle glows, and the beam shows.
    void PreFireEffect();
    void Fire(BigNumber damagePerFrame);
    void StopFireEffect();

    Ref<LineRenderer> LineLaser;
    /// At the muzzle.
    Ref<ParticleSystem> Flash;
    /// At the far end.
    Ref<ParticleSystem> HitEffect;
    /// How far the end effect stands off what the beam hits.
    float HitOffset = 0;
    /// Freezes the beam as it is.
    bool UpdateSaver = false;
    float MaxLength = 20;
    bool IsFire = false;
    /// What stops the beam.
    LayerMask mask;
    /// What one frame's touch costs.
    BigNumber damage;

private:
    void ShowBeam(bool isShown);
};

}  // namespace qv
