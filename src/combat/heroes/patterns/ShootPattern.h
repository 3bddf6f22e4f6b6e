#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat/heroes/bullets/BulletInfo.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Bullet;
class Weapon;

using GetFireDirectionDelegate = std::function<Vec3()>;

/// Turns one shot of a weapon into bullets. Its owner fills the fields and calls `Shoot`, which starts a routine of its
/// own each time; the routine reads the fields as it needs them.
class ShootPattern : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Shoot() = 0;
    virtual void Init(Ref<Weapon> weapon) { m_Weapon = weapon; }
    /// Raises no event, and the bullets already launched fly on.
    virtual void StopShot() { StopAllRoutines(); }
    virtual void OnShotDone() { onShotDoneCallback(); }
    virtual void OnStartShoot() { onStartShootCallback(); }
    virtual void OnPreFireDone() { onPreFireDoneCallback(); }
    virtual void OnBulletAppear() { onBulletAppearCallback(); }
    virtual void ActiveDoubleShot(float value) {}
    virtual void SetSpecialCallback(Action callback) { m_SpecialCallback = std::move(callback); }
    /// Gives a bullet its damage, speeds, stat lines and buffs.
    virtual void ConfigBullet(Ref<Bullet> bullet);
    virtual Vec3 GetFirePos();
    /// Not normalised. For the cannon patterns it is the landing point.
    virtual Vec3 GetFireDirection();
    virtual int GetBulletAmount() const { return m_BulletAmount; }
    virtual BigNumber GetDamage() const { return m_Damage; }
    virtual std::string GetBulletSpriteName(const std::string& root, int level) const { return {}; }
    virtual void Reset() {}

    void SetFireDirectionDelegate(GetFireDirectionDelegate source) { m_GetFireDirection = std::move(source); }
    void SetFireRate(float seconds) { m_FireRate = seconds; }
    void SetBulletInfo(std::shared_ptr<BulletInfo> info) { m_BulletInfo = std::move(info); }
    /// These three replace all the listeners of their event.
    void SetShotDoneCallback(Action callback);
    void SetStartShootCallback(Action callback);
    void SetBulletAppearCallback(Action callback);
    void SetBulletImpactCallback(Action callback) { m_BulletImpactCallback = std::move(callback); }
    /// Keeps the listeners of `onPreFireDoneCallback`.
    void ClearAllEvent();

    std::shared_ptr<BulletInfo> m_BulletInfo;
    /// Empty on an enemy.
    Ref<Weapon> m_Weapon;
    BigNumber m_Damage;
    /// Used when the weapon has no fire position.
    Ref<Node> m_FirePos;
    /// When set, shots go from `m_FirePos` towards it.
    Ref<Node> m_FireDirect;
    int m_BulletAmount = 1;
    int m_Piercing = 0;
    float m_DamagePercent = 100;
    /// Seconds between volleys.
    float m_FireRate = 0.2f;
    Signal<> onShotDoneCallback;
    Signal<> onStartShootCallback;
    Signal<> onBulletAppearCallback;
    Signal<> onPreFireDoneCallback;
    GetFireDirectionDelegate m_GetFireDirection;
    Action m_SpecialCallback;
    Action m_BulletImpactCallback;
    std::string m_BulletSpriteName;

protected:
    /// The angle or offset of one of the ways of a fan that is symmetric about its centre.
    static float FanPosition(int way, int ways, float center, float spacing);

    /// A registered and configured bullet at the position, ready to launch. Empty when no bullet has the name.
    Ref<Bullet> TakeBullet(const std::string& name, Vec3 position);
    /// Takes a bullet, launches it level and raises `OnBulletAppear`. False when no bullet has the name.
    bool Launch(const std::string& name, Vec3 position, Vec3 direction);
    bool HasFireTarget() const;
    /// Launches at the target of the weapon, which must have one, at a fixed high speed.
    bool LaunchAtFireTarget(const std::string& name);
};

}  // namespace qv
