#pragma once

namespace qv {

/// The powers that a core pickup can grant.
enum class CorePowerType {
    None = 0,
    DoubleShoot = 1,
    ConeShoot = 2,
    Piercing = 3,
    Ricochet = 4,
    Critical = 5,
    Fire = 6,
    Ice = 7
};

}  // namespace qv
