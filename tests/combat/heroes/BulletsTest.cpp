/*
 * Fires single bullets, a beam and enemy shells in a running match and measures the health they
 * take. The Bullets fixture parks the hero away from the targets and holds its weapons, so that
 * what a target loses comes from the shot under test. A typical test places its targets, lets half
 * a second pass, spawns a shot, sets damage, speed and stats, and only then launches it with
 * FireToward. Damage is mostly judged as a ratio between two targets, which leaves out whatever
 * scales both hits alike.
 */
#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/bullets/DroneBullets.h"
#include "combat/heroes/bullets/EnemyBullets.h"
#include "combat/heroes/bullets/GroundBullets.h"
#include "combat/heroes/patterns/BeamPatterns.h"
#include "combat/heroes/weapons/Weapon.h"
#include "engine/scene/Time.h"
#include "match/entities/IngameEntityManager.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

constexpr const char* TARGET = "BulletTestTarget";
constexpr float SHOT_HEIGHT = 0.5f;

/// An enemy that stands where it is put and fights back only when touched.
void AddTarget() {
    // Each Begin calls this, so the template is registered once and found by its name afterwards.
    if (Template::Find(TARGET)) return;
    Template::FromJson(TARGET, Json::Parse(R"({
        "extends": "enemies/base/EnemyWalker", "model": "sample_crawler", "rig": "crawler", "NavAgent": null,
        "Enemy": { "m_EnemyID": 2 },
        "children": { "Weapons": { "children": { "Touch": { "extends": "enemies/base/EnemyTouch" } } } }
    })"));
}

// Measured from full health, so it adds up all hits since the target was placed, not just the last
// one.
double Lost(const IngameObject& fighter) {
    return (fighter.GetMaxHP() - fighter.GetHP()).ToDouble();
}

// Matches the start of the name, so one prefix can cover several kinds of entity. Empty entries in
// the map are skipped.
int CountBullets(std::string_view name) {
    int count = 0;
    for (const auto& entity : IngameEntityManager::Instance()->m_IngameObjectMap.Values()) {
        if (entity && entity->Self().Name().starts_with(name)) ++count;
    }
    return count;
}

// SetUp gives each test a new match. The tests that run a table of cases call Begin again for each
// row, so that one row's targets and damage don't reach the next.
class Bullets : public testing::Test {
protected:
    void SetUp() override { Begin(); }
    /// A new match, in which the hero keeps out of the way and holds its fire.
    void Begin() {
        m_Game.Begin();
        AddTarget();
        for (const auto& weapon : Hero()->m_Weapons) weapon->IsHoldingFire = true;
        Hero()->Self().SetPosition({-8, 0, -9});
    }
    static Ref<Character> Hero() { return ArenaMatch::Hero(); }
    Ref<Enemy> Target(Vec3 position) { return m_Game.Place(TARGET, position); }

    /// A hero's shot of the given damage, flying along +Z from the point.
    static Ref<Bullet> HeroShot(const char* name, Vec3 from, float damage) {
        // Replaces the height of the point with SHOT_HEIGHT, so callers can pass positions on the
        // ground.
        const auto bullet = Bullet::Spawn(name, WithY(from, SHOT_HEIGHT));
        bullet->InitBullet(damage, IngameType::ENEMY);
        bullet->InitSpeed(12, 12, 12, 0);
        bullet->SetDamage(damage);
        return bullet;
    }

    ArenaMatch m_Game;
};

TEST_F(Bullets, PiercingPassesThroughThreeEnemiesEachTimeWithItsShareOfTheDamage) {
    std::vector<Ref<Enemy>> row;
    // The targets stand at z = -2, -0.5, 1, 2.5 and 4, all in the line of a shot that starts at z
    // = -5.
    for (int i = 0; i < 5; ++i) row.push_back(Target({0, 0, -2.f + 1.5f * i}));
    m_Game.Wait(0.5);
    const auto bullet = HeroShot("Bullet_Rilfe", {0, 0, -5}, 40);
    // The stat is added before launch. At 50, each pierce halves what is left: a first hit of 40
    // is followed by 20 and then 10, which gives the ratios 0.5 and 0.25 below.
    bullet->AddStatConfig(StatType::PIERCING, 50);
    bullet->FireToward(Axis::FORWARD, true);
    m_Game.Wait(1.2);

    // Three pierces, then the fourth hit ends it: the fifth is spared.
    for (int i = 0; i < 4; ++i) EXPECT_GT(Lost(*row[i]), 0) << "enemy " << i;
    EXPECT_EQ(Lost(*row[4]), 0);
    EXPECT_NEAR(Lost(*row[1]) / Lost(*row[0]), 0.5, 0.1);
    EXPECT_NEAR(Lost(*row[2]) / Lost(*row[0]), 0.25, 0.1);
}

