/*
 * Puts one mini-boss at a time into an arena and checks the order of its strikes, its death, its
 * summoning and the bullets of its shoot patterns. MiniBossFight hooks into the patterns to record
 * which weapon fires, and refills both sides' health before each frame so that a fight can last as
 * long as a test needs. Tests about damage or death switch the boss's refill off first, or replace
 * the frame hook. Others skip the fight and call a pattern or a summoning check directly, then let
 * the arena run on until the result shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/bosses/BossLaser.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/enemies/minibosses/GunMiniBosses.h"
#include "combat/enemies/minibosses/MiniBoss2.h"
#include "combat/enemies/minibosses/SummonerMiniBosses.h"
#include "combat/enemies/patterns/MiniBossPatterns.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/bullets/GroundBullets.h"
#include "combat/heroes/patterns/ShootPattern.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/shell/hud/InGameHealthBarManager.h"

namespace qv {
namespace {

// Straight ahead of the origin, at the same spot for every mini-boss here.
constexpr Vec3 BOSS_PLACE{0, 0, 3};

/// An arena in which neither side can die unless a test says so, and which notes each shot of the mini-boss's weapons.
class MiniBossFight {
public:
    // The callbacks and the frame hook capture this, so a fight must stay where it was built and
    // not be copied or moved.
    explicit MiniBossFight(const std::string& miniBoss) : m_Game(ArenaOptions{}) {
        m_Boss = m_Game.Place(miniBoss, BOSS_PLACE);
        for (int weapon = 0; weapon < std::ssize(m_Boss->m_EnemyAttackBehaviors); ++weapon) {
            const auto& pattern = m_Boss->WeaponAt(weapon).m_SPShoot;
            // A weapon may come without a shoot pattern; such a weapon never appears in m_Shots.
            // The others note their index when a shot starts, so a shot of many bullets counts as
            // one.
            if (pattern) pattern->onStartShootCallback.Add(pattern, [this, weapon] { m_Shots.push_back(weapon); });
        }
        m_Game.m_BeforeFrame = [this] {
            if (const auto hero = ArenaMatch::Hero()) hero->m_HP = hero->m_MaxHP;
            // A dead boss is left alone, since refilling it would give a corpse its health back.
            if (m_KeepsBossAlive && m_Boss && !m_Boss->IsDead()) m_Boss->m_HP = m_Boss->m_MaxHP;
        };
    }

    /// The weapons fired, in order, leaving out those given.
    std::vector<int> Shots(const std::set<int>& ignored = {}) const {
        std::vector<int> shots;
        for (int weapon : m_Shots) {
            if (!ignored.contains(weapon)) shots.push_back(weapon);
        }
        return shots;
    }

    ArenaMatch m_Game;
    Ref<Enemy> m_Boss;
    std::vector<int> m_Shots;
    // Clear this before testing damage to the boss, or the next frame undoes it.
    bool m_KeepsBossAlive = true;
};

// What one mini-boss is expected to do. The length of strikes also sets how many shots the test
// waits for.
struct Rotation {
    const char* miniBoss;
    /// Each strike in turn may fire one of these weapons.
    std::vector<std::set<int>> strikes;
    /// Weapons that fire on their own, beside the rotation.
    std::set<int> guns;
    /// A dash that ends where the hero stands leaves no way on for the next one.
    bool isHeroMoving = false;
};

// A list can run past the end of its cycle to show that it starts over: MiniBoss1 fires 0, 1, 2
// and then 0 again. A set of two, such as {1, 2} for MiniBoss3, accepts either weapon for that
// strike.
TEST(MiniBosses, StrikeWithTheirWeaponsInTheirOwnOrder) {
    const std::vector<Rotation> rotations = {
        {"MiniBoss1", {{0}, {1}, {2}, {0}}, {}},
        {"MiniBoss3", {{0}, {1, 2}, {3}, {0}}, {}},
        {"MiniBoss5", {{0}, {1}, {2}, {3}, {0}}, {}},
        {"MiniBoss7", {{0}, {1}, {2}, {0}}, {}},
        {"MiniBoss13", {{0}, {2}, {3}, {1}, {2}, {3}, {0}}, {}},
        {"MiniBoss8", {{0}, {1}, {0}, {1}}, {2, 3}},
        {"MiniBoss20", {{2}, {3}, {4}, {2}}, {0, 1}},
        {"MiniBoss14", {{0}, {1}, {2, 3}, {0}}, {}},
        {"MiniBoss15", {{0}, {1}, {2}, {0}}, {}},
        {"MiniBoss16", {{0}, {1}, {2}, {0}}, {}},
        {"MiniBoss18", {{0}, {1}, {2}, {0}}, {}},
        {"MiniBoss19", {{0}, {1}, {2}, {3, 4}, {0}}, {}},
        {"MiniBoss17", {{1}, {1}, {1}, {0}, {1}, {1}, {0}}, {}, true},
        {"MiniBoss21", {{0}, {1}, {1}, {2}, {3}, {0}}, {}},
        {"MiniBoss9", {{1}, {1}}, {}},
        {"MiniBoss6", {{0}, {0}}, {}},
        {"MiniBoss4", {{0}, {0}, {0}}, {}},
        {"MiniBoss2", {{0}, {0}}, {}},
    };
    for (const Rotation& rotation : rotations) {
        SCOPED_TRACE(rotation.miniBoss);
        MiniBossFight fight(rotation.miniBoss);
        fight.m_Game.SetBot(rotation.isHeroMoving);
        const size_t wanted = rotation.strikes.size();
        // Guns that fire on their own are left out of the count, or they would fill the list
        // before the rotation had gone round. The limit is 90 seconds.
        const bool isDone = fight.m_Game.RunUntil([&] { return fight.Shots(rotation.guns).size() >= wanted; }, 90);
        const std::vector<int> shots = fight.Shots(rotation.guns);
        // This must stop the test and not just note a failure, because the loop below reads
        // shots[i] up to wanted.
        ASSERT_TRUE(isDone) << "it fired only " << testing::PrintToString(shots);
        for (size_t i = 0; i < wanted; ++i) {
            EXPECT_TRUE(rotation.strikes[i].contains(shots[i]))
                << "strike " << i << ": " << testing::PrintToString(shots);
        }
        // The order check passed over these weapons, so here each must have fired at least once in
        // the meantime.
        for (int gun : rotation.guns) EXPECT_TRUE(std::ranges::find(fight.m_Shots, gun) != fight.m_Shots.end()) << gun;
    }
}

TEST(MiniBosses, FightUntilKilledAndThenLieStill) {
    for (const char* miniBoss : {"MiniBoss10", "MiniBoss11", "MiniBoss12", "MiniBoss20", "MiniBoss21", "MiniBoss9"}) {
        SCOPED_TRACE(miniBoss);
        MiniBossFight fight(miniBoss);
        // Long enough for the fight to be under way, so that death may interrupt attacks and
        // summoning.
        fight.m_Game.Wait(12);
        fight.m_KeepsBossAlive = false;
        fight.m_Boss->Kill();
        // Counted after the kill, so shots fired up to that moment are allowed and later ones are
        // not.
        const size_t shotsAtDeath = fight.m_Shots.size();
        fight.m_Game.Wait(4);
        EXPECT_EQ(fight.m_Shots.size(), shotsAtDeath) << "a wreck fired";
        EXPECT_TRUE(fight.m_Boss->m_StateMachine.isInState(EnemyDeadState::Instance()));
        // What it summoned keeps the room shut until it dies too.
        for (const auto& enemy : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
            if (const auto minion = enemy->GetComponent<Enemy>(); minion && !minion->IsDead()) minion->Kill();
        }
        fight.m_Game.WaitUntilCleared(5);
    }
}

TEST(MiniBosses, TheMeleeKindsHurtTheHero) {
    for (const char* miniBoss : {"MiniBoss12", "MiniBoss10", "MiniBoss9"}) {
        SCOPED_TRACE(miniBoss);
        MiniBossFight fight(miniBoss);
        // An empty hook replaces the refill, so that a wound stays on the hero until the condition
        // sees it.
        fight.m_Game.m_BeforeFrame = [] {};
        const BigNumber full = ArenaMatch::Hero()->m_HP;
        EXPECT_TRUE(fight.m_Game.RunUntil([&] { return ArenaMatch::Hero()->m_HP < full; }, 60));
    }
}

TEST(MiniBosses, GloopsHalvesShareItsBar) {
    MiniBossFight fight("MiniBoss2");
    fight.m_KeepsBossAlive = false;
    const auto gloop = fight.m_Boss->GetComponent<MiniBoss2>();
    const auto bar = InGameHealthBarManager::Instance();
    const BigNumber whole = gloop->m_MaxHP;
    // The bar covers the whole boss and both halves from the start. Each half has 0.5 of the
    // whole's health, so the total is 1 + 0.5 + 0.5 = 2 wholes.
    EXPECT_EQ(bar->m_MaxBossHpCache, whole * 2);
    EXPECT_FLOAT_EQ(gloop->GetBossCurrentHpPercentage(), 100);

    // A killing blow counts in full, also what it had to spare.
    gloop->OnHit(whole * 0.9, {}, DamageType::NORMAL, DamageType2::BULLET);
    // Together the hits take 0.9 + 0.3 = 1.2 wholes out of 2, which leaves 0.8, or 40 %. If the
    // second hit counted just for the 0.1 still left, the bar would read 50 %.
    gloop->OnHit(whole * 0.3, {}, DamageType::NORMAL, DamageType2::BULLET);
    EXPECT_NEAR(gloop->GetBossCurrentHpPercentage(), 40, 0.01);

    std::vector<Ref<MiniBoss2>> halves;
    for (const auto& enemy : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
        const auto half = enemy->GetComponent<MiniBoss2>();
        // The first body is still among the entities and has the same component, so it has to be
        // left out by identity.
        if (half && half != gloop && !half->IsDead()) halves.push_back(half);
    }
    ASSERT_EQ(halves.size(), 2u);
    for (const auto& half : halves) {
        EXPECT_TRUE(half->IsSub1Boss);
        EXPECT_EQ(half->m_AttackId, 1);
        EXPECT_EQ(half->m_EnemyType, EnemyType::CREEP);
        EXPECT_EQ(half->m_MaxHP, whole * 0.5);
        // Both halves give the same figure, since they read the shared bar and not their own
        // health, which is still full.
        EXPECT_NEAR(half->GetBossCurrentHpPercentage(), 40, 0.01);
    }
    // The first body is shrunk to nothing, so the halves are all that can be seen of it.
    EXPECT_EQ(gloop->Self().LocalScale(), Vec3(0));

    // Halves split no further, and the bar stops at nothing.
    ArenaMatch::Match()->m_CurrentRoom->m_RequiredKillAmount += 2;
    // Each blow is worth two wholes while the bar has 0.8 left. The sum falls far below zero, yet
    // the percentage must read 0.
    for (const auto& half : halves) half->OnHit(whole * 2, {}, DamageType::NORMAL, DamageType2::BULLET);
    EXPECT_FLOAT_EQ(halves[0]->GetBossCurrentHpPercentage(), 0);
    fight.m_Game.WaitUntilCleared(8);
}

TEST(MiniBosses, GloopDiesWholeWhenItsHalvesCannotBeMade) {
    ArenaMatch game({.assets = FixturesFolder() / "gloop-without-halves"});
    const auto gloop = game.Place("MiniBoss2", BOSS_PLACE);
    // Capturing starts after the boss is placed, so messages from setting up the arena cannot
    // satisfy the check below.
    LogCapture errors(LogLevel::ERROR);
    // The blow would normally split it. Without the template for the halves it must still die and
    // log an error that names the template.
    gloop->OnHit(gloop->m_MaxHP * 2, {}, DamageType::NORMAL, DamageType2::BULLET);
    EXPECT_TRUE(gloop->IsDead());
    EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr(MiniBoss2::HALF_TEMPLATE)));
    // Nothing is left to kill, so the room clears.
    game.WaitUntilCleared(8);
}

// A call costs 2 % of the full health, but it takes at least 5 % to make one: 5 falls to 3, while
// 4.9 stays as it is, although it would cover the price.
TEST(MiniBosses, SummonersPayForEachCallWhileTheyCanAffordIt) {
    struct Case {
        float percent;
        float percentAfter;
    };
    for (auto [percent, percentAfter] : {Case{50, 48}, Case{5, 3}, Case{4.9f, 4.9f}}) {
        SCOPED_TRACE(percent);
        MiniBossFight fight("MiniBoss9");
        fight.m_KeepsBossAlive = false;
        const auto queen = fight.m_Boss->GetComponent<MiniBoss9>();
        queen->m_HP = queen->m_MaxHP * (percent / 100);
        // Called directly with no frame in between, so nothing else can change the health before
        // it is read.
        queen->CheckSpawnEnemy();
        EXPECT_NEAR(queen->GetCurrentHpPercentage(), percentAfter, 0.01);
    }
}

TEST(MiniBosses, OnlyALivingSummonerCalls) {
    MiniBossFight fight("MiniBoss11");
    const auto king = fight.m_Boss->GetComponent<MiniBoss11>();
    fight.m_Game.Wait(3);
    // The timer counts up towards its interval. After three seconds it is still short of it, so
    // the next call would fall due after the king's death.
    EXPECT_LT(king->m_TimeCooldown, king->m_TimeSpawnClone);
    fight.m_KeepsBossAlive = false;
    king->Kill();
    fight.m_Game.Wait(4.5);
    // Its interval passed without a call.
    EXPECT_GE(king->m_TimeCooldown, king->m_TimeSpawnClone);
}

// Its star of beams burns from the moment it appears, so the floor shows the six lanes through the wind-up.
TEST(MiniBosses, ThePharaohMarksItsBeamsLanesBeforeTheyBurn) {
    MiniBossFight fight("MiniBoss14");
    double markedFor = 0;
    const bool hasBurnt = fight.m_Game.RunUntil(
        [&] {
            if (!Node::FindAll<BulletMiniBoss14>().empty()) return true;
            // Adds up unbroken time only: a frame with fewer than six warnings sets it back to 0.
            // Marks that flicker, or that vanish well before the beams, would not pass.
            markedFor = Node::FindAll<BossWarning>().size() >= MiniBoss14Sp1::WAYS ? markedFor + Time::Delta() : 0;
            return false;
        },
        120);
    ASSERT_TRUE(hasBurnt);
    EXPECT_GT(markedFor, 0.4);
    // Checked in the very frame in which the beams were first found, before anything else moves
    // on.
    EXPECT_GE(Node::FindAll<BossWarning>().size(), size_t{MiniBoss14Sp1::WAYS}) << "the lanes last until the beams";
}

TEST(MiniBosses, StoppingTheTwinLaserPutsOutItsBeams) {
    MiniBossFight fight("MiniBoss21");
    // The twin laser is the fourth weapon. It is started by hand here, without waiting for its
    // turn in the rotation.
    const auto laser = fight.m_Boss->WeaponAt(3).m_SPShoot->GetComponent<MiniBoss21Sp4>();
    laser->Shoot();
    fight.m_Game.Wait(MiniBoss21Sp4::AIM_SECONDS / 2);
    EXPECT_FALSE(laser->Laser1->IsFire);
    // One and a half aiming times have now passed since Shoot, so both beams must burn, while at
    // half of one neither should.
    fight.m_Game.Wait(MiniBoss21Sp4::AIM_SECONDS);
    EXPECT_TRUE(laser->Laser1->IsFire && laser->Laser2->IsFire);
    laser->StopShot();
    // No frame runs after StopShot, so the beams must go out within the call itself.
    EXPECT_FALSE(laser->Laser1->IsFire || laser->Laser2->IsFire);
}

TEST(MiniBossPatterns, CountTheirBulletsAsTheirKindSays) {
    struct Case {
        const char* miniBoss;
        int weapon;
        int amount;
        /// Bullets out at once, and once the shot is done.
        int atOnce, inAll;
    };
    for (auto [miniBoss, weapon, amount, atOnce, inAll] : {
             Case{"MiniBoss21", 0, 7, 5, 7},    // fans of five: the second one short
             Case{"MiniBoss14", 3, 20, 6, 6},   // always a star of six
             Case{"MiniBoss7", 2, 5, 5, 5},     // darts from three edges, all at once
             Case{"MiniBoss21", 2, 12, 0, 36},  // three rings of twelve after a wind-up
         }) {
        SCOPED_TRACE(miniBoss);
        MiniBossFight fight(miniBoss);
        const auto pattern = fight.m_Boss->WeaponAt(weapon).m_SPShoot;
        int bullets = 0;
        bool isDone = false;
        // Added before Shoot, because some patterns release bullets within that call and these
        // would otherwise be missed.
        pattern->onBulletAppearCallback.Add(pattern, [&] { ++bullets; });
        pattern->onShotDoneCallback.Add(pattern, [&] { isDone = true; });
        // The amount is a request that each kind reads in its own way: 12 gives 3 x 12 = 36
        // bullets in rings, while the star makes 6 even when asked for 20.
        pattern->m_BulletAmount = amount;
        pattern->Shoot();
        // No time has passed yet, so this counts what Shoot released by itself: 5 of 7 for the
        // fans, none for the rings.
        EXPECT_EQ(bullets, atOnce);
        fight.m_Game.WaitUntil([&] { return isDone; }, "the end of the shot", 5);
        EXPECT_EQ(bullets, inAll);
    }
}

}  // namespace
}  // namespace qv
