#pragma once

#include "combat/heroes/patterns/ShootPattern.h"

namespace qv {

/// Fires parallel bullets side by side.
class RowPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { StartRoutine(coOnShooting()); }

    /// A shot that finds its row too wide shrinks this for good.
    float m_BulletDistance = 0.25f;

protected:
    virtual Routine coOnShooting() = 0;
    /// The spacing for a row of that many.
    float FitSpacing(int count);
    /// The place of one bullet of a row that runs along world X.
    Vec3 PlaceAlongX(int index, int count, float spacing);
    /// Launches a bullet with a share of its damage.
    bool LaunchShare(const std::string& name, Vec3 position, Vec3 direction, int shares);
};

/// A row across the fire direction, which shares the damage of one bullet. Double-shot gears widen it.
class SPStraightShoot : public RowPattern {
public:
    void ActiveDoubleShot(float value) override;
    int GetBulletAmount() const override;

    /// The double-shot gears received.
    int m_Level = 0;

protected:
    Routine coOnShooting() override;
    void FireRow(const std::string& name, int shares);
};

/// The same row, followed by a burst of two.
class SPRifleStraightShoot final : public SPStraightShoot {
    Routine coOnShooting() override;
};

/// Bullets one after another, each beside the last.
class SPWeaponRifle final : public RowPattern {
public:
    SPWeaponRifle() { m_BulletDistance = 0.1f; }

private:
    Routine coOnShooting() override;
};

/// Two bullets at once.
class SPDoubleShoot final : public RowPattern {
    Routine coOnShooting() override;
};

/// Fast shells at the weapon's target, one after another.
class SPWeaponCannon final : public ShootPattern {
public:
    void Shoot() override { StartRoutine(coOnShooting()); }

private:
    Routine coOnShooting();
};

}  // namespace qv