TEST_F(Bullets, ARicochetJumpsOnceToTheNearestOtherEnemy) {
    struct Case {
        float ricochet;
        bool isSecondHit;
    };
    // The row with 0 is the control: the same layout without the stat must leave the second enemy
    // unhurt, so the hit in the other row can only come from the ricochet.
    for (const auto [ricochet, isSecondHit] : {Case{0, false}, Case{50, true}}) {
        SCOPED_TRACE(ricochet);
        Begin();
        const auto first = Target({0, 0, 0});
        const auto aside = Target({4, 0, 1});
        const auto third = Target({-4, 0, 6});
        m_Game.Wait(0.5);
        const auto bullet = HeroShot("Bullet_Rilfe", {0, 0, -4}, 40);
        bullet->AddStatConfig(StatType::RICOCHET_SHOT, ricochet);
        bullet->FireToward(Axis::FORWARD, true);
        m_Game.Wait(1.5);
        EXPECT_GT(Lost(*first), 0);
        EXPECT_EQ(Lost(*aside) > 0, isSecondHit);
        if (isSecondHit) EXPECT_NEAR(Lost(*aside) / Lost(*first), 0.5, 0.1);
        // The third enemy stands about 7.2 from the first and the one aside about 4.1. It must
        // stay whole in both rows, which shows that the jump goes to the nearer one and isn't
        // repeated.
        EXPECT_EQ(Lost(*third), 0);
    }
}

TEST_F(Bullets, ASplashHurtsTheEnemiesNearTheHitAndNoneFarther) {
    // Only the target at the origin is in the shot's path. The others stand 1.5 and 3 to its side,
    // which puts the edge of the splash between those two distances.
    const auto hit = Target({0, 0, 0});
    const auto near = Target({1.5f, 0, 0});
    const auto far = Target({3, 0, 0});
    m_Game.Wait(0.5);
    const auto bullet = HeroShot("Bullet_Rilfe", {0, 0, -4}, 40);
    bullet->SetExplosive(25);
    bullet->FireToward(Axis::FORWARD, true);
    m_Game.Wait(1);
    EXPECT_GT(Lost(*hit), 0);
    // SetExplosive(25) should pass on a quarter of the direct hit: 10 for a hit of 40.
    EXPECT_NEAR(Lost(*near) / Lost(*hit), 0.25, 0.08);
    EXPECT_EQ(Lost(*far), 0);
}

TEST_F(Bullets, TheSniperPassesEveryEnemyAndTheShardEndsAtTheFirstUnlessItPierces) {
    struct Case {
        const char* name;
        float piercing;
        int hits;
        double secondShare;
    };
    // The sniper hits all four with or without the stat, which only lowers the second hit from a
    // full share to half. The share of 0 in the shard's single-hit row is a filler: it is compared
    // only when more than one hit is expected.
    for (const auto& [name, piercing, hits, secondShare] : {Case{"Bullet_Sniper", 0, 4, 1},
                                                            {"Bullet_Sniper", 50, 4, 0.5},
                                                            {"Bullet_DroneShard", 0, 1, 0},
                                                            {"Bullet_DroneShard", 50, 4, 0.5}}) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(piercing));
        Begin();
        std::vector<Ref<Enemy>> row;
        for (int i = 0; i < 4; ++i) row.push_back(Target({0, 0, -2.f + 2 * i}));
        m_Game.Wait(0.5);
        const auto bullet = HeroShot(name, {0, 0, -5}, 40);
        bullet->AddStatConfig(StatType::PIERCING, piercing);
        bullet->FireToward(Axis::FORWARD, true);
        m_Game.Wait(1.5);
        int hurt = 0;
        for (const auto& enemy : row) hurt += Lost(*enemy) > 0 ? 1 : 0;
        EXPECT_EQ(hurt, hits);
        if (hits > 1) EXPECT_NEAR(Lost(*row[1]) / Lost(*row[0]), secondShare, 0.1);
        // The loss comes once and doesn't build up: the fourth hit equals the second. The rifle's
        // shot differs, as it halves again with each pierce.
        if (hits > 2) EXPECT_NEAR(Lost(*row[3]) / Lost(*row[1]), 1, 0.1);
    }
}

