#pragma once

#include "engine/scene/Component.h"
#include "match/entities/ITakenDamage.h"

namespace qv {

class Courier;

/// The courier's small trigger, which collects what it touches. Whatever hits it neither hurts, pushes nor buffs it.
class CourierTriggerCollision final : public Component, public ITakenDamage {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    LandType GetLandType() const override { return LandType::FLYING; }
    int GetSubType() const override { return 0; }
    using ITakenDamage::OnHit;
    void OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) override {}
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override { return 0; }
    void OnPushBack(Vec3 direct, float force) override {}
    void OnHealing(BigNumber hp) override {}
    void OnHPBuff(BigNumber hp, Vec3 buffPos, const std::string& info) override {}

private:
    Ref<Courier> m_Character;
};

/// The courier's wide trigger. It draws in what the courier collects, and leaves the hero's power-ups out of the
/// walking courier's search.
class CourierPickUpMagnet final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
