/*
 * Runs the one-bullet shot that the drone patterns share: take a bullet, let the subclass prepare
 * it, launch it, and wait out the fire rate before the shot closes.
 */
#include "combat/heroes/patterns/DronePatterns.h"

#include "combat/heroes/bullets/DroneBullets.h"
#include "core/utility/Yielders.h"

namespace qv {
namespace {

constexpr float ELEMENT_SPEED = 20;

}  // namespace

REGISTER_COMPONENT(SPDroneAOE);
REGISTER_COMPONENT(SPDroneChain);
REGISTER_COMPONENT(SPDroneFire);
REGISTER_COMPONENT(SPDroneIce);
REGISTER_COMPONENT(SPDroneSniper);
REGISTER_COMPONENT(SPDroneLaser);

Routine DronePattern::OnShooting() {
    OnStartShoot();
    // A failed launch skips the wait, but the shot still closes.
    if (Fire(m_BulletName)) co_await Yielders::Get(m_FireRate);
    OnShotDone();
}

bool DronePattern::Fire(const std::string& name) {
    const auto bullet = TakeBullet(name, GetFirePos());
    if (!bullet) return false;
    Prepare(*bullet);
    bullet->FireToward(GetFireDirection(), true);
    OnBulletAppear();
    return true;
}

void SPDroneChain::Prepare(Bullet& bullet) {
    // The cast throws if the template holds another type of bullet.
    auto& link = dynamic_cast<BulletDroneChain&>(bullet);
    // Raised before use, so a pattern's first chain gets 1.
    link.m_LightChainID = ++m_IncreaseNumber;
    link.m_SpawnPoint = GetNode();
    link.InitSpeed(0, 0, 0, 0);
}

void ElementPattern::Prepare(Bullet& bullet) {
    bullet.InitSpeed(ELEMENT_SPEED, ELEMENT_SPEED, ELEMENT_SPEED, ELEMENT_SPEED);
}

}  // namespace qv
