/*
 * Launches a whole fan in one frame, each bullet turned one step further from the fire direction,
 * then waits briefly and closes the shot. Subclasses choose the step, the side and the sound.
 */
#include "combat/heroes/patterns/FanPatterns.h"

#include "core/registries/SoundManager.h"
#include "core/utility/Yielders.h"

namespace qv {
namespace {

constexpr float CLOSING_WAIT = 0.002f;

}  // namespace

REGISTER_COMPONENT(ShootPattern_SmallMelee);
REGISTER_COMPONENT(SPSpiderShoot);
REGISTER_COMPONENT(SPWeapon_Shotgun);
REGISTER_COMPONENT(SPWeapon_Shotgun_LightBall);
REGISTER_COMPONENT(SPHankConeShoot);
REGISTER_COMPONENT(SPConeShoot);
REGISTER_COMPONENT(SPWeapon_Uzi);

Routine FanPattern::OnShooting() {
    OnStartShoot();
    const int count = GetBulletAmount();
    const std::string name = m_BulletInfo->prefabName;
    const Vec3 direction = GetFireDirection();
    // Three bullets 10 degrees apart on both sides leave at -10, 0 and 10; three to one side at 30
    // leave at 0, 30 and 60.
    const float first = m_Opening == Opening::ONE_SIDE ? 0 : -m_StepDegrees * (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        if (!Launch(name, GetFirePos(), TurnedByYaw(direction, first + m_StepDegrees * i))) break;
        PlaySound(i);
    }
    co_await Yielders::Get(CLOSING_WAIT);
    OnShotDone();
}

void SPWeapon_Shotgun::PlaySound(int index) {
    if (index == 0) SoundManager::Instance()->Shoot(CharacterType::HANK);
}

void SPWeapon_Uzi::PlaySound(int index) {
    SoundManager::Instance()->Shoot(CharacterType::ADA);
}

}  // namespace qv
