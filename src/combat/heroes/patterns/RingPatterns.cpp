/*
 * Spreads bullets round a full turn or over a turning fan, in volleys parted by m_FireRate. Each
 * routine works out a yaw from the bullet's index, turns a base direction by it and launches. The
 * ring patterns fire up to m_BulletAmount bullets in each ring, while the spirals split the
 * bullets of one shot among their arms or ways and turn further with each volley.
 */
#include "combat/heroes/patterns/RingPatterns.h"

#include <algorithm>
#include <cmath>

#include "combat/heroes/CurrentHero.h"
#include "core/utility/Utilss.h"
#include "core/utility/Yielders.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"

namespace qv {
namespace {

constexpr float FULL_TURN = 360;

// Eight ways give 45 degrees. The floor of one keeps a count of 0 from dividing by zero.
float StepOf(int ways) {
    return FULL_TURN / std::max(ways, 1);
}

}  // namespace

REGISTER_COMPONENT(SPCircleShot);
REGISTER_COMPONENT(SPHoleCircleShot);
REGISTER_COMPONENT(SPSpiralMultiShoot);
REGISTER_COMPONENT(SPSpiralNwayShot);

void SPCircleShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_WayNum", m_WayNum);
    fields("m_IsRandomStartAngle", m_IsRandomStartAngle);
}

Routine SPCircleShot::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    const float step = StepOf(m_BulletAmount);
    for (int ring = 0; ring < m_WayNum; ++ring) {
        const Vec3 position = GetFirePos();
        const Vec3 direction = GetFireDirection();
        // Drawn once a ring, so the bullets within it stay evenly spaced.
        const float start = m_IsRandomStartAngle ? Random::Range(0.f, FULL_TURN) : 0;
        for (int i = 0; i < m_BulletAmount; ++i) {
            // A failed launch ends only this ring; the next one tries again after the wait.
            if (!Launch(name, position, TurnedByYaw(direction, start + step * i))) break;
        }
        co_await Yielders::Get(m_FireRate);
    }
    OnShotDone();
}

void SPHoleCircleShot::Describe(Fields& fields) {
    SPCircleShot::Describe(fields);
    fields("m_HoleCenterAngle", m_HoleCenterAngle);
    fields("m_HoleSize", m_HoleSize);
}

Routine SPHoleCircleShot::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    // Muzzle and aim are read once here, so all the rings of a shot leave from one place.
    const Vec3 position = GetFirePos();
    const Vec3 direction = GetFireDirection();
    m_HoleCenterAngle = Utilss::Get360Angle(m_HoleCenterAngle);
    // A centre of 90 and a size of 20 start the gap at 80.
    float holeStart = m_HoleCenterAngle - m_HoleSize / 2;
    const float step = StepOf(m_BulletAmount);
    for (int ring = 0; ring < m_WayNum; ++ring) {
        // The random turns add up from ring to ring, and the sum is not wrapped.
        if (m_IsRandomStartAngle) holeStart += Random::Range(0.f, FULL_TURN);
        for (int i = 0; i < m_BulletAmount; ++i) {
            // With 36 bullets and a gap of 20 the step is 10, so bullets 0, 1 and 2 are left out
            // and the first to leave is 30 degrees past the gap's start.
            if (step * i <= m_HoleSize) continue;
            if (!Launch(name, position, TurnedByYaw(direction, holeStart + step * i))) break;
        }
        co_await Yielders::Get(m_FireRate);
    }
    OnShotDone();
}

void SPSpiralMultiShoot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_SpiralWayNum", _SpiralWayNum);
    fields("_StartAngle", _StartAngle);
    fields("_ShiftAngle", _ShiftAngle);
}

Routine SPSpiralMultiShoot::OnSpiralLeftMultiShoot() {
    OnStartShoot();
    _bulletNum = GetBulletAmount();
    const std::string name = m_BulletInfo->prefabName;
    const Vec3 position = GetFirePos();
    const int arms = std::max(_SpiralWayNum, 1);
    spiralWayIndex = 0;
    // The sign is dropped for good: the default of -5 becomes 5.
    _ShiftAngle = std::abs(_ShiftAngle);
    for (int i = 0; i < _bulletNum; ++i) {
        if (spiralWayIndex >= arms) {
            spiralWayIndex = 0;
            co_await Yielders::Get(m_FireRate);
        }
        const int volley = i / arms;
        // With 3 arms, a start of 0 and a shift of 5, the first volley leaves at 0, 120 and 240
        // degrees, the second at 5, 125 and 245.
        const float turn = _StartAngle + StepOf(arms) * spiralWayIndex + _ShiftAngle * volley;
        if (!Launch(name, position, TurnedByYaw(Self().Forward(), turn))) break;
        ++spiralWayIndex;
    }
    OnShotDone();
}

void SPSpiralNwayShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_WayNum", m_WayNum);
    fields("m_StartAngle", m_StartAngle);
    fields("m_ShiftAngle", m_ShiftAngle);
    fields("m_BetweenAngle", m_BetweenAngle);
    fields("m_IsLockOn", m_IsLockOn);
}

// Looks the hero up at each call while locked on, and falls back to the base aim if there is none.
// The locked aim is the whole offset to the hero, not a unit vector.
Vec3 SPSpiralNwayShot::GetFireDirection() {
    if (m_IsLockOn) m_TargetTransform = CurrentHeroNode();
    return m_IsLockOn && m_TargetTransform ? m_TargetTransform->Position() - Position()
                                           : ShootPattern::GetFireDirection();
}

Routine SPSpiralNwayShot::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    // Read once, so the fans turn about one aim even if the hero moves during the shot.
    const Vec3 direction = GetFireDirection();
    const int ways = std::max(m_WayNum, 1);
    for (int i = 0; i < m_BulletAmount; ++i) {
        const int volley = i / ways;
        const int way = i % ways;
        // Waits between volleys, but not before the first or after the last.
        if (way == 0 && volley > 0) co_await Yielders::Get(m_FireRate);
        const float turn = FanPosition(way, ways, m_StartAngle + m_ShiftAngle * volley, m_BetweenAngle);
        if (!Launch(name, GetFirePos(), TurnedByYaw(direction, turn))) break;
    }
    OnShotDone();
}

}  // namespace qv
