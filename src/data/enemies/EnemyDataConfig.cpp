/*
 * Fills the records of enemies and their attacks and scales them by level. The Init methods store
 * base values. The getters compute from these on each call and store nothing, so one record can
 * serve several levels.
 */
#include "data/enemies/EnemyDataConfig.h"

#include "data/GameData.h"

namespace qv {

void EnemyDataConfig::Init(int enemyID, int homeWorld, int goldClass, int experience, float range) {
    id = enemyID;
    world = homeWorld;
    igcDrop = goldClass;
    exp = experience;
    detectRange = range;
}

void EnemyDataConfig::InitMovement(float moveSpeed, float maxSpeed, float minSpeed, float accel) {
    // Movement::Init keeps the bonus speed, so a fresh value is assigned first to clear what an
    // earlier setup left.
    movement = {};
    movement.Init(moveSpeed, maxSpeed, minSpeed, accel);
}

void EnemyDataConfig::InitHealth(BigNumber baseHealth, BigNumber increase) {
    health = baseHealth;
    increaseHealth = increase;
}

void EnemyDataConfig::InitWeapons(const std::vector<int>& attackIDs) {
    attacks = attackIDs;
}

BigNumber EnemyDataConfig::GetHP(int level) const {
    BigNumber total = health;
    // Each bonus is worked out from the base health, not from the running total. Level 3 adds the
    // bonuses of steps 1, 2 and 3; level 0 gives the base health alone.
    for (int step = 1; step <= level; ++step) total = total + GameData::GetEnemyBonusValueEachLevel(health, step);
    return total;
}

BigNumber EnemyDataConfig::GetIGCDrop(int level) const {
    return BigNumber(igcDrop + igcDropInc * (level - 1));
}

void EnemyAttackDataConfig::Init(int attackID, int baseDamage, int incDamage, float range, float rof, float incROF) {
    id = attackID;
    damage = baseDamage;
    increaseDamage = incDamage;
    attackRange = range;
    rateOfFire = rof;
    increaseROF = incROF;
}

void EnemyAttackDataConfig::InitBullet(int amount, float speed, float maxSpeed, float minSpeed, float accel,
                                       std::string prefab, std::string endEffect) {
    bulletAmount = amount;
    bulletSpeed = speed;
    bulletMaxSpeed = maxSpeed;
    bulletMinSpeed = minSpeed;
    bulletAccelSpeed = accel;
    bulletPrefab = std::move(prefab);
    endEffectName = std::move(endEffect);
}

float EnemyAttackDataConfig::GetReloadTime(int level) const {
    // With a rate of 2 and an increase of 0.5, level 5 fires 4 times a second, which gives 0.25.
    return 1 / (rateOfFire + increaseROF * static_cast<float>(level - 1));
}

}  // namespace qv
