/*
 * Adjusts the set-up and level steps of Weapon to give each gun its bullet count, damage share or
 * rate. Shares go into the patterns' m_DamagePercent, which Fire leaves alone, while counts and
 * damage go into weapon fields that Fire copies to the patterns at each shot. The set-up overrides
 * run the base version first, because it creates the patterns and would overwrite the values set
 * here.
 */
#include "combat/heroes/weapons/WeaponKinds.h"

#include "combat/heroes/patterns/ShootPattern.h"
#include "engine/scene/Node.h"
#include "match/entities/Creature.h"

namespace qv {
namespace {

constexpr int TOP_INGAME_LEVEL = 5;
/// Per cents of the base damage, by in-match level: what a cannon or a shotgun gains, and what a rifle deals.
constexpr float DAMAGE_GAINS[TOP_INGAME_LEVEL + 1] = {5, 5, 6, 7, 8, 9};
constexpr int RIFLE_DAMAGES[TOP_INGAME_LEVEL + 1] = {100, 107, 115, 125, 140, 160};

constexpr int RIFLE_BULLETS = 2;
constexpr int CANNON_SHELLS = 2;
constexpr float CANNON_SHELL_PERCENT = 55;
constexpr Vec3 CANNON_AIM_LIFT{0, 0.5f, 0};
constexpr int SHOTGUN_PELLETS = 4;
constexpr float SHOTGUN_PELLET_PERCENT = 35;

struct OrbVolley {
    int orbs;
    int damagePercent;
};
// Indexed by rank minus one. Percentages are per orb, so a full volley grows from 4 x 40 = 160 per
// cent of the base at rank 1 to 12 x 40 = 480 at rank 5.
constexpr OrbVolley ORB_VOLLEYS_BY_RANK[] = {{4, 40}, {6, 40}, {8, 42}, {10, 42}, {12, 40}};

// Guards the level tables; outside 0 to 5 the damage stays as it is, though the bullet count is
// still set.
bool HasLevelStep(int level) {
    return level >= 0 && level <= TOP_INGAME_LEVEL;
}

}  // namespace

REGISTER_COMPONENT(WeaponCannon);
REGISTER_COMPONENT(WeaponRifle);
REGISTER_COMPONENT(WeaponShotgun);
REGISTER_COMPONENT(WeaponShotgunLightBall);
REGISTER_COMPONENT(WeaponShotgun_1);
REGISTER_COMPONENT(WeaponUzi);
REGISTER_COMPONENT(WeaponUzi1);
REGISTER_COMPONENT(WeaponDrone);
REGISTER_COMPONENT(WeaponDrone2);
REGISTER_COMPONENT(WeaponDrone3);
REGISTER_COMPONENT(WeaponDroneFire);
REGISTER_COMPONENT(WeaponDroneIce);
REGISTER_COMPONENT(WeaponDroneSniper);

void WeaponCannon::InitShootPattern() {
    Weapon::InitShootPattern();
    for (const auto& pattern : m_ShootPatterns) pattern->m_DamagePercent = CANNON_SHELL_PERCENT;
}

void WeaponCannon::OnRunning(float deltaTime) {
    Weapon::OnRunning(deltaTime);
    const auto target = m_Owner->Target();
    const bool isTracking = target && !target->IsDead();
    // Without a living target the cannon looks along its owner's forward direction, so the owner
    // must be set.
    Self().LookAt(isTracking ? target->Position() + CANNON_AIM_LIFT : Position() + m_Owner->Self().Forward());
}

void WeaponCannon::ExecuteIngameLevel(int level) {
    // Adds to what earlier levels gave: levels 1, 2 and 3 in turn make 5 + 6 + 7 = 18 per cent. A
    // repeated call for one level adds its gain again.
    if (HasLevelStep(level)) AddDamagePercent(DAMAGE_GAINS[level]);
    m_SpreadAmount = CANNON_SHELLS;
}

void WeaponRifle::ExecuteIngameLevel(int level) {
    m_SpreadAmount = RIFLE_BULLETS;
    // Overwrites the damage, so repeating a level changes nothing, but earlier AddDamagePercent
    // gains are lost. A base of 200 at level 3 gives 250.
    if (HasLevelStep(level)) m_Damage = m_BaseDamage * RIFLE_DAMAGES[level] / 100;
}

void WeaponShotgun::InitShootPattern() {
    Weapon::InitShootPattern();
    for (const auto& pattern : m_ShootPatterns) pattern->m_DamagePercent = SHOTGUN_PELLET_PERCENT;
}

void WeaponShotgun::ExecuteIngameLevel(int level) {
    m_SpreadAmount = SHOTGUN_PELLETS;
    if (HasLevelStep(level)) AddDamagePercent(DAMAGE_GAINS[level]);
}

void WeaponShotgunLightBall::InitWeapon(const WeaponConfigData& config) {
    Weapon::InitWeapon(config);
    if (m_Rank < 1 || m_Rank > std::ssize(ORB_VOLLEYS_BY_RANK)) return;
    const OrbVolley& volley = ORB_VOLLEYS_BY_RANK[m_Rank - 1];
    m_SpreadAmount = volley.orbs;
    m_Damage = m_BaseDamage * volley.damagePercent / 100;
}

void FixedRateWeapon::InitWeapon(const WeaponConfigData& config) {
    Weapon::InitWeapon(config);
    // Replaces the row's rate but keeps bonuses from rank lines: 0.5 without a bonus means a
    // reload of 2 seconds.
    InitRateOfFire(FixedRate());
}

}  // namespace qv
