#pragma once

#include <memory>

#include "core/BigNumber.h"
#include "engine/scene/Component.h"

namespace qv {

class Animator;
class Enemy;
class ShootPattern;
struct BulletInfo;
struct EnemyAttackDataConfig;

/// One weapon of an enemy: a row of the attack table, scaled by its owner's level, and the pattern that it fires.
class EnemyAttackBehavior : public Component {
public:
    void Describe(Fields& fields) override;
    /// "Fire", for a clip of the weapon's own: a weapon that paces itself rather than waiting on its owner.
    void Expose(Operations& operations) override;

    /// It starts with a full recharge.
    virtual void Init(const EnemyAttackDataConfig& config, Ref<Enemy> owner, Ref<Animator> animator);
    void SetShootPatternInfo();
    std::shared_ptr<BulletInfo> GetBulletInfo() const;

    /// Announces the attack.
    virtual void PreAttack() {}
    virtual void SaveTargetPlayer(Vec3 range) {}
    /// Fires, ready or not.
    virtual void Attack();
    virtual void StopAttack();

    void OnRunning();
    void Reload() { m_CurrentRechargeTime = GetRechargeTime(); }
    void Active(bool isActive) { IsActive = isActive; }
    bool IsReadyToAttack() const { return m_CurrentRechargeTime <= 0; }

    virtual float GetMaxRechargeTime() const { return GetRechargeTime(); }
    float GetRechargeTime() const;
    virtual BigNumber GetDamage() const;
    virtual Vec3 GetFireDirection() const;
    float GetAttackRange() const;
    int GetBulletAmount() const;

    Ref<Enemy> m_Owner;
    Ref<Animator> m_Animator;
    /// Its owner counts its recharge down.
    bool IsActive = false;
    float m_CurrentRechargeTime = 0;
    const EnemyAttackDataConfig* m_Config = nullptr;
    std::shared_ptr<BulletInfo> m_BulletInfo;
    /// Without one, an attack only restarts the recharge.
    Ref<ShootPattern> m_SPShoot;
};

}  // namespace qv
