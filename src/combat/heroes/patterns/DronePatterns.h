#pragma once

#include "combat/heroes/patterns/ShootPattern.h"

namespace qv {

/// Fires one bullet a shot, of a template of its own whatever the bullet record names.
class DronePattern : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }

protected:
    explicit DronePattern(const char* bulletName) : m_BulletName(bulletName) {}
    /// False when nothing was launched.
    virtual bool Fire(const std::string& name);
    /// Between the bullet's set-up and its launch.
    virtual void Prepare(Bullet& bullet) {}

private:
    Routine OnShooting();

    const char* m_BulletName;
};

/// A missile.
class SPDroneAOE final : public DronePattern {
public:
    SPDroneAOE() : DronePattern("Bullet_Drone2") {}
};

/// The first link of a new chain of lightning.
class SPDroneChain final : public DronePattern {
public:
    SPDroneChain() : DronePattern("Bullet_DroneChain") {}

    /// The id of its last chain.
    int m_IncreaseNumber = 0;

private:
    void Prepare(Bullet& bullet) override;
};

/// A bullet at a fixed speed.
class ElementPattern : public DronePattern {
protected:
    using DronePattern::DronePattern;
    void Prepare(Bullet& bullet) override;
};

/// A ball of fire.
class SPDroneFire final : public ElementPattern {
public:
    SPDroneFire() : ElementPattern("Bullet_DroneFire") {}
};

/// A shard of ice.
class SPDroneIce final : public ElementPattern {
public:
    SPDroneIce() : ElementPattern("Bullet_DroneIce") {}
};

/// A needle at the weapon's target.
class SPDroneSniper final : public DronePattern {
public:
    SPDroneSniper() : DronePattern("Bullet_Sniper") {}

private:
    bool Fire(const std::string& name) override { return HasFireTarget() && LaunchAtFireTarget(name); }
};

/// Launches nothing: the laser drone's beam is a pattern beside it.
class SPDroneLaser final : public ShootPattern {
public:
    void Shoot() override {}
};

}  // namespace qv
