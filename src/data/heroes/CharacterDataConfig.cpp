/*
 * Fills a hero's base stats, computes HP and attack by level, and tracks the weapon a hero has
 * equipped.
 */
#include "data/heroes/CharacterDataConfig.h"

#include "data/equipment/OwnedEquipment.h"

namespace qv {

void CharacterDataConfig::Init(int heroID, int hp, int incHP, int shield, int incShield, int energy, float rechargeRate,
                               float range) {
    id = heroID;
    // The hero id doubles as the enum value, so ids in the table must match `CharacterType`.
    characterType = static_cast<CharacterType>(heroID);
    baseHealthPoint = hp;
    increaseHP = incHP;
    baseShieldPoint = shield;
    increaseShield = incShield;
    baseEnergyPoint = energy;
    rechargeShieldRate = rechargeRate;
    detectRange = range;
}

void CharacterDataConfig::InitAttack(int baseAttack, int incAttack) {
    attack = baseAttack;
    increaseAttack = incAttack;
}

void CharacterDataConfig::InitMovement(float move, float min, float max, float accel) {
    moveSpeed = move;
    minSpeed = min;
    maxSpeed = max;
    accelSpeed = accel;
}

BigNumber CharacterDataConfig::GetHP(int level) const {
    // Level 1 gives the bare base: 100 with a growth of 20 gives 180 at level 5. The sum is made
    // in int before it becomes a `BigNumber`.
    return BigNumber(baseHealthPoint + increaseHP * (level - 1));
}

BigNumber CharacterDataConfig::GetAttack(int level) const {
    return BigNumber(attack + increaseAttack * (level - 1));
}

void CharEquipmentData::Clear() {
    cid = wp = hmt = amr = acs = -1;
}

void CharEquipmentData::EquipItem(std::shared_ptr<WeaponData> item, EquipmentType type) {
    if (type != EquipmentType::WEAPON) return;
    // The id is read before the move, which leaves `item` empty; a weapon passed here must not be
    // null.
    wp = item->id;
    weapon = std::move(item);
}

}  // namespace qv