TEST_F(Bullets, AChainReachesEachEnemyOfAGroupOnceAndHandsOnlyItsBuffs) {
    std::vector<Ref<Enemy>> group;
    // Neighbours stand about 1.26 apart, while the last is 3.6 from the first, so the chain has to
    // pass from one to the next.
    for (const Vec3& at : {Vec3{0, 0, 0}, Vec3{1.2f, 0, 0.4f}, Vec3{2.4f, 0, 0}, Vec3{3.6f, 0, 0.4f}})
        group.push_back(Target(at));
    m_Game.Wait(0.5);
    const auto link = Bullet::Spawn("Bullet_DroneChain", {-0.5f, SHOT_HEIGHT, 0}).As<BulletDroneChain>();
    link->InitBullet(40, IngameType::ENEMY);
    // With no speed the link stays half a unit from the first target, so flight can't explain how
    // the others are reached.
    link->InitSpeed(0, 0, 0, 0);
    link->m_LightChainID = 77;
    link->FireToward(Axis::FORWARD, true);
    const int bolts = CountBullets("Lightning");
    m_Game.Wait(0.5);
    EXPECT_GE(CountBullets("Lightning"), bolts);
    m_Game.Wait(3);
    for (const auto& enemy : group) {
        EXPECT_TRUE(enemy->IsChainWithId(77));
        // The link was given 40 damage, yet it may only leave its mark, the ID 77, on each target.
        EXPECT_EQ(Lost(*enemy), 0);
    }
    EXPECT_EQ(CountBullets("Bullet_DroneChain"), 0);
}

TEST_F(Bullets, AMissileLeavesABlastThatHitsAgainEachTimeItIsTakenFromItsPool) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto enemy = Target({0, 0, 0});
        m_Game.Wait(0.5);
        const auto missile = HeroShot("Bullet_Drone2", {0, 0, -4}, 40);
        missile->FireToward(Axis::FORWARD, true);
        // A spent missile may be gone altogether or just switched off for reuse, so either counts
        // as its end.
        m_Game.WaitUntil([&] { return !missile || !missile->Self().IsActive(); }, "the missile's end", 2);
        EXPECT_EQ(CountBullets("Bullet_EarthBlast"), 1);
        m_Game.Wait(1);
        EXPECT_GT(Lost(*enemy), 0);
        m_Game.Wait(5);
        // The count must fall back to zero here, or the count of one in the second round wouldn't
        // prove a new blast.
        EXPECT_EQ(CountBullets("Bullet_EarthBlast"), 0);
        // Moves the used target out of the way, since the next round puts a fresh one on the same
        // spot without a new match.
        enemy->Self().SetPosition({0, 0, 30});
    }
}

TEST_F(Bullets, ABeamHitsInEveryFrameItTouchesAndStandsStillInAPause) {
    const auto enemy = Target({0, 0, 0});
    m_Game.Wait(0.5);
    const Ref<Node> node = Template::FromJson("BulletTestBeam", Json::Parse(R"({
        "SPRaycast": { "m_StartPos": "From", "m_EndPos": "To", "m_LayerMask": ["Enemy"] },
        "children": { "From": { "position": [0, 0.5, -3] }, "To": { "position": [0, 0.5, 3] } }
    })"))
                               .Instantiate();
    const auto beam = node->GetComponent<SPRaycast>();
    beam->m_Damage = 1;
    beam->Shoot();
    m_Game.Step(30);
    const double thirty = Lost(*enemy);
    // At 1 damage a hit, thirty steps should cost about 30. The bounds leave room for a few hits
    // missed at the start or taken twice.
    EXPECT_GE(thirty, 25);
    EXPECT_LE(thirty, 40);

    // The time scale is shared by the whole program, so it goes back to 1 straight after the
    // paused steps.
    Time::SetScale(0);
    m_Game.Step(30);
    Time::SetScale(1);
    EXPECT_EQ(Lost(*enemy), thirty);

    beam->StopShot();
    m_Game.Step(10);
    EXPECT_EQ(Lost(*enemy), thirty);
}

