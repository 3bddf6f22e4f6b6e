#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/heroes/equipment/EquipmentItem.h"
#include "core/BigNumber.h"
#include "core/kinds/StatType.h"
#include "engine/scene/Callback.h"

namespace qv {

class Buff;
struct BulletInfo;
class Model;
class ParticleSystem;
class ShootPattern;
class WeaponConfigData;

/// What a shot is made from.
class IWeaponInterface {
public:
    virtual Vec3 GetGunPos() const = 0;
    virtual Vec3 GetFireDirection() const = 0;
    virtual int GetBulletAmount() const = 0;
    virtual BigNumber GetDamage() const = 0;
    virtual float GetReloadTime() const = 0;

protected:
    ~IWeaponInterface() = default;
};

/// The gun of a hero or a drone. It keeps the damage, the reload and the bullet record, and runs its shoot patterns
/// when its owner tells it to fire.
class Weapon : public EquipmentItem, public IWeaponInterface {
public:
    void Describe(Fields& fields) override;
    Ref<Node> Transform() const { return GetNode(); }

    // Set-up, after `Init`

    virtual void InitWeapon(const WeaponConfigData& config);
    virtual void InitShootPattern();
    void AddShootPattern(Ref<ShootPattern> pattern);
    void InitSubWeapon();
    void InitRankAbility();
    void InitBuff() {}
    void SetBulletInfo(std::shared_ptr<BulletInfo> info);
    void SetShader(std::string shader);

    // Reloading; rates are in shots a second

    /// Also starts a whole reload.
    void InitRateOfFire(float rate);
    void UpdateReloadTime();
    void AddBonusRateOfFire(float rate);
    void AddBonusRateOfFirePercent(float percent);
    void ChangeReloadTime(float seconds);
    void SetCurrentReloadTime(float seconds) { m_CurrentReloadTime = seconds; }
    float GetReloadTime() const override { return m_ReloadTime; }
    float GetRateOfFire() const { return m_RateOfFire + m_BonusROF; }
    virtual void OnRunning(float deltaTime);
    virtual bool IsReadyToShoot() const { return m_CurrentReloadTime <= 0 && IsReady && !IsHoldingFire; }
    virtual void StartOvercharge() {}

    // Firing

    virtual void Fire();
    virtual void FireSubWeapon();
    void StopFire();
    Vec3 GetGunPos() const override;
    void SetFirePos(Vec3 position);
    Vec3 GetFireDirection() const override;
    void SetFireDirection(Vec3 direction) {}
    void AimTarget() {}
    int GetBulletAmount() const override { return m_SpreadAmount; }
    float GetDoubleShotChance() const;
    bool IsGoodToDoubleShot() const;
    void ActiveDoubleShot(float value);
    void PlayHeadGunEffect();
    void DoStartShootEvent() { onStartShootEvent(); }
    void DoShootDoneEvent() { onShootDoneEvent(); }
    void StopPrefireEffect() { onShootDoneEvent(); }

    // Damage and stat lines

    /// With the attack lines and the hero's fury.
    BigNumber GetDamage() const override;
    virtual void AddDamage(BigNumber damage);
    virtual void SubtractDamage(BigNumber damage);
    virtual void AddDamagePercent(float percent);
    virtual void SubtractDamagePercent(float percent);
    void SetBaseDamage(BigNumber damage) { m_BaseDamage = damage; }
    void AddBonusDamage(float percent) { m_BonusDamagePer += percent; }
    void SetBonusDamage(float percent) { m_BonusDamagePer = percent; }
    void ApplyStatConfig(StatType type, float value, float value2);
    /// The buff that its bullets carry for such a line, made when first asked for; null for a line without one.
    std::shared_ptr<Buff> GetBuff(StatType type);

    // The owner's in-match level

    void SetIngameLevel(int level) { m_IngameLevel = level; }
    int GetIngameLevel() const { return m_IngameLevel; }
    virtual void UpdateIngameLevel() { ExecuteIngameLevel(m_IngameLevel); }
    virtual void ExecuteIngameLevel(int level) {}

    Ref<Node> m_FirePos;
    Ref<Node> m_FireTarget;
    Ref<ParticleSystem> m_FxHeadGun;
    Ref<Model> m_MeshRenderer;
    /// Each of its children carries a pattern.
    Ref<Node> m_ShootPatternParent;
    std::vector<Ref<ShootPattern>> m_ShootPatterns;
    std::vector<Ref<Weapon>> m_SubWeapons;

    /// Bullets a shot.
    int m_SpreadAmount = 0;
    float m_ReloadTime = 0;
    float m_CurrentReloadTime = 0;
    float m_BonusROF = 0;
    BigNumber m_Damage;
    /// What damage percentages are taken of.
    BigNumber m_BaseDamage;
    float m_RateOfFire = 0;
    /// The sum of its attack lines, in per cent.
    float m_BonusDamage = 0;
    float m_BaseBossDamage = 0;
    float m_BaseFlyingDamage = 0;
    float m_BaseGroundDamage = 0;
    float m_BasePiercing = 0;
    float m_BasePushBack = 0;
    float m_BaseRicochet = 0;
    int m_IngameLevel = 0;
    /// The hero's fury, in per cent.
    float m_BonusDamagePer = 0;
    /// The list inside the bullet record.
    std::shared_ptr<std::vector<std::shared_ptr<Buff>>> m_Buffes;
    /// Shared with every pattern.
    std::shared_ptr<BulletInfo> m_BulletInfo;

    Signal<> onStartShootEvent;
    Signal<> onShootDoneEvent;
    bool IsReady = false;
    bool IsHoldingFire = false;
    const WeaponConfigData* m_WeaponDataConfig = nullptr;

private:
    void PreparePattern(ShootPattern& pattern);
    void AimPattern(ShootPattern& pattern);
    Routine OnShootings(size_t patternIndex);
};

}  // namespace qv
