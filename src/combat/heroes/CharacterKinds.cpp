/*
 * Holds what sets the single heroes apart from the common Character: how many weapons they take up
 * and how their damage is scaled. The InitWeapon overrides replace the base method, so they repeat
 * its steps in the same order: data, weapons, range, level 0.
 */
#include "combat/heroes/CharacterKinds.h"

#include <span>

#include "combat/heroes/weapons/Weapon.h"
#include "data/equipment/EquipmentConfigData.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

// Per cents of the hero's base damage, by in-match level.
constexpr int HANK_DAMAGE_SHARES[] = {30, 35, 40, 45, 50, 55};
constexpr int FENRIR_DAMAGE_SHARES[] = {50, 40, 45, 40, 45, 50};
constexpr float HALF_PERIOD = 0.5f;

// Starts from m_TotalBaseDamage, not m_Damage, so repeated calls don't compound: Hank at level 2
// with a base of 200 deals 80. A level outside the table leaves m_Damage as it was.
void ScaleDamage(Character& hero, std::span<const int> shares, int level) {
    if (level >= 0 && level < std::ssize(shares)) hero.m_Damage = hero.m_TotalBaseDamage * shares[level] / 100;
}

}  // namespace

REGISTER_COMPONENT(Character_Larz);
REGISTER_COMPONENT(Character_Hank);
REGISTER_COMPONENT(Character_Fenrir);
REGISTER_COMPONENT(Character_Ada);

void Character_Hank::SetIngameLevel(int point) {
    Character::SetIngameLevel(point);
    ScaleDamage(*this, HANK_DAMAGE_SHARES, point);
}

void Character_Fenrir::InitWeapon(const Template& weaponPrefab, std::shared_ptr<WeaponData> weaponData,
                                  const WeaponConfigData& config) {
    m_WeaponData = std::move(weaponData);
    // A rate of 2 means a period of 0.5, so the first cannon's reload time is set to 0.25.
    const auto first = TakeUpWeapon(weaponPrefab, config, m_WeaponHolderPoint1);
    // Half a period ahead of the second, so that the two fire in turn. A row without a rate keeps the full reload.
    if (config.rateOfFire > 0) first->SetCurrentReloadTime(HALF_PERIOD / config.rateOfFire);
    TakeUpWeapon(weaponPrefab, config, m_WeaponHolderPoint2);
    InitAttackRange(config.attackRange);
    SetIngameLevel(0);
}

void Character_Fenrir::SetIngameLevel(int point) {
    Character::SetIngameLevel(point);
    ScaleDamage(*this, FENRIR_DAMAGE_SHARES, point);
}

// The halving follows the base call so that it works on the value that call leaves: 300 becomes
// 150.
void Character_Ada::InitCharacter(int level, const CharacterDataConfig& characterData) {
    Character::InitCharacter(level, characterData);
    m_TotalBaseDamage /= 2;
}

void Character_Ada::InitWeapon(const Template& weaponPrefab, std::shared_ptr<WeaponData> weaponData,
                               const WeaponConfigData& config) {
    m_WeaponData = std::move(weaponData);
    TakeUpWeapon(weaponPrefab, config, m_WeaponHolderPoint1);
    TakeUpWeapon(weaponPrefab, config, m_WeaponHolderPoint2);
    // Once is enough, after both pistols hang on their holders.
    m_Animator->Rebind();
    InitAttackRange(config.attackRange);
    SetIngameLevel(0);
}

}  // namespace qv
