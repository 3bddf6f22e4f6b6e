/*
 * Tests three bosses, their warning lanes and their weapons in an open arena. `BossFight` places a
 * boss, sets its health and keeps both sides from harm, so that a test can watch the order in
 * which the boss picks its behaviours. Health decides which cycle runs, which is why most fights
 * start from a given percentage. Other tests kill a boss and place it again to check that nothing
 * of the last life remains, or call a weapon directly and count its effects. Time passes just as
 * the match is stepped, so the waits are in game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/bosses/Boss1.h"
#include "combat/enemies/bosses/Boss2.h"
#include "combat/enemies/bosses/Boss3.h"
#include "combat/enemies/bosses/Boss3Patterns.h"
#include "combat/enemies/bosses/BossLaser.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/heroes/Character.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"
#include "match/entities/IngameEntityManager.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

constexpr Vec3 BOSS_PLACE{0, 0, 3};

/// A boss in the open arena, facing a hero, neither of which takes damage, so that a cycle runs to its end.
template <class Kind>
struct BossFight {
    explicit BossFight(const std::string& name, float healthPercent = 100) : game(ArenaOptions{}) {
        boss = game.Place(name, BOSS_PLACE).As<Kind>();
        SetHealth(healthPercent);
        Shield();
        // Neither side wears the other down while a cycle is watched.
        game.m_BeforeFrame = [this] {
            // One second of immunity, renewed before each frame, does not run out while the boss
            // lives. A dead boss is left alone, and the hero's single long immunity needs no
            // renewal.
            if (boss && !boss->IsDead()) boss->SetImmunityTime(1);
        };
    }

    // Writes the health directly, so it works on a boss that takes no damage: 45 percent of 2000
    // is 900.
    void SetHealth(float percent) { boss->m_HP = boss->m_MaxHP * percent / 100; }
    void Shield() const { ArenaMatch::Hero()->SetImmunityTime(1e6f); }

    /// The states of the next `count` behaviours that the boss picks. A pick shows as a rise of Subject Zero's timer,
    /// and as a step of the others' queue index.
    std::vector<std::string> NextPicks(int count) {
        std::vector<std::string> seen;
        // From 0, a behaviour whose timer is already running counts as the first pick.
        float lastTimer = 0;
        // The others start from the present index, so the behaviour under way does not count for
        // them, just the next step.
        int lastIndex = IndexOf(*boss);
        game.WaitUntil(
            [&] {
                bool isPick = false;
                // Decided at compile time, for each kind of boss is read through members of its
                // own.
                if constexpr (std::is_same_v<Kind, Boss1>) {
                    isPick = boss->m_BehaviorTimer > lastTimer;
                    lastTimer = boss->m_BehaviorTimer;
                } else {
                    isPick = IndexOf(*boss) != lastIndex;
                    lastIndex = IndexOf(*boss);
                }
                // Read in the frame in which the pick shows, before the boss can move on to
                // another state.
                if (isPick) seen.emplace_back(NameOfEnemyState(boss->m_StateMachine.CurrentState()));
                return std::ssize(seen) >= count;
            },
            "the boss's cycle", 90);
        return seen;
    }

    // This boss is followed by its timer; the overload is there so that `NextPicks` compiles for
    // it too.
    static int IndexOf(const Boss1&) { return 0; }
    static int IndexOf(const Boss2& boss) { return boss.m_CurrentBehaviorIndex; }
    static int IndexOf(const Boss3& boss) { return boss.m_CurrentBehaviorIndex; }

    ArenaMatch game;
    Ref<Kind> boss;
};

IngameEntityManager::Entities Bullets() {
    return IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::BULLET);
}

// SPREAD and VOLLEY are the same state under two names, so that each boss's expected order reads
// as its own skills.
const std::string SPREAD = "EnemyAttackState", CHARGE = "BossAttackChargeState", SLAM = "BossAttackJumpSlamState";
const std::string MOVE = "EnemyMoveRandomState", VOLLEY = "EnemyAttackState", DASH = "EnemyChaseState",
                  JUMP = "EnemyJumpState", CONTROL = "EnemyControlState";

}  // namespace

TEST(Bosses, StageFollowsTheHealthThresholds) {
    BossFight<Boss1> fight("Boss1");
    struct Case {
        float percent;
        int byHealth, stage;
        float leftOfStage;
    };
    for (const auto [percent, byHealth, stage, leftOfStage] :
         {Case{100, 1, 1, 100}, {50, 2, 2, 100}, {35, 2, 2, 50}, {20, 3, 3, 100}, {0, 4, 3, 0}}) {
        // Stage 2 runs from 50 percent down to 20, where stage 3 begins. At 35 percent, (35 - 20)
        // / (50 - 20) leaves half of it. At 0 the stage by health is 4, while the current stage
        // stays at 3.
        fight.SetHealth(percent);
        EXPECT_EQ(fight.boss->GetBossStageByHeath(), byHealth) << percent;
        EXPECT_NEAR(fight.boss->GetBossHPCurentStagePercent(), leftOfStage, 0.01) << percent;
        EXPECT_EQ(fight.boss->GetCurrentBossStage(), stage) << percent;
        EXPECT_NEAR(fight.boss->GetBossCurrentHpPercentage(), percent, 0.01);
    }
}

TEST(Bosses, SubjectZeroCyclesItsSkillsByStage) {
    struct Case {
        float percent;
        std::vector<std::string> cycle;
    };
    for (const auto& [percent, cycle] :
         {Case{100, {SPREAD, SPREAD, SPREAD, CHARGE, SPREAD}}, Case{40, {SLAM, SPREAD, SPREAD, CHARGE, CHARGE, SLAM}},
          Case{15, {SPREAD, SLAM, SLAM, SLAM, CHARGE, CHARGE, CHARGE, CHARGE, SPREAD}}}) {
        // A new boss for each percentage, so that its cycle starts at the beginning. The three
        // values lie within stages 1, 2 and 3, and the last entry of each list is the cycle
        // starting over.
        BossFight<Boss1> fight("Boss1", percent);
        // A walk into reach may come between; the skills are what count.
        EXPECT_EQ(fight.NextPicks(std::ssize(cycle)), cycle) << percent;
    }
}

TEST(Bosses, SubjectZeroChargesTenUnitsAndKeepsItsIndexInTheStage) {
    BossFight<Boss1> fight("Boss1");
    const auto boss = fight.boss;
    // At full health the fourth pick is the charge, after three spreads.
    fight.NextPicks(4);
    ASSERT_TRUE(boss->m_StateMachine.isInState(BossAttackChargeState::Instance()));
    const Vec3 start = boss->Position();
    fight.game.Wait(1.5);
    // Height is left out, so this is the distance along the floor.
    EXPECT_NEAR(Distance(WithY(start, 0), WithY(boss->Position(), 0)), 10, 0.01);

    // Stage 2 has three skills and stage 1 two: a return to full health starts the shorter order over.
    boss->m_CurrentSubState = 2;
    fight.SetHealth(100);
    fight.game.Step();
    EXPECT_LT(boss->m_CurrentSubState, 2);
}

TEST(Bosses, SubjectZeroThatDiedWalkingFightsInItsNextLife) {
    BossFight<Boss1> fight("Boss1");
    const auto boss = fight.boss;
    // Forces a death in mid-walk, with the flag and the state that could be carried into the next
    // life.
    boss->IsMoving = true;
    boss->m_StateMachine.ChangeState(EnemyChaseState::Instance());
    boss->Kill();
    fight.game.WaitUntil([&] { return boss->IsDeactive(); }, "the corpse's return to its pool", 10);

    const auto again = fight.game.Place("Boss1", BOSS_PLACE).As<Boss1>();
    // It must be the very same object out of the pool; on a newly made boss the checks below would
    // prove nothing.
    ASSERT_EQ(again, boss);
    fight.Shield();
    EXPECT_FALSE(again->IsMoving);
    // The wait is the check: a boss still stuck in its old walk would not pick anything.
    fight.NextPicks(1);
}

TEST(Bosses, DuneTyrantRunsItsQueueAndTurnsAngryBelowHalf) {
    {
        BossFight<Boss2> fight("Boss2");
        EXPECT_EQ(fight.NextPicks(8), (std::vector{MOVE, VOLLEY, MOVE, VOLLEY, DASH, MOVE, JUMP, MOVE}));
        // Above half its health it has the scale of 1.5 to the end of the eight picks.
        EXPECT_NEAR(fight.boss->Self().LocalScale().x, 1.5, 1e-4);
    }
    // 45 percent is below half, so the other queue is expected from the first pick on.
    BossFight<Boss2> fight("Boss2", 45);
    EXPECT_EQ(fight.NextPicks(8), (std::vector{DASH, JUMP, DASH, JUMP, MOVE, VOLLEY, VOLLEY, DASH}));
}

TEST(Bosses, DuneTyrantDashStopsAtTheEdgeOfTheFloor) {
    BossFight<Boss2> fight("Boss2");
    const auto boss = fight.boss;
    struct Case {
        Vec3 boss, hero;
        Vec3 end;
    };
    // The walkable floor ends a little short of x 10.6; the dash is 14 long in the open.
    for (const auto& [from, hero, end] :
         {Case{{-7, 0, 0}, {-3, 0, 0}, {7, 0, 0}}, Case{{4.6f, 0, 0}, {6, 0, 0}, {10.3f, 0, 0}}}) {
        boss->Self().SetPosition(from);
        ArenaMatch::Hero()->Self().SetPosition(hero);
        // The range is the dash's length. From x -7 towards the hero it ends at -7 + 14 = 7. From
        // 4.6 it would reach 18.6, past the floor, so it has to end near 10.3.
        boss->m_AttackRange = 14;
        const Vec3 target = boss->GetTargetForDash();
        EXPECT_NEAR(target.x, end.x, 0.4) << from.x;
        EXPECT_NEAR(target.z, end.z, 0.3) << from.x;
    }
    // Standing on its spot, the hero is aimed past.
    ArenaMatch::Hero()->Self().SetPosition(boss->Position());
    // With both on one spot there is no direction from boss to hero, and the dash must still get a
    // target away from the boss.
    EXPECT_GT(Distance(boss->GetTargetForDash(), boss->Position()), 1);
}

// A charge stops at the wall, so its lane must not run on beyond it into the land outside.
TEST(Bosses, ALaneOnTheFloorEndsAtTheWall) {
    ArenaMatch game(ArenaOptions{});
    struct Case {
        Vec3 to;
        float length;
    };
    // The arena's walls stand a little beyond 10.6 each way.
    for (const auto& [to, length] : {Case{{0, 0, 6}, 6}, Case{{0, 0, 30}, 11}, Case{{-30, 0, 0}, 11}}) {
        const auto lane = BossWarning::ShowLane(Vec3(0), to, 1.6f, 1);
        ASSERT_TRUE(lane);
        // The lane's z scale is its length. A target 6 away lies inside the walls and keeps its 6;
        // one 30 away is cut to about 11, along either axis.
        EXPECT_NEAR(lane->Self().LocalScale().z, length, 0.6f) << to.x << ", " << to.z;
        // Put away before the next case shows its own lane.
        lane->Hide();
    }
}

TEST(Bosses, DuneTyrantFromThePoolFightsAgainAndItsCorpseLandsQuietly) {
    BossFight<Boss2> fight("Boss2");
    const auto boss = fight.boss;
    // The seventh pick of the healthy queue is the jump.
    fight.NextPicks(7);
    ASSERT_TRUE(boss->m_StateMachine.isInState(EnemyJumpState::Instance()));
    // Waits until the leap is under way, so that the boss dies in the middle of it.
    fight.game.WaitUntil([&] { return boss->m_Attacked; }, "the leap", 5);
    const int bullets = static_cast<int>(Bullets().size());
    boss->Kill();
    fight.game.Wait(2);
    EXPECT_FALSE(boss->m_Collider->IsEnabled());
    // Bullets already in flight may vanish in these two seconds, hence no more than before rather
    // than the same number; a landing that fired would add some.
    EXPECT_LE(static_cast<int>(Bullets().size()), bullets);

    fight.game.WaitUntil([&] { return boss->IsDeactive(); }, "the corpse's return to its pool", 10);
    const auto again = fight.game.Place("Boss2", BOSS_PLACE).As<Boss2>();
    // The same object again, so the pick below is made by a boss that died in its leap.
    ASSERT_EQ(again, boss);
    fight.Shield();
    fight.NextPicks(1);
}

TEST(Bosses, PyrrhaxFiresThriceThenBitesAndWalksHome) {
    BossFight<Boss3> fight("Boss3");
    const auto boss = fight.boss;
    // This boss is held to its own home rather than to `BOSS_PLACE`, since its walk back is
    // measured from there.
    EXPECT_EQ(boss->Position(), Boss3::HOME);
    EXPECT_EQ(fight.NextPicks(4), (std::vector{VOLLEY, VOLLEY, VOLLEY, DASH}));
    // After three shots and the bite, the ground weapon's index is back at its start.
    EXPECT_EQ(boss->m_FireID1, 0);
    // The control state marks the end of the walk, so the place and the flag are checked after it.
    fight.game.WaitUntil([&] { return boss->m_StateMachine.isInState(EnemyControlState::Instance()); }, "the walk home",
                         20);
    EXPECT_LT(Distance(boss->Position(), Boss3::HOME), 0.001);
    EXPECT_FALSE(boss->m_IsMoveBackward);
}

TEST(Bosses, PyrrhaxTakesToTheAirAndCyclesItsFire) {
    BossFight<Boss3> fight("Boss3", 90);
    const auto boss = fight.boss;
    std::vector<int> weapons;
    for (int i = 0; i < 4; ++i) {
        // One pick at a time, so that the weapon can be read while its attack is the current one.
        fight.NextPicks(1);
        weapons.push_back(boss->m_FireID2);
        EXPECT_TRUE(boss->m_IsFly);
        EXPECT_FALSE(boss->m_IsGround);
    }
    // Each attack starts with the weapon that the last one left for it: breath, shot, balls, breath.
    EXPECT_EQ(weapons, (std::vector{4, 5, 6, 4}));
}

TEST(Bosses, BreathHurtsOnceInTwoTenthsOfASecond) {
    BossFight<Boss3> fight("Boss3");
    const auto breath = fight.boss->WeaponAt(4).m_SPShoot.As<Boss3Sp5>();
    ASSERT_TRUE(breath);
    const auto hero = ArenaMatch::Hero();
    hero->SetImmunityTime(0);
    Node& hitBox = *hero->GetNode()->FindChild("HitBox");
    int hits = 0;
    BigNumber last = hero->m_HP;
    for (int frame = 0; frame < 30; ++frame) {  // half a second
        // Cleared before each touch, so that the breath's own pause is what limits the hits, not
        // an immunity of the hero's.
        hero->SetImmunityTime(0);
        breath->OnParticleCollision(hitBox);
        if (hero->m_HP < last) ++hits;
        last = hero->m_HP;
        fight.game.Step();
    }
    // The breath touches the hero in each of 30 frames, yet hurts at about 0, 0.2 and 0.4 seconds.
    EXPECT_EQ(hits, 3);
    breath->OnParticleCollision(hitBox);
    // Half a second in, the pause after the hit at 0.4 is still running, and stopping must clear
    // the flag regardless.
    breath->StopShot();
    EXPECT_FALSE(breath->m_IsTakeDamage);
}

TEST(Bosses, FireRainFallsOneByOne) {
    BossFight<Boss3> fight("Boss3");
    auto& rain = *fight.boss->WeaponAt(6).m_SPShoot.As<Boss3Sp7>();
    rain.m_BulletAmount = 6;
    rain.m_FireRate = 0.3f;
    int placed = 0, done = 0;
    rain.SetBulletAppearCallback({fight.boss, [&] { ++placed; }});
    rain.SetShotDoneCallback({fight.boss, [&] { ++done; }});
    rain.Shoot();
    // The first bullet comes within the call to `Shoot`, without a wait.
    EXPECT_EQ(placed, 1);
    fight.game.Wait(1.55);
    // The other five follow 0.3 seconds apart, so the sixth is due at 5 * 0.3 = 1.5.
    EXPECT_EQ(placed, 6);
    // The last bullet's appearance is not yet the end of the shot; that is reported within the 0.3
    // seconds that follow.
    EXPECT_EQ(done, 0);
    fight.game.Wait(0.3);
    EXPECT_EQ(done, 1);
}

TEST(Bosses, LaserStopsAtTheFirstObstacleAndHoldsStillWhenPaused) {
    ArenaMatch game(ArenaOptions{});
    const auto hero = ArenaMatch::Hero();
    // Without a shield, damage shows in the hero's health.
    hero->SetShieldPer(0);
    const auto node = Node::Create("Laser", nullptr);
    // Added before the laser, so that the node has its line by the time the laser is created.
    node->AddComponent<LineRenderer>();
    const auto laser = node->AddComponent<BossLaser>();
    laser->MaxLength = 20;
    // The player's layer is in the mask, so the hero himself counts as an obstacle that ends the
    // beam.
    laser->mask = LayerMask::Of({"Default", "Wall", "Player"});
    laser->SetWidth(0.4f);

    // Aimed at the hero from 4 units off.
    node->SetPosition(hero->Position() + Vec3(0, 1, 4));
    node->SetForward({0, 0, -1});
    laser->PreFireEffect();
    game.Step();
    EXPECT_EQ(hero->m_HP, hero->m_MaxHP);  // shown, but not yet fired
    const auto line = laser->LineLaser;
    // The beam must end at the hero, 3.64 units away, and not run on to its greatest length of 20.
    EXPECT_NEAR(Distance(line->GetPosition(0), line->GetPosition(1)), 4 - 0.36f, 0.05);

    laser->Fire(50);
    game.Step();
    EXPECT_LT(hero->m_HP, hero->m_MaxHP);

    const BigNumber hurt = hero->m_HP;
    // Cleared, so that the pause alone can account for the health not falling.
    hero->SetImmunityTime(0);
    Time::SetScale(0);
    // Frames still run at a time scale of 0, with the laser still firing, but they must do no
    // damage.
    game.Step(5);
    Time::SetScale(1);
    EXPECT_EQ(hero->m_HP, hurt);

    // Stopping has to end both the damage and the picture.
    laser->StopFireEffect();
    EXPECT_FALSE(laser->IsFire);
    EXPECT_FALSE(line->IsEnabled());
}

}  // namespace qv