TEST_F(Bullets, ACurvingShotTurnsByFramesAndHoldsItsCourseInAPause) {
    const auto bullet = HeroShot("Bullet_Rilfe", {8, 0, -9}, 1);
    // Replaces the speed of 12 that HeroShot set, so the shot barely travels while its turning is
    // measured.
    bullet->InitSpeed(1, 1, 1, 0);
    bullet->FireToward({0, 0, 1}, true);
    bullet->SetTurnAngle(30);
    m_Game.Step();
    const float yaw = bullet->Self().Yaw();
    EXPECT_NEAR(DeltaAngle(0, yaw), 30, 0.01) << "one turn a frame, not a second";

    Time::SetScale(0);
    m_Game.Step(10);
    Time::SetScale(1);
    // The ten paused steps must add nothing. The course stays at 30 degrees, and the next running
    // step brings it to 60.
    EXPECT_NEAR(DeltaAngle(yaw, bullet->Self().Yaw()), 0, 0.01);
    m_Game.Step();
    EXPECT_NEAR(DeltaAngle(yaw, bullet->Self().Yaw()), 30, 0.01);
}

TEST_F(Bullets, EnemyShellsHoverBurstAndThrowRingsAsTheirKindsSay) {
    // The hero stands along +X from the dart, which is launched along +Z. Moving in x while z
    // stays near 0 therefore shows that the dart has turned to the hero.
    Hero()->Self().SetPosition({6, 0, 0});
    m_Game.Wait(0.5);

    // A dart waits, then flies level at where the hero stands.
    const auto dart = Bullet::Spawn("BulletEnemy_Dart", {0, SHOT_HEIGHT, 0}).As<Bullet13>();
    dart->InitBullet(1, IngameType::PLAYER);
    dart->InitSpeed(6, 6, 6, 0);
    dart->FireToward(Axis::FORWARD, true);
    dart->SetIdleTime(1.2f);
    m_Game.Wait(1.1);
    EXPECT_LT(Distance(dart->Position(), Vec3(0, SHOT_HEIGHT, 0)), 0.01);
    m_Game.Wait(0.3);
    // By now 1.4 seconds have passed, 0.2 of them after the idle time of 1.2. At speed 6 that is
    // about 1.2 units, well past the limit.
    EXPECT_GT(dart->Position().x, 0.3);
    EXPECT_NEAR(dart->Position().z, 0, 0.05);

    // A ring thrower throws its ring each second.
    const auto ring = Bullet::Spawn("BulletEnemy_Ring", {-6, SHOT_HEIGHT, -6}).As<BulletCircleExplode>();
    ring->InitBullet(10, IngameType::PLAYER);
    ring->InitSpeed(0.5f, 0.5f, 0.5f, 0);
    ring->FireToward(Axis::FORWARD, true);
    const int before = CountBullets(ring->m_BulletExplodeName);
    // Long enough for the first throw at one second and too short for a second one, so the
    // difference is exactly one ring.
    m_Game.Wait(1.05);
    EXPECT_EQ(CountBullets(ring->m_BulletExplodeName) - before, ring->m_ExplodeAmount);

    // A bursting shell that lands throws three smaller ones.
    const auto shell = Bullet::Spawn("BulletEnemy_Burst", {-6, 2, 6}).As<Bullet16>();
    shell->InitBullet(10, IngameType::PLAYER);
    shell->InitSpeed(1.5f, 1.5f, 1.5f, 0);
    shell->FireCannonSetup({-6, 0, 8}, 45, false);
    m_Game.WaitUntil([&] { return !shell->Self().IsActive(); }, "the shell's landing", 5);
    EXPECT_EQ(CountBullets("BulletEnemy_13"), 3);
}

TEST_F(Bullets, ABombHurtsOnlyInTheSecondBeforeItGoes) {
    const auto bomb = Bullet::Spawn("BulletEnemy_Bomb", {0, 1, 0}).As<BulletBomb>();
    Hero()->Self().SetPosition({0, 0, 0});
    m_Game.WaitUntil([&] { return bomb->IsGrounded; }, "the bomb's landing", 3);
    const double landedAt = Time::Now();
    // Shield points are added to health, so a blast that the shield takes still shows as a loss.
    const auto health = [] { return (Hero()->GetHP() + Hero()->m_ShieldPoint).ToDouble(); };
    const double full = health();
    // The fuse is timed from the landing, not the spawn. The hero stands on the spot throughout
    // and must be whole after 1.9 seconds and hurt by 2.3.
    m_Game.WaitUntil([&] { return Time::Now() - landedAt > 1.9; }, "its fuse");
    EXPECT_EQ(health(), full);
    m_Game.WaitUntil([&] { return Time::Now() - landedAt > 2.3; }, "its blast");
    EXPECT_LT(health(), full);
}

}  // namespace
}  // namespace qv
