#pragma once

namespace qv {

/// The kinds of pickup in a match.
enum class IngameItemType {
    HEALTH = 0,
    SHIELD = 1,
    ENERGY = 2,
    DAMAGE = 3,
    SPEED = 4,
    ATTACK = 5,
    POWER = 6,
    GOLD = 7,
    MISC = 8,
    RECIPE = 9,
    EQUIPMENT = 10,
    FOOD = 11,
    GEAR = 12,
    GADIUM = 13,
};

}  // namespace qv
