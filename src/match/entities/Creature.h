#pragma once

#include <memory>
#include <vector>

#include "core/collections/ChanceTable.h"
#include "data/enemies/Movement.h"
#include "match/entities/IngameObject.h"

namespace qv {

class Animator;
class Model;
class NavAgent;
class Body;

/// The base of every fighter: the hit chain, buffs, the damage flash and the store of stat bonuses.
/// The dead take neither hits nor buffs, so `Dead` runs once a life.
class Creature : public IngameObject {
public:
    static constexpr const char* animatorIsRunningHash = "IsRun";
    static constexpr const char* animatorDie = "Die";
    static constexpr const char* animatorFire = "Fire";
    static constexpr const char* animatorIsInCombatHash = "IsInCombat";
    static constexpr const char* animatorSpeedHash = "Speed";

    void Describe(Fields& fields) override;
    /// Takes the node's collider and, unless the template names them, its models; then runs `Init`.
    void OnCreate() override;

    Ref<Node> Transform() const { return GetNode(); }
    Ref<Body> Rigidbody();
    virtual void InitData() {}
    /// Once a frame: counts the damage flash down.
    virtual void OnRunning();

    // Hits and death

    bool IsDead() const override;
    using IngameObject::OnHit;
    void OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) override;
    /// The damage that a hit deals once its stat lines are applied, and the type to show it as.
    virtual BigNumber ExecuteDamage(BigNumber inputDamage, StatLines stats, DamageType& damageType);
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) override;
    /// Takes all its HP and runs `Dead`, whatever protects it. Nothing when it is dead already.
    void Kill();
    virtual void Dead();
    virtual void OnShowEffect();
    virtual void OnDisableEffect();
    virtual void Stun();
    void SetImmunityTime(float time) { m_TakeDamageImmunityDuration = time; }

    // Buffs

    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    void RemoveBuff(std::shared_ptr<Buff> buff) override;
    virtual void OnBuffRunning();
    void ClearBuff();
    void TriggerDeadBuff();

    // Speed

    /// The speed model in force, which for an overcharged hero is not `m_Movement`.
    virtual Movement& ActiveMovement() { return m_Movement; }
    void SetSlowRate(float amount);
    void AddSlowRate(float amount);
    void SubtractSlowRate(float amount);
    void UpdateSpeedToAnimation(float rate);
    void SetBonusSpeed(float amount) { m_Movement.SetBonusSpeed(amount); }
    void AddBonusMoveSpeed(float amount) { m_Movement.AddBonusSpeed(amount); }
    void SubtractBonusSpeed(float amount) { m_Movement.SubtractBonusSpeed(amount); }

    // Stat bonuses, in per cent unless they are points

    /// Clears all but the double shot, the fury and the ice blow.
    void RefreshAllStats();

    virtual float GetBonusIncomingDamage() const { return m_BonusInDamage; }
    void AddBonusIncomingDamage(float amount) { m_BonusInDamage += amount; }
    void SubtractBonusIncomingDamage(float amount) { m_BonusInDamage -= amount; }
    void SetBonusIncomingDamage(float amount) { m_BonusInDamage = amount; }

    virtual float GetBonusOutcomingDamage() const { return m_BonusOutDamage; }
    virtual void AddBonusOutcomingDamage(float amount) { m_BonusOutDamage += amount; }
    virtual void SubtractBonusOutcomingDamage(float amount) { m_BonusOutDamage -= amount; }
    void SetBonusOutcomingDamage(float amount) { m_BonusOutDamage = amount; }

    virtual float GetReduceIncomingDamage() const { return m_ReduceInDamage; }
    void AddReduceIncomingDamage(float amount) { m_ReduceInDamage += amount; }
    void SubtractReduceIncomingDamage(float amount) { m_ReduceInDamage -= amount; }
    void SetReduceIncomingDamage(float amount) { m_ReduceInDamage = amount; }

    virtual float GetReduceOutcomingDamage() const { return m_ReduceOutDamage; }
    void AddReduceOutcomingDamage(float amount) { m_ReduceOutDamage += amount; }
    void SubtractReduceOutcomingDamage(float amount) { m_ReduceOutDamage -= amount; }
    void SetReduceOutcomingDamage(float amount) { m_ReduceOutDamage = amount; }

    virtual float GetBonusAttackDamage() const { return static_cast<float>(bonusAttackPoint); }
    virtual void AddBonusAttackPoint(int amount) { bonusAttackPoint += amount; }
    virtual void SubtractBonusAttackPoint(int amount) { bonusAttackPoint -= amount; }
    void SetBonusAttackDamage(int amount) { bonusAttackPoint = amount; }

    virtual float GetBonusMaxHP() const { return m_BonusMaxHP; }
    void AddBonusMaxHP(float amount) { m_BonusMaxHP += amount; }
    void SubtractBonusMaxHP(float amount) { m_BonusMaxHP -= amount; }
    void SetBonusMaxHP(float amount) { m_BonusMaxHP = amount; }

    virtual float GetBonusMaxShield() const { return m_BonusMaxShield; }
    void AddBonusMaxShield(float amount) { m_BonusMaxShield += amount; }
    void SubtractBonusMaxShield(float amount) { m_BonusMaxShield -= amount; }
    void SetBonusMaxShield(float amount) { m_BonusMaxShield = amount; }

    float GetBonusDamageFuryPerHP() const { return m_BonusFuryDamagePerHP; }
    virtual void AddBonusDamageFuryPerHP(float amount) { m_BonusFuryDamagePerHP += amount; }
    virtual void SetBonusDamageFuryPerHP(float amount) { m_BonusFuryDamagePerHP = amount; }
    virtual void AddBonusRateOfFire(float value) {}

    // The stat bonuses below, read and written unchanged
    float BonusBossDamage() const { return bonusBossDamage; }
    void BonusBossDamage(float value) { bonusBossDamage = value; }
    float BonusEvade() const { return bonusEvade; }
    void BonusEvade(float value) { bonusEvade = value; }
    float BonusCritical() const { return bonusCritical; }
    void BonusCritical(float value) { bonusCritical = value; }
    float BonusCriticalDamage() const { return bonusCriticalDamage; }
    void BonusCriticalDamage(float value) { bonusCriticalDamage = value; }
    float BonusDoubleShot() const { return bonusDoubleShot; }
    void BonusDoubleShot(float value) { bonusDoubleShot = value; }
    float BonusExtraLife() const { return bonusExtraLife; }
    void BonusExtraLife(float value) { bonusExtraLife = value; }
    float BonusAirDamage() const { return bonusAirDamage; }
    void BonusAirDamage(float value) { bonusAirDamage = value; }
    float BonusGroundDamage() const { return bonusGroundDamage; }
    void BonusGroundDamage(float value) { bonusGroundDamage = value; }
    float BonusImpactDamageReduction() const { return bonusImpactDamageReduction; }
    void BonusImpactDamageReduction(float value) { bonusImpactDamageReduction = value; }
    float BonusBulletDamageReduction() const { return bonusBulletDamageReduction; }
    void BonusBulletDamageReduction(float value) { bonusBulletDamageReduction = value; }
    float BonusGoldDrop() const { return bonusGoldDrop; }
    void BonusGoldDrop(float value) { bonusGoldDrop = value; }
    float BonusFoodDrop() const { return bonusFoodDrop; }
    void BonusFoodDrop(float value) { bonusFoodDrop = value; }
    float BonusShieldRegenRate() const { return bonusShieldRegenRate; }
    void BonusShieldRegenRate(float value) { bonusShieldRegenRate = value; }
    int BonusAttackPoint() const { return bonusAttackPoint; }
    void BonusAttackPoint(int value) { bonusAttackPoint = value; }
    int BonusHPPoint() const { return bonusHPPoint; }
    void BonusHPPoint(int value) { bonusHPPoint = value; }
    int BonusShieldPoint() const { return bonusShieldPoint; }
    void BonusShieldPoint(int value) { bonusShieldPoint = value; }

    Ref<Body> m_Rigidbody;
    Ref<Collider> m_Collider;
    Ref<Animator> m_Animator;
    /// The models that flash.
    std::vector<Ref<Model>> m_MeshRenderers;
    Color m_ShaderDamaged = Color::Hex(0xFF4D5E);
    Color m_ShaderOvercharge = Color::Hex(0xFFB92E);
    Color m_ShaderShield = Color::Hex(0x4DD8FF);
    bool IsPushBack = false;
    /// Damage numbers show only while this is set. Only the campaign keeps it up to date.
    bool IsVisible = true;
    Ref<Node> m_Transform;
    Ref<NavAgent> m_AI;
    std::vector<std::shared_ptr<Buff>> m_AddedBuffes;
    BigNumber m_PreviousHP;
    Movement m_Movement;

    float m_BonusFuryDamagePerHP = 0;
    float m_TotalBonusFuryDamagePer = 0;
    float m_BonusInDamage = 0;
    float m_BonusOutDamage = 0;
    float m_ReduceInDamage = 0;
    float m_ReduceOutDamage = 0;
    float m_BonusIceBlowChance = 0;
    float bonusBossDamage = 0;
    float bonusEvade = 0;
    float bonusAirDamage = 0;
    float bonusGroundDamage = 0;
    float bonusCritical = 0;
    float bonusCriticalDamage = 0;
    float bonusDoubleShot = 0;
    float bonusExtraLife = 0;
    float bonusImpactDamageReduction = 0;
    float bonusBulletDamageReduction = 0;
    float bonusGoldDrop = 0;
    float bonusFoodDrop = 0;
    float bonusShieldRegenRate = 0;
    int bonusAttackPoint = 0;
    int bonusHPPoint = 0;
    int bonusShieldPoint = 0;
    float m_BonusMaxHP = 0;
    float m_BonusMaxShield = 0;

    bool IsHoldingAttack = false;
    float m_TakeDamageEffectDuration = 0.1f;
    float m_TakeDamageImmunityDuration = 0;
    bool m_IsShowEffect = false;
    /// Whether the last hit was critical.
    bool isCrit = false;

protected:
    /// Starts the short flash of a hit in this colour.
    void Flash(Color color);
    /// Lights the rim of every model until `HideGlow`.
    void ShowGlow(Color color);
    void HideGlow();

private:
    bool DrawCritical(float chancePercent);

    ChanceTable<int> m_CritChanceTable;
};

}  // namespace qv
