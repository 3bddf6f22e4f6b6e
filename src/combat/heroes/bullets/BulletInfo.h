#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "match/entities/CombatTypes.h"

namespace qv {

class Buff;

/// What a weapon's bullets are like. The weapon fills it and shares it with its patterns.
struct BulletInfo {
    BigNumber damage;
    float speed = 0;
    float maxSpeed = 0;
    float minSpeed = 0;
    float accel = 0;
    /// The per cent of its damage that a bullet keeps after passing through an enemy.
    float piercing = 0;
    float pushBack = 0;
    /// Bonuses in per cent, by the kind of target.
    float ground = 0;
    float flying = 0;
    float boss = 0;
    /// The chance in per cent that a hit kills an ordinary enemy outright.
    float deadTouch = 0;
    /// The per cent of its damage with which a bullet jumps once to the next enemy.
    float ricochet = 0;
    float knockBack = 0;
    float explosiveDamage = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    int burstFire = 0;
    std::string prefabName;
    std::string endEffectName;
    std::vector<std::shared_ptr<Buff>> buffes;
    /// `PLAYER` or `ENEMY`; any other hits nothing.
    IngameType targetType = IngameType::PLAYER;
};

}  // namespace qv
