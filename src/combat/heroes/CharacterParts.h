#pragma once

#include "engine/scene/Component.h"
#include "match/entities/ITakenDamage.h"

namespace qv {

class Character;

/// Hears the events of the hero's clips.
class CharacterAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Opens the hero's fire gate.
    void ReadyShoot();

private:
    Ref<Character> m_Character;
};

/// The hero's hit box. It takes hits in the hero's place, is hurt by the enemies that it touches and collects items.
class CharacterTriggerCollision final : public Component, public ITakenDamage {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    LandType GetLandType() const override;
    int GetSubType() const override;
    using ITakenDamage::OnHit;
    void OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) override;
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    void OnPushBack(Vec3 direct, float force) override {}
    void OnHealing(BigNumber hp) override {}
    void OnHPBuff(BigNumber hp, Vec3 buffPos, const std::string& info) override {}

private:
    void TakeContactDamage(Collider& enemyCollider);

    /// Seconds to the next contact damage. Everything that it touches runs the one timer down.
    float m_TimeChecker = 0;
    Ref<Character> m_Character;
};

/// A wide trigger round the hero that draws items in.
class CharacterPickUpMagnet final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
