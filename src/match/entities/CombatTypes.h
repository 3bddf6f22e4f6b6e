#pragma once

#include <span>

#include "data/equipment/StatConfig.h"

namespace qv {

/// What an entity of a match is.
enum class IngameType {
    PLAYER = 0,
    ALLIANCE = 1,
    ENEMY = 2,
    BULLET = 3,
    ITEM = 4,
    DUMMY_TARGET = 5,
    WEAPON = 6,
    TRAP = 7,
    DRONE = 8,
    COURIER = 9,
};

enum class LandType { GROUND = 0, FLYING = 1 };

/// What a hit is shown and applied as.
enum class DamageType { NORMAL = 0, ICE = 1, FIRE = 2, POISON = 3, CRITICAL = 4 };

/// Where a hit comes from.
enum class DamageType2 { NONE = 0, IMPACT = 1, BULLET = 2, AURA = 3 };

/// The stat lines that a hit carries; `{}` for none.
using StatLines = std::span<const StatConfig>;

}  // namespace qv
