/*
 * Fires each shooting pattern from a node of its own and checks the number, direction, start and
 * timing of its bullets. Make builds a pattern from a piece of JSON, Aim optionally gives it a
 * weapon with a target, and Fire shoots once and returns a Shot with what the pattern's callbacks
 * reported. Bullets are told apart from those of earlier shots by clearing the field before
 * firing. Most expectations sit in one table of cases, and the tests after it look at damage,
 * speed, ids and the values a pattern keeps between shots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "combat/heroes/Character.h"
#include "combat/heroes/bullets/BulletLaser.h"
#include "combat/heroes/bullets/DroneBullets.h"
#include "combat/heroes/patterns/BeamPatterns.h"
#include "combat/heroes/patterns/DronePatterns.h"
#include "combat/heroes/patterns/FanPatterns.h"
#include "combat/heroes/patterns/RingPatterns.h"
#include "combat/heroes/patterns/RowPatterns.h"
#include "combat/heroes/weapons/Weapon.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Time.h"
#include "match/entities/IngameEntityManager.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

constexpr Vec3 MUZZLE{0, 0.5f, 0};
/// Where the aimed patterns are pointed: up and off to the right.
constexpr Vec3 AIM_POINT{3, 2.5f, 4};
/// Waits end in the first frame after their time.
constexpr double FRAME_SLACK = 1.5 / 60;

/// A bullet as the pattern launched it.
struct Launched {
    Ref<Bullet> bullet;
    // Seconds since just before the call to Shoot.
    double at;
    float yaw;
    Vec3 offset;
};

struct Shot {
    std::vector<Launched> bullets;
    int starts = 0;
    // Stays negative if the pattern never reports the end of its shot; Fire waits for it to reach
    // zero or more.
    double doneAt = -1;
};

// Degrees from +Z towards +X, with height ignored: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
// Results lie between -180 and 180.
float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RAD_TO_DEG;
}

float AngleGap(float a, float b) {
    // The remainder brings the difference into -180 to 180, so 320 and -40 count as the same
    // direction and 359 and 1 are 2 degrees apart.
    return std::abs(std::remainder(a - b, 360.f));
}

// Collects into a list of its own, so a caller can destroy the bullets as it goes without walking
// the manager's map at the same time.
std::vector<Ref<Bullet>> BulletsInPlay() {
    std::vector<Ref<Bullet>> bullets;
    for (const auto& entity : IngameEntityManager::Instance()->m_IngameObjectMap.Values()) {
        // The map holds other entities as well; the cast gives null for those and they are left
        // out.
        if (const auto bullet = entity.As<Bullet>()) bullets.push_back(bullet);
    }
    return bullets;
}

class Patterns : public testing::Test {
protected:
    void SetUp() override {
        m_Game.Begin();
        // Every bullet in play is taken for the pattern's, so the hero must not shoot. It is also
        // moved well behind the muzzle, out of the line of fire.
        for (const auto& weapon : ArenaMatch::Hero()->m_Weapons) weapon->IsHoldingFire = true;
        ArenaMatch::Hero()->Self().SetPosition({0, 0, -9});
    }

    /// A pattern on a node of its own at the muzzle, facing +Z, with a record whose bullets stand still.
    Ref<ShootPattern> Make(const std::string& components) {
        // The counter gives each template a name of its own, also when one test makes several
        // patterns.
        const std::string name = "PatternFixture" + std::to_string(++m_Made);
        // The argument is the inside of a JSON object: a component's name with its settings, to
        // which the braces are added here.
        const Ref<Node> node = Template::FromJson(name, Json::Parse("{" + components + "}")).Instantiate();
        node->SetPosition(MUZZLE);
        const auto pattern = node->GetComponent<ShootPattern>();
        // The record names no speed, so a bullet moves only if its pattern sets one, and its
        // position at launch can be compared with the muzzle.
        pattern->SetBulletInfo(std::make_shared<BulletInfo>(
            BulletInfo{.damage = 100, .prefabName = "Bullet_Rilfe", .targetType = IngameType::ENEMY}));
        pattern->m_Damage = 100;
        return pattern;
    }

    /// Gives the pattern a weapon that aims at a point.
    Ref<Node> Aim(ShootPattern& pattern) {
        const Ref<Node> gun = Template::FromJson("PatternFixtureGun" + std::to_string(++m_Made),
                                                 Json::Parse(R"({"Weapon": {}, "children": {"Mark": {}}})"))
                                  .Instantiate();
        const auto weapon = gun->GetComponent<Weapon>();
        weapon->m_FireTarget = gun->FindChild("Mark");
        weapon->m_FireTarget->SetPosition(AIM_POINT);
        // Patterns that need a target find it through this weapon, so Aim has to be called before
        // Fire.
        pattern.Init(weapon);
        return gun;
    }

    /// Fires once and records every bullet and event until the shot is done, or two seconds have passed.
    Shot Fire(ShootPattern& pattern) {
        // The set of known bullets starts empty, so any bullet left from an earlier shot would be
        // recorded as a new one.
        for (const auto& bullet : BulletsInPlay()) bullet->Destroy();
        // Shared with the callbacks, which the pattern keeps, and copied out at the end.
        auto shot = std::make_shared<Shot>();
        std::set<Bullet*> seen;
        const double start = Time::Now();
        pattern.SetStartShootCallback({&pattern, [shot] { ++shot->starts; }});
        pattern.SetShotDoneCallback({&pattern, [shot, start] { shot->doneAt = Time::Now() - start; }});
        pattern.SetBulletAppearCallback({&pattern, [shot, start, &seen] {
                                             for (const auto& bullet : BulletsInPlay()) {
                                                 // The whole field is searched each time the event is
                                                 // raised; insert reports false for a bullet already
                                                 // recorded, so each is listed once.
                                                 if (!seen.insert(bullet.Get()).second) continue;
                                                 // Time, direction and position are read inside the
                                                 // event, as they are at launch and not at the end of
                                                 // the shot.
                                                 shot->bullets.push_back({bullet, Time::Now() - start,
                                                                          YawOf(bullet->m_Direction),
                                                                          bullet->Position() - MUZZLE});
                                             }
                                         }});
        pattern.Shoot();
        (void)m_Game.RunUntil([&] { return shot->doneAt >= 0; }, 2);
        // One callback refers to the local set of known bullets, so all must be removed before
        // this function returns.
        pattern.ClearAllEvent();
        return *shot;
    }

    ArenaMatch m_Game;
    int m_Made = 0;
};

// The length of yaws is the number of bullets expected. It can differ from bulletAmount, as with
// two rings of 8 that make 16. The times, and the offsets if given, are matched to yaws by index
// and need the same length.
struct PatternCase {
    const char* what;
    std::string components;
    int bulletAmount;
    std::vector<float> yaws;
    /// When each bullet left, from the call to `Shoot`.
    std::vector<double> times;
    double doneAt;
    /// How far each bullet starts from the muzzle; empty where it does not matter.
    std::vector<Vec3> offsets = {};
    std::function<void(ShootPattern&)> prepare = {};
    bool isAimed = false;
};

std::vector<double> Repeated(double at, int count) {
    return std::vector<double>(count, at);
}

std::vector<double> Concat(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Patterns, EachFiresItsCountAtItsAnglesAndTimes) {
    // The line from muzzle to target is (3, 2, 4), which makes a yaw of about 36.9 degrees; its
    // height plays no part.
    const float aimed = YawOf(AIM_POINT - MUZZLE);
    // Fans are centred on straight ahead: five bullets 10 degrees apart start at -20, four at -15.
    // The ring with a gap spaces 12 bullets by 30 degrees from 350, the gap's first edge; that
    // first one is left out, so 11 remain, from 20 to 320. The aimed patterns without a target
    // fire nothing and are done at once.
    const std::vector<PatternCase> cases = {
        {"shotgun of five", R"("SPWeapon_Shotgun": {})", 5, {-20, -10, 0, 10, 20}, Repeated(0, 5), 0.002},
        {"shotgun of four", R"("SPWeapon_Shotgun": {})", 4, {-15, -5, 5, 15}, Repeated(0, 4), 0.002},
        {"light balls", R"("SPWeapon_Shotgun_LightBall": {})", 3, {-10, 0, 10}, Repeated(0, 3), 0.002},
        {"Hank's cone", R"("SPHankConeShoot": {})", 3, {-20, 0, 20}, Repeated(0, 3), 0.002},
        {"the gear's cone", R"("SPConeShoot": {})", 3, {-30, 0, 30}, Repeated(0, 3), 0.002},
        {"one-sided spider fan", R"("SPSpiderShoot": {})", 3, {0, 30, 60}, Repeated(0, 3), 0.002},
        {"uzi on one line", R"("SPWeapon_Uzi": {})", 3, {0, 0, 0}, Repeated(0, 3), 0.002, {Vec3(0), Vec3(0), Vec3(0)}},
        {"straight row after two gears",
         R"("SPStraightShoot": {})",
         1,
         {0, 0, 0},
         Repeated(0, 3),
         0.1,
         {{-0.25f, 0, 0}, {0, 0, 0}, {0.25f, 0, 0}},
         [](ShootPattern& p) {
             // Each call stands for one gear. Two of them turn the single bullet into a row of
             // three, and the 0 adds no damage.
             p.ActiveDoubleShot(0);
             p.ActiveDoubleShot(0);
         }},
        {"rifle row and burst",
         R"("SPRifleStraightShoot": {})",
         1,
         {0, 0, 0},
         {0, 0.1, 0.2},
         0.3,
         {{0, 0, 0}, {-0.125f, 0, 0}, {0.125f, 0, 0}}},
        {"rifle one by one",
         R"("SPWeaponRifle": {})",
         3,
         {0, 0, 0},
         {0, 0.1, 0.2},
         0.3,
         {{-0.1f, 0, 0}, {0, 0, 0}, {0.1f, 0, 0}}},
        {"double shot", R"("SPDoubleShoot": {})", 1, {0, 0}, Repeated(0, 2), 0.1, {{-0.125f, 0, 0}, {0.125f, 0, 0}}},
        {"two rings",
         R"("SPCircleShot": {"m_WayNum": 2, "m_FireRate": 0.5})",
         8,
         {0, 45, 90, 135, 180, 225, 270, 315, 0, 45, 90, 135, 180, 225, 270, 315},
         Concat(Repeated(0, 8), Repeated(0.5, 8)),
         1.0},
        {"ring with a gap",
         R"("SPHoleCircleShot": {"m_HoleSize": 20, "m_FireRate": 0.3})",
         12,
         {20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320},
         Repeated(0, 11),
         0.3},
        {"three turning arms",
         R"("SPSpiralMultiShoot": {"_SpiralWayNum": 3, "_ShiftAngle": -5, "m_FireRate": 0.2})",
         9,
         {0, 120, 240, 5, 125, 245, 10, 130, 250},
         Concat(Concat(Repeated(0, 3), Repeated(0.2, 3)), Repeated(0.4, 3)),
         0.4},
        {"turning fans",
         R"("SPSpiralNwayShot": {"m_WayNum": 3, "m_BetweenAngle": 5, "m_ShiftAngle": 5, "m_FireRate": 0.2})",
         6,
         {0, 5, -5, 5, 10, 0},
         Concat(Repeated(0, 3), Repeated(0.2, 3)),
         0.2},
        {"turning fans of two",
         R"("SPSpiralNwayShot": {"m_WayNum": 2, "m_BetweenAngle": 10, "m_FireRate": 0.2})",
         2,
         {-5, 5},
         Repeated(0, 2),
         0},
        {"cannon at its target", R"("SPWeaponCannon": {})", 2, {aimed, aimed}, {0, 0.1}, 0.2, {}, {}, true},
        {"cannon without a target", R"("SPWeaponCannon": {})", 3, {}, {}, 0},
        {"laser", R"("SPLaserShoot": {"m_LayerMask": ["Wall"]})", 1, {0}, {0}, 0.1},
        {"drone missile", R"("SPDroneAOE": {"m_FireRate": 0.4})", 1, {0}, {0}, 0.4},
        {"drone fire", R"("SPDroneFire": {"m_FireRate": 0.4})", 1, {0}, {0}, 0.4},
        {"drone ice", R"("SPDroneIce": {"m_FireRate": 0.4})", 1, {0}, {0}, 0.4},
        {"drone chain", R"("SPDroneChain": {"m_FireRate": 0.4})", 1, {0}, {0}, 0.4, {Vec3(0)}},
        {"drone sniper", R"("SPDroneSniper": {"m_FireRate": 0.4})", 1, {aimed}, {0}, 0.4, {}, {}, true},
        {"drone sniper without a target", R"("SPDroneSniper": {"m_FireRate": 0.4})", 1, {}, {}, 0},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pattern = Make(c.components);
        pattern->m_BulletAmount = c.bulletAmount;
        // Runs after the amount is set, since the gears build on it. An empty function counts as
        // false and is passed over.
        if (c.prepare) c.prepare(*pattern);
        if (c.isAimed) Aim(*pattern);
        const Shot shot = Fire(*pattern);

        // The loop below reads both lists by the same index, so a wrong count has to end the test
        // here.
        ASSERT_EQ(shot.bullets.size(), c.yaws.size());
        for (size_t i = 0; i < c.yaws.size(); ++i) {
            // The table counts some angles up to 320 while YawOf gives negative ones past 180, so
            // they are compared round the circle.
            EXPECT_LT(AngleGap(shot.bullets[i].yaw, c.yaws[i]), 0.01)
                << "bullet " << i << " flies at " << shot.bullets[i].yaw;
            EXPECT_NEAR(shot.bullets[i].at, c.times[i], FRAME_SLACK) << "bullet " << i;
            if (!c.offsets.empty()) {
                EXPECT_LT(Distance(shot.bullets[i].offset, c.offsets[i]), 0.001) << "bullet " << i;
            }
        }
        // The slack is 0.025 s, a frame and a half at 60 a second. A shot that never ended keeps
        // -1 and fails here.
        EXPECT_NEAR(shot.doneAt, c.doneAt, FRAME_SLACK);
        pattern->Self().Destroy();
    }
}

// Three bullets split the 100 points of one, so each carries about 33.3. The bounds of 95 / 3 and
// 105 / 3 leave room for a spread of 5 per cent either way.
TEST_F(Patterns, RowsShareTheDamageOfOneBulletAndKeepTheirNarrowedSpacing) {
    const auto row = Make(R"("SPStraightShoot": {"m_BulletDistance": 1})").As<SPStraightShoot>();
    row->m_DamagePercent = 100;
    row->ActiveDoubleShot(0);
    row->ActiveDoubleShot(0);
    Shot shot = Fire(*row);
    ASSERT_EQ(shot.bullets.size(), 3u);
    EXPECT_EQ(shot.starts, 0);
    // Read after the shot: the narrowed spacing stays in the field and is not put back to 1.
    EXPECT_NEAR(row->m_BulletDistance, 2.f / 3, 1e-5);
    for (const auto& launched : shot.bullets) {
        EXPECT_GE(launched.bullet->GetDamage().ToDouble(), 95.0 / 3 - 0.01);
        EXPECT_LE(launched.bullet->GetDamage().ToDouble(), 105.0 / 3 + 0.01);
    }

    // A third gear takes it back to one bullet, with all three gears' damage.
    row->ActiveDoubleShot(10);
    row->ActiveDoubleShot(10);
    EXPECT_EQ(row->m_Level, 4);
    // The percentages add up over all four calls: 100 + 0 + 0 + 10 + 10.
    EXPECT_FLOAT_EQ(row->m_DamagePercent, 120);
    EXPECT_EQ(Fire(*row).bullets.size(), 1u);

    const auto rifle = Make(R"("SPRifleStraightShoot": {})");
    shot = Fire(*rifle);
    ASSERT_EQ(shot.bullets.size(), 3u);
    // At most half the damage each, with the spread on top: 50 * 1.05 = 52.5.
    for (const auto& launched : shot.bullets) EXPECT_LE(launched.bullet->GetDamage().ToDouble(), 52.5 + 0.01);
}

// The bullet record sets neither a speed nor a drone's bullet, so both must come from the pattern.
// The target lies 2 above the muzzle, yet the direction must have no height.
TEST_F(Patterns, AimedShotsFlyLevelAtAFixedSpeedAndTheDroneOnesCarryTheirOwnBullets) {
    struct Case {
        const char* components;
        const char* bulletName;
        float speed;
    };
    for (const auto& [components, bulletName, speed] : {Case{R"("SPWeaponCannon": {})", "Bullet_Rilfe", 30},
                                                        {R"("SPDroneSniper": {})", "Bullet_Sniper", 30},
                                                        {R"("SPDroneFire": {})", "Bullet_DroneFire", 20},
                                                        {R"("SPDroneIce": {})", "Bullet_DroneIce", 20},
                                                        {R"("SPDroneAOE": {})", "Bullet_Drone2", 0}}) {
        SCOPED_TRACE(components);
        const auto pattern = Make(components);
        Aim(*pattern);
        const Shot shot = Fire(*pattern);
        ASSERT_FALSE(shot.bullets.empty());
        // The reference stays valid because the shot holds the bullet until the end of the loop's
        // body.
        const Bullet& bullet = *shot.bullets.front().bullet;
        EXPECT_TRUE(bullet.Self().Name().starts_with(bulletName)) << bullet.Self().Name();
        EXPECT_FLOAT_EQ(bullet.m_Speed, speed);
        EXPECT_FLOAT_EQ(bullet.m_Direction.y, 0);
        EXPECT_EQ(bullet.m_TargetType, IngameType::ENEMY);
    }
}

TEST_F(Patterns, EachChainShotHasTheNextIdAndStandsStill) {
    // One pattern for all three shots, as the id counts on from shot to shot within it, starting
    // at 1.
    const auto chain = Make(R"("SPDroneChain": {"m_FireRate": 0.1})").As<SPDroneChain>();
    for (int shotIndex = 1; shotIndex <= 3; ++shotIndex) {
        const Shot shot = Fire(*chain);
        ASSERT_EQ(shot.bullets.size(), 1u);
        const auto link = shot.bullets.front().bullet.As<BulletDroneChain>();
        EXPECT_EQ(link->m_LightChainID, shotIndex);
        EXPECT_EQ(link->m_SpawnPoint, chain->GetNode());
        EXPECT_FLOAT_EQ(link->m_Speed, 0);
    }
}

TEST_F(Patterns, TheDroneLaserFiresNothingAndRaisesNoEvent) {
    const auto laser = Make(R"("SPDroneLaser": {})");
    // No end is ever reported, so this runs for the full two seconds before it gives up, and
    // doneAt keeps its -1.
    const Shot shot = Fire(*laser);
    EXPECT_TRUE(shot.bullets.empty());
    EXPECT_EQ(shot.starts, 0);
    EXPECT_LT(shot.doneAt, 0);
}

TEST_F(Patterns, TheLaserReachesItsFullLengthWhenNothingIsInTheWay) {
    const auto pattern = Make(R"("SPLaserShoot": {"m_LayerMask": ["Wall"]})");
    const Shot shot = Fire(*pattern);
    ASSERT_EQ(shot.bullets.size(), 1u);
    const auto laser = shot.bullets.front().bullet.As<BulletLaser>();
    EXPECT_FLOAT_EQ(laser->m_Piercing, 80);
    // Point 1 is the far end of the line, which has to lie 8 units straight ahead of the muzzle.
    EXPECT_LT(Distance(laser->m_LineRenderer->GetPosition(1), MUZZLE + Vec3(0, 0, 8)), 0.01);
}

TEST_F(Patterns, TheHoleKeepsItsCentreWithinAFullTurnAndSpiralsTurnClockwise) {
    const auto hole = Make(R"("SPHoleCircleShot": {"m_HoleCenterAngle": -90})").As<SPHoleCircleShot>();
    hole->m_BulletAmount = 4;
    const Shot shot = Fire(*hole);
    // A centre of -90 is kept as the same direction within a full turn: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(hole->m_HoleCenterAngle, 270);
    // The gap runs from 260 to 280, and the bullets count on from its first edge.
    ASSERT_EQ(shot.bullets.size(), 3u);
    // Four bullets are 90 degrees apart, counted from 260. The one at 260 falls in the gap and is
    // left out, so the first to fly is at 260 + 90 = 350.
    EXPECT_LT(AngleGap(shot.bullets[0].yaw, 350), 0.01);

    const auto spiral = Make(R"("SPSpiralMultiShoot": {"_ShiftAngle": -5})").As<SPSpiralMultiShoot>();
    spiral->m_BulletAmount = 3;
    Fire(*spiral);
    // The shift was given as -5, and the pattern keeps it as a positive step, so its arms turn
    // towards growing yaw.
    EXPECT_FLOAT_EQ(spiral->_ShiftAngle, 5);
    EXPECT_EQ(spiral->_bulletNum, 3);
}

}  // namespace
}  // namespace qv
