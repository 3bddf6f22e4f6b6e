#pragma once

#include <memory>
#include <vector>

#include "core/BigNumber.h"
#include "engine/scene/Component.h"
#include "match/entities/CombatTypes.h"

namespace qv {

class Buff;
class ITakenDamage;

/// One orb of an aura. Its touch deals no damage, but hands its buffs to the enemy.
class BulletOrb final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    void Active(bool isActive) { IsActive = isActive; }
    void SetDamage(BigNumber damage) { m_Damage = damage; }
    void AddBuff(std::shared_ptr<Buff> buff) { m_Buffes.push_back(std::move(buff)); }
    void ApplyBuff(ITakenDamage& entity);
    void PutEffectImpact(Vec3 hitPoint);

    DamageType m_DamageType = DamageType::NORMAL;
    std::vector<StatConfig> m_StatConfigs;
    std::vector<std::shared_ptr<Buff>> m_Buffes;
    BigNumber m_Damage;
    bool IsActive = false;
};

/// Orbs that circle the hero.
class OrbAura final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    Ref<Node> Transform() const { return GetNode(); }
    void Setup(BigNumber damage, Ref<Node> owner);
    /// All its orbs share the buff.
    void ApplyBuff(const std::shared_ptr<Buff>& buff);
    void Active(bool isActive);

    Ref<Node> m_Owner;
    /// Degrees a second about its own axes.
    Vec3 m_RotateSpeed{0};
    std::vector<Ref<BulletOrb>> m_BulletOrbs;
};

}  // namespace qv
