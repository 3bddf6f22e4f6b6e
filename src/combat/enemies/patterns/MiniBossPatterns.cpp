/*
 * Runs the shots of a group of mini-bosses: rings, fans, drops round the hero, darts and beams.
 * OnStartShoot comes before a shot's first bullet or beam and OnShotDone after its last; bullets
 * got from TakeBullet are reported through OnBulletAppear. When TakeBullet gives nothing the loop
 * is left, yet OnShotDone is still reached. Shots that wait are coroutines, so the hero and the
 * pattern may have moved when they resume; the others do all their work inside Shoot.
 */
#include "combat/enemies/patterns/MiniBossPatterns.h"

#include "combat/enemies/bosses/BossLaser.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/heroes/CurrentHero.h"
#include "combat/heroes/bullets/Bullet.h"
#include "combat/heroes/bullets/EnemyBullets.h"
#include "core/utility/Utilss.h"
#include "core/utility/Yielders.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"

namespace qv {
namespace {

constexpr float FULL_TURN = 360;
/// A ring bullet's speed strays by a whole number from -10 to 9.
constexpr int SPEED_STRAY_LOW = -10;
constexpr int SPEED_STRAY_HIGH = 9;
/// Darts hover for this long before they fly.
constexpr float LEAST_HOVER = 0.5f;
constexpr float MOST_HOVER = 2;
constexpr int EDGES = 3;

/// The hero's place, or the fallback while there is none.
Vec3 HeroPosition(Vec3 fallback) {
    const Ref<Node> hero = CurrentHeroNode();
    return hero ? hero->Position() : fallback;
}

/// A whole number from `low` to `high`, both included.
int WholeNumber(int low, int high) {
    return Random::Range(low, high + 1);
}

/// Hovers a while, then flies the way it was told.
void Hover(Bullet13& dart) {
    dart.SetIdleTime(Random::Range(LEAST_HOVER, MOST_HOVER));
}

}  // namespace

REGISTER_COMPONENT(MiniBoss21Sp3);
REGISTER_COMPONENT(MiniBoss21Sp4);
REGISTER_COMPONENT(MiniBoss22Sp3);
REGISTER_COMPONENT(MiniBoss22Sp2);
REGISTER_COMPONENT(MiniBoss8Sp3);
REGISTER_COMPONENT(MiniBoss7Sp2);
REGISTER_COMPONENT(MiniBoss14Sp2);
REGISTER_COMPONENT(MiniBoss7Sp3);
REGISTER_COMPONENT(MiniBoss14Sp1);

void MiniBoss21Sp3::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("FreFireEffect", FreFireEffect);
    fields("m_WayNum", m_WayNum);
    fields("m_IsRandomStartAngle", m_IsRandomStartAngle);
}

void MiniBoss21Sp3::OnEnable() {
    PlayWindUp(false);
}

// A shot cut short does not reach the end of OnShooting, where the glow is otherwise put out.
void MiniBoss21Sp3::StopShot() {
    ShootPattern::StopShot();
    PlayWindUp(false);
}

void MiniBoss21Sp3::PlayWindUp(bool isOn) const {
    if (!FreFireEffect) return;
    if (isOn) {
        FreFireEffect->Play();
    } else {
        FreFireEffect->Stop();
    }
}

// After the wind-up, each ring is cut into equal slots and each bullet leaves at random inside its
// own. With 12 bullets a slot is 30 degrees, so bullet 3 leaves between start + 75 and start +
// 105, and no gap grows wider than two slots.
Routine MiniBoss21Sp3::OnShooting() {
    OnStartShoot();
    PlayWindUp(true);
    co_await Yielders::Get(WIND_UP_SECONDS);

    const BulletInfo info = *m_BulletInfo;
    // The floor of 1 keeps an amount of 0 from dividing by zero; the loop below then fires
    // nothing.
    const float spacing = FULL_TURN / static_cast<float>(std::max(m_BulletAmount, 1));
    float start = 0;
    for (int volley = 0; volley < m_WayNum; ++volley) {
        const Vec3 position = GetFirePos();
        const Vec3 direction = GetFireDirection();
        if (m_IsRandomStartAngle) start = Random::Range(0.f, FULL_TURN);
        for (int i = 0; i < m_BulletAmount; ++i) {
            const float angle = start + spacing * static_cast<float>(i) + Random::Range(-spacing / 2, spacing / 2);
            const auto bullet = TakeBullet(info.prefabName, position);
            if (!bullet) break;
            const float speed = info.maxSpeed + static_cast<float>(WholeNumber(SPEED_STRAY_LOW, SPEED_STRAY_HIGH));
            bullet->InitSpeed(speed, info.maxSpeed, 0, info.accel);
            bullet->FireToward(TurnedByYaw(direction, angle), true);
            OnBulletAppear();
        }
        // The wait follows the last ring too, so the glow and the shot end one m_FireRate after
        // it.
        co_await Yielders::Get(m_FireRate);
    }
    PlayWindUp(false);
    OnShotDone();
}

