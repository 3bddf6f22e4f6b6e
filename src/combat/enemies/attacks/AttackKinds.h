#pragma once

#include "combat/enemies/attacks/EnemyAttackBehavior.h"

namespace qv {

/// Lobs one shell at a saved point, which it marks on the ground beforehand.
class EAB_CannonShot final : public EnemyAttackBehavior {
public:
    void Describe(Fields& fields) override;
    /// Keeps the mark on the point while its owner turns.
    void OnLateUpdate() override;
    void PreAttack() override;
    /// `range` is an offset from the hero.
    void SaveTargetPlayer(Vec3 range) override;
    void Attack() override;
    void StopAttack() override;
    /// A point, which the cannon patterns take as the landing place.
    Vec3 GetFireDirection() const override { return m_Target; }

    Ref<Node> warningzone;
    Vec3 m_Target{0};
};

/// A beam with an aiming line.
class EAB_Enemy16 final : public EnemyAttackBehavior {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { HideLines(); }
    void PreAttack() override;
    void Attack() override;
    void StopAttack() override;

    Ref<Node> m_PreLine;
    Ref<Node> m_FireLine;

private:
    void HideLines();
};

/// Two shots at once, with its owner's state "attack".
class EAB_SmallMelee final : public EnemyAttackBehavior {
public:
    void Attack() override;
};

/// Two shots at once, after which it recharges no more until it is made active again.
class EAB_SpiderFire final : public EnemyAttackBehavior {
public:
    void Attack() override;
};

/// A healer's zone, which heals each enemy that enters it.
class EnemyHealingSkill final : public Component {
public:
    static constexpr int HEALED_HP = 100;

    void OnTriggerEnter(Collider& other) override;
    static void PutEffectImpact(Vec3 hitPoint);
};

}  // namespace qv
