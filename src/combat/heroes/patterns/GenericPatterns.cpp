/*
 * Fires m_BulletAmount bullets a shot, one by one or in volleys. The sequence patterns share a
 * routine that takes the aim before each bullet and leaves only the launch to the subclass. The
 * two volley patterns count ways along a row or a fan, and wait only when one is full and more
 * bullets remain. If no bullet can be taken, the loop ends early, yet OnShotDone still follows.
 */
#include "combat/heroes/patterns/GenericPatterns.h"

#include "combat/heroes/CurrentHero.h"
#include "combat/heroes/bullets/Bullet.h"
#include "core/utility/Utilss.h"
#include "core/utility/Yielders.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"

namespace qv {
namespace {

constexpr float ROCKET_SPLASH_PERCENT = 25;

}  // namespace

REGISTER_COMPONENT(SpCannonShot);
REGISTER_COMPONENT(SpCharsingShot);
REGISTER_COMPONENT(SpLinearShot);
REGISTER_COMPONENT(SPChasingRocket);
REGISTER_COMPONENT(SpCannonRandomShot);
REGISTER_COMPONENT(SpNWayShot);

Routine SequencePattern::OnShooting() {
    OnStartShoot();
    // A copy, so the whole shot keeps one template even if m_BulletInfo changes during the waits.
    const std::string name = m_BulletInfo->prefabName;
    for (int i = 0; i < m_BulletAmount; ++i) {
        const Vec3 direction = GetFireDirection();
        const auto bullet = TakeBullet(name, GetFirePos());
        if (!bullet) break;
        Fire(*bullet, direction);
        OnBulletAppear();
        // The wait follows the last bullet too, so the shot closes one fire rate after it.
        co_await Yielders::Get(m_FireRate);
    }
    OnShotDone();
}

void SpCannonShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("angle", angle);
}

void SpCannonShot::Fire(Bullet& bullet, Vec3 fireDirection) {
    bullet.FireCannonSetup(fireDirection, angle, false);
}

void SpCharsingShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_TimeCharseStart", m_TimeCharseStart);
    fields("m_TimeCharseEnd", m_TimeCharseEnd);
}

void SpCharsingShot::Fire(Bullet& bullet, Vec3 fireDirection) {
    bullet.OnSetupFireCharse(fireDirection, m_TimeCharseStart, m_TimeCharseEnd);
}

void SpLinearShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("IsResetDirectY", IsResetDirectY);
}

void SpLinearShot::Fire(Bullet& bullet, Vec3 fireDirection) {
    bullet.FireToward(fireDirection, IsResetDirectY);
}

void SPChasingRocket::Fire(Bullet& bullet, Vec3 fireDirection) {
    bullet.SetExplosive(ROCKET_SPLASH_PERCENT);
    bullet.FireChasingRocket(nullptr);
}

void SpCannonRandomShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("angle", angle);
    fields("m_RoundX", m_RoundX);
    fields("m_RoundZ", m_RoundZ);
    fields("m_WayNum", m_WayNum);
    fields("m_BetweenX", m_BetweenX);
}

float SpCannonRandomShot::GetShiftedX(int wayIndex, float baseX, float betweenX) {
    return Utilss::GetShiftedAngle(wayIndex, baseX, betweenX);
}

Routine SpCannonRandomShot::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    // The index i counts the bullets of the shot, and way the place within a volley. With 7 shells
    // and 5 ways, ways 0 to 4 go out at once, then ways 0 and 1 after one wait.
    for (int i = 0, way = 0; i < m_BulletAmount; ++i, ++way) {
        const Ref<Node> hero = CurrentHeroNode();
        if (!hero) break;
        const Vec3 position = GetFirePos();
        // Read before the wait below, so the first shell of a later volley lands by where the hero
        // stood before that wait.
        Vec3 landing = hero->Position();
        if (way >= m_WayNum) {
            way = 0;
            co_await Yielders::Get(m_FireRate);
        }
        // Each shell draws its own stray, which on X adds to its place in the row. With m_RoundX
        // at 0 the places along X stay exact.
        landing.x += FanPosition(way, m_WayNum, 0, m_BetweenX) + Random::Range(-m_RoundX, m_RoundX);
        landing.z += Random::Range(-m_RoundZ, m_RoundZ);
        const auto shell = TakeBullet(name, position);
        if (!shell) break;
        shell->FireCannonSetup(landing, angle, false);
        OnBulletAppear();
    }
    OnShotDone();
}

void SpNWayShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_WayNum", m_WayNum);
    fields("m_CenterAngle", m_CenterAngle);
    fields("m_BetweenAngle", m_BetweenAngle);
    fields("m_RoundAngle", m_RoundAngle);
    fields("m_TurnAngle", m_TurnAngle);
    fields("m_BounceWallTime", m_BounceWallTime);
}

Routine SpNWayShot::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    for (int i = 0, way = 0; i < m_BulletAmount; ++i, ++way) {
        const Vec3 direction = GetFireDirection();
        const Vec3 position = GetFirePos();
        // The wait stands before a further volley, not after the last: 5 bullets in 5 ways leave
        // without a wait.
        if (way >= m_WayNum) {
            way = 0;
            co_await Yielders::Get(m_FireRate);
        }
        // The stray adds to the bullet's place in the fan, so at a m_RoundAngle of 0 the fan is
        // even.
        const float turn =
            FanPosition(way, m_WayNum, m_CenterAngle, m_BetweenAngle) + Random::Range(-m_RoundAngle, m_RoundAngle);
        const auto bullet = TakeBullet(name, position);
        if (!bullet) break;
        bullet->FireToward(TurnedByYaw(direction, turn), true);
        bullet->SetTurnAngle(m_TurnAngle);
        bullet->SetBounceWallTime(m_BounceWallTime);
        OnBulletAppear();
    }
    OnShotDone();
}

}  // namespace qv