void MiniBoss21Sp4::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("Laser1", Laser1);
    fields("Laser2", Laser2);
}

void MiniBoss21Sp4::StopShot() {
    ShootPattern::StopShot();
    ResetLaser();
}

void MiniBoss21Sp4::ResetLaser() const {
    for (const auto& laser : {Laser1, Laser2}) {
        if (!laser) continue;
        laser->SetWidth(0);
        laser->StopFireEffect();
    }
}

void MiniBoss21Sp4::PreFireLaser() const {
    for (const auto& laser : {Laser1, Laser2}) {
        if (!laser) continue;
        laser->PreFireEffect();
        laser->SetWidth(AIM_WIDTH);
    }
}

void MiniBoss21Sp4::FireLaser() {
    for (const auto& laser : {Laser1, Laser2}) {
        if (!laser) continue;
        laser->Fire(GetDamage());
        laser->SetWidth(BURN_WIDTH);
    }
}

// Aims for 1.5 s at width 1, then burns for 3.2 s at width 4, so OnShotDone comes 4.7 s after the
// start. The damage is read when the burn begins.
Routine MiniBoss21Sp4::OnShooting() {
    OnStartShoot();
    PreFireLaser();
    co_await Yielders::Get(AIM_SECONDS);
    FireLaser();
    co_await Yielders::Get(BURN_SECONDS);
    ResetLaser();
    OnShotDone();
}

void MiniBoss22Sp3::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_WayNum", m_WayNum);
    fields("m_CenterAngle", m_CenterAngle);
    fields("m_BetweenAngle", m_BetweenAngle);
    fields("m_TurnAngle", m_TurnAngle);
}

// `way` is the bullet's place in its fan. With 12 bullets and 5 ways the fans hold 5, 5 and 2,
// with a wait between fans and none between the bullets of one fan.
Routine MiniBoss22Sp3::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    const int ways = std::max(m_WayNum, 1);
    // With 5 ways, places 0 and 1 curve one way, 2 gets no curve, and 3 and 4 curve the other way.
    // With 4 ways the middle is still 2, which leaves one bullet on the far side.
    const int middle = ways / 2;
    int way = 0;
    for (int fired = 0; fired < m_BulletAmount; ++fired) {
        // A new fan aims where the shot pointed before its wait.
        const Vec3 direction = GetFireDirection();
        const Vec3 position = GetFirePos();
        // Checked before a bullet rather than after it, so no wait trails the last one.
        if (way >= ways) {
            way = 0;
            co_await Yielders::Get(m_FireRate);
        }
        const float angle = FanPosition(way, ways, m_CenterAngle, m_BetweenAngle);
        const auto bullet = TakeBullet(name, position);
        if (!bullet) break;
        bullet->FireToward(TurnedByYaw(direction, angle), true);
        if (way < middle) bullet->SetTurnAngle(-m_TurnAngle);
        if (way > middle) bullet->SetTurnAngle(m_TurnAngle);
        OnBulletAppear();
        ++way;
    }
    OnShotDone();
}

Routine MiniBoss22Sp2::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    for (int i = 0; i < m_BulletAmount; ++i) {
        // Each axis strays by a whole number from -2 to 1 round a place read anew for each bullet,
        // so the drops follow a moving hero. The height is the hero's own.
        const Vec3 spot = HeroPosition(Position()) + Vec3(WholeNumber(-2, 1), 0, WholeNumber(-2, 1));
        if (!TakeBullet(name, spot)) break;
        OnBulletAppear();
        co_await Yielders::Get(m_FireRate);
    }
    OnShotDone();
}

Vec3 MiniBoss8Sp3::GetTargetPlayer() const {
    return WithY(HeroPosition(Position()), Position().y);
}

