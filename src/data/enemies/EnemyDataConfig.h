/*
 * Describes enemies and their attacks as two separate records. An enemy keeps a list of attack
 * ids, not the attack records themselves. Base values go in through the Init methods, and the
 * getters that take a level work out the scaled value on request, leaving the record unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "data/enemies/Movement.h"

namespace qv {

/// One kind of enemy.
struct EnemyDataConfig {
    void Init(int enemyID, int homeWorld, int goldClass, int experience, float range);
    void InitMovement(float moveSpeed, float maxSpeed, float minSpeed, float accel);
    void InitHealth(BigNumber baseHealth, BigNumber increase);
    void InitWeapons(const std::vector<int>& attackIDs);

    BigNumber GetHP(int level) const;
    BigNumber GetIGCDrop(int level) const;

    int id = 0;
    int world = 0;
    int igcDrop = 0;  ///< Gold class: the column of the gold table.
    int igcDropInc = 0;
    int exp = 0;
    float detectRange = 0;
    Movement movement;
    BigNumber health;
    BigNumber increaseHealth;
    std::vector<int> attacks;
};

/// One attack of an enemy.
struct EnemyAttackDataConfig {
    void Init(int attackID, int baseDamage, int incDamage, float range, float rof, float incROF);
    void InitBullet(int amount, float speed, float maxSpeed, float minSpeed, float accel, std::string prefab,
                    std::string endEffect);

    // Level 1 deals the base damage and each further level adds the increase: 10 with an increase
    // of 3 gives 19 at level 4.
    int GetDamage(int level) const { return damage + (level - 1) * increaseDamage; }
    /// Seconds between shots.
    float GetReloadTime(int level) const;

    int id = 0;
    int damage = 0;
    int increaseDamage = 0;
    int bulletAmount = 0;
    float bulletSpeed = 0;
    float bulletMaxSpeed = 0;
    float bulletMinSpeed = 0;
    float bulletAccelSpeed = 0;
    float attackRange = 0;
    float rateOfFire = 0;
    float increaseROF = 0;
    std::string bulletPrefab;
    std::string endEffectName;
};

}  // namespace qv