Routine MiniBoss8Sp3::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    for (int i = 0; i < m_BulletAmount; ++i) {
        const Vec3 spot = GetTargetPlayer() + Vec3(WholeNumber(-4, 3), 0, WholeNumber(-2, 1));
        if (!TakeBullet(name, spot)) break;
        OnBulletAppear();
        co_await Yielders::Get(m_FireRate);
    }
    OnShotDone();
}

Routine MiniBoss7Sp2::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    for (int i = 0; i < m_BulletAmount; ++i) {
        const float radius = static_cast<float>(WholeNumber(LEAST_RADIUS, MOST_RADIUS));
        const Vec3 spot = WithY(Utilss::AIRandomNavmeshLocation(Self(), radius, LEAST_DISTANCE), Position().y);
        const auto bullet = TakeBullet(name, spot);
        if (!bullet) break;
        // Aims from the dart's own spot, not from the pattern. With no hero the fallback makes
        // this vector zero.
        bullet->FireToward(HeroPosition(spot) - spot, true);
        if (const auto dart = bullet->GetComponent<Bullet13>()) {
            dart->SetDirectionPlayer();
            Hover(*dart);
        }
        co_await Yielders::Get(m_FireRate);
        OnBulletAppear();
    }
    OnShotDone();
}

// Deals the darts to the edges in turn: 7 darts give 3 to the near edge, 2 to the left and 2 to
// the right. The random number runs along the edge, as x on the near one and as z on the sides.
void MiniBoss7Sp3::Shoot() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    const float height = Position().y;
    for (int i = 0; i < m_BulletAmount; ++i) {
        const float across = static_cast<float>(WholeNumber(EDGE_LOW, EDGE_HIGH));
        const int side = i % EDGES;
        const Vec3 spot = side == 0   ? Vec3(across, height, NEAR_EDGE_Z)
                          : side == 1 ? Vec3(LEFT_EDGE_X, height, across)
                                      : Vec3(RIGHT_EDGE_X, height, across);
        const auto bullet = TakeBullet(name, spot);
        if (!bullet) break;
        bullet->FireToward(HeroPosition(spot) - spot, true);
        // The aim at the hero above is what a bullet without Bullet13 is left with.
        if (const auto dart = bullet->GetComponent<Bullet13>()) {
            if (side == 0) dart->SetDirectionUp();
            if (side == 1) dart->SetDirectionRight();
            if (side == 2) dart->SetDirectionLeft();
            Hover(*dart);
        }
        OnBulletAppear();
    }
    OnShotDone();
}

namespace {

/// The yaw of the first of six beams: the angle of the facing's x and y, not x and z, so it hardly follows the turn.
float FirstBeamYaw(const Node& pattern) {
    const Vec3 forward = pattern.Forward();
    return Utilss::AngleBetweenVectors({forward.x, forward.y}, {0, 1});
}

// Steps of 60 degrees: a first yaw of 10 gives 10, 70, 130, 190, 250 and 310.
float BeamYaw(float first, int beam) {
    return first + FULL_TURN / MiniBoss14Sp1::WAYS * static_cast<float>(beam);
}

}  // namespace

void MiniBoss14Sp1::Shoot() {
    // Overrides the amount set on the pattern, because BeamYaw divides the turn by WAYS: fewer
    // beams would leave a gap, and more would double some.
    m_BulletAmount = WAYS;
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    const float first = FirstBeamYaw(Self());
    const Vec3 position = GetFirePos();
    for (int i = 0; i < m_BulletAmount; ++i) {
        const auto bullet = TakeBullet(name, position);
        if (!bullet) break;
        bullet->Self().SetYaw(BeamYaw(first, i));
        OnBulletAppear();
    }
    OnShotDone();
}

// Shares its yaw, fire position and BeamYaw with Shoot, so the marks fit the beams as long as the
// pattern neither moves nor turns before it fires. Change the angles in the helpers, not in one of
// the two.
void MiniBoss14Sp1::ShowLanes(float seconds) {
    const float first = FirstBeamYaw(Self());
    const Vec3 position = GetFirePos();
    for (int i = 0; i < WAYS; ++i) {
        const float radians = BeamYaw(first, i) * DEG_TO_RAD;
        // Yaw 0 runs along z and yaw 90 along x, hence the sine in x.
        const Vec3 along{std::sin(radians), 0, std::cos(radians)};
        BossWarning::ShowLane(position + along * BEAM_NEAR, position + along * BEAM_FAR, BEAM_WIDTH, seconds);
    }
}

}  // namespace qv
