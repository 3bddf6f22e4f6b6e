// The guarding, stand-and-attack, turret, healer and tank enemies, each fought in the open arena.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/AttackKinds.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/kinds/guarding/GuardingChasers.h"
#include "combat/enemies/kinds/healer/Enemy17.h"
#include "combat/enemies/kinds/standing/StandAndAttack.h"
#include "combat/enemies/kinds/tank/EnemyGoblinTank1.h"
#include "combat/enemies/kinds/turrets/Turrets.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/bullets/GroundBullets.h"
#include "match/entities/IngameEntityManager.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

// Also the baseline from which HeroLost works out the damage taken, so a test must not reset the
// hero's hit points.
constexpr int TOUGH_HERO = 1'000'000;

/// One arena for each test. The hero holds its fire and cannot be worn down, so that only the enemy acts.
class StandingEnemies : public testing::Test {
protected:
    // The arena is built in the initializer, because the hero can be looked up only once it
    // exists. Current and maximum points are raised together so that the hero starts at full
    // health.
    StandingEnemies() : m_Game(ArenaOptions{}) {
        const auto hero = ArenaMatch::Hero();
        hero->IsHoldingAttack = true;
        hero->m_HP = hero->m_MaxHP = TOUGH_HERO;
    }

    // Leaves the enemy's ranges and vulnerability as the placement made them. A wrong kind is
    // reported under the enemy's name, but the expectation does not stop the test.
    template <class Kind = Enemy>
    Ref<Kind> Put(const std::string& name, Vec3 position) {
        const auto enemy = m_Game.Place(name, position)->GetComponent<Kind>();
        EXPECT_TRUE(enemy) << name;
        return enemy;
    }
    static void HeroAt(Vec3 position) { ArenaMatch::Hero()->Self().SetPosition(position); }
    // Total damage since the test began, not since the last call: with 999,850 points left it
    // answers 150. What a shield absorbs does not show here.
    static int HeroLost() { return RoundToInt((TOUGH_HERO - ArenaMatch::Hero()->m_HP).ToDouble()); }
    // Counts bullets of both sides, which works as a measure of enemy fire because the hero holds
    // his own. Tests compare two readings rather than trust one.
    static int BulletsInPlay() {
        return static_cast<int>(IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::BULLET).size());
    }

    void WaitForState(const Ref<Enemy>& enemy, std::string_view state, double seconds = 10) {
        m_Game.WaitUntil([&] { return enemy->m_CurrentState == state; }, state, seconds);
    }
    /// The states that it passes through, in order, each once for each time it enters it.
    std::vector<std::string> StatesDuring(const Ref<Enemy>& enemy, double seconds) {
        std::vector<std::string> states;
        Watch(seconds, [&] {
            // Repeats are folded: control, control, attack, control is recorded as three entries.
            // The state is sampled between frames, so one that is entered and left within a single
            // frame is not seen.
            if (states.empty() || states.back() != enemy->m_CurrentState) states.emplace_back(enemy->m_CurrentState);
            return false;
        });
        return states;
    }
    /// Runs frames for that long, or until the frame's test answers true.
    void Watch(double seconds, const std::function<bool()>& frame) {
        // The answer is dropped on purpose, since running out of time is a normal end here.
        // Callers judge what they collected instead.
        static_cast<void>(m_Game.RunUntil(frame, seconds));
    }
    /// What follows the state at that place, or nothing.
    static std::string After(const std::vector<std::string>& states, int index, int step = 1) {
        // Accepts the -1 that IndexOf gives for a missing state, and a step past the end: index 2
        // of three states answers an empty string, so the comparison fails instead of reading
        // outside the list.
        return index >= 0 && index + step < std::ssize(states) ? states[index + step] : "";
    }
    // Serves as the failure message, so that a wrong order can be read from the test log.
    static std::string Joined(const std::vector<std::string>& states) {
        std::string joined;
        for (const std::string& state : states) joined += state + " ";
        return joined;
    }
    // The search includes the starting place itself, and -1 means that the state never came up.
    static int IndexOf(const std::vector<std::string>& states, std::string_view state, int from = 0) {
        for (int i = from; i < std::ssize(states); ++i) {
            if (states[i] == state) return i;
        }
        return -1;
    }

    ArenaMatch m_Game;
};

// The guards

TEST_F(StandingEnemies, GuardsStayHomeUntilTheHeroComesNearOrHurtsThem) {
    for (const char* name : {"Enemy1", "Enemy5", "Enemy6", "Enemy11", "Enemy14"}) {
        SCOPED_TRACE(name);
        // The guards share one arena, so each round sends the hero back out of reach before the
        // next guard appears.
        HeroAt({0, 0, -9});
        const auto guard = Put(name, {0, 0, 8});
        m_Game.Wait(4);
        EXPECT_EQ(guard->m_CurrentState, "EnemyControlState");
        // Heights are flattened on both sides, so only the walk across the ground is measured and
        // not any hovering.
        EXPECT_LT(Distance(WithY(guard->Position(), 0), WithY(guard->m_SaveSpawnPoint, 0)), 3.5f);

        // It gives chase at once, though it turns back as soon as it finds the hero out of sight.
        guard->OnHit(1, {}, DamageType::NORMAL, DamageType2::IMPACT);
        // Six frames are recorded rather than one looked at, because the chase may be over again
        // within a frame or two.
        const auto states = StatesDuring(guard, 0.1);
        EXPECT_NE(IndexOf(states, "EnemyChaseState"), -1);
        // Removes this guard from the fight, so that it cannot act during the next round.
        guard->Kill();
    }
}

TEST_F(StandingEnemies, APlainGuardWalksALegWhileItsWeaponRecharges) {
    HeroAt({0, 0, 0});
    const auto guard = Put("Enemy1", {0, 0, 3});
    const auto states = StatesDuring(guard, 12);
    const int firstStrike = IndexOf(states, "EnemyAttackState");
    ASSERT_GE(firstStrike, 0);
    // After a strike the hero is still in reach, but the mandibles are not ready: one leg, and back to guarding.
    const int leg = IndexOf(states, "EnemyMoveRandomState", firstStrike);
    // Also fails when no leg was found, since -1 lies below any strike's index.
    ASSERT_GT(leg, firstStrike) << Joined(states);
    EXPECT_EQ(After(states, leg, 1), "EnemyControlState") << Joined(states);
    EXPECT_GT(HeroLost(), 0);
}

TEST_F(StandingEnemies, TheJellyfishChasesAtItsOwnHeight) {
    HeroAt({0, 0, -2});
    const auto jelly = Put("Enemy5", {0, 0, 5});
    WaitForState(jelly, "EnemyChaseState");
    // The starting values lie outside the expected height on either side, so the first frame
    // replaces both. If the two then still agree on 1, the height held throughout the chase.
    float lowest = 10, highest = 0;
    EXPECT_TRUE(m_Game.RunUntil(
        [&] {
            lowest = std::min(lowest, jelly->Position().y);
            highest = std::max(highest, jelly->Position().y);
            return jelly->m_CurrentState == "EnemyAttackState";
        },
        10));
    EXPECT_FLOAT_EQ(lowest, 1);
    EXPECT_FLOAT_EQ(highest, 1);
    EXPECT_EQ(jelly->m_CurrentState, "EnemyAttackState");
}

TEST_F(StandingEnemies, ThePouncerShowsItsArrowBeforeItLeaps) {
    HeroAt({0, 0, 0});
    const auto pouncer = Put<Enemy6>("Enemy6", {0, 0, 4.5f});
    WaitForState(pouncer, "EnemyAttackState");
    const Vec3 start = pouncer->Position();
    m_Game.WaitUntil([&] { return pouncer->m_WarningAttack->IsActive(); }, "the arrow");
    // It holds still under the arrow, then covers the ground in a bound.
    EXPECT_LT(Distance(pouncer->Position(), start), 0.01f);
    m_Game.WaitUntil([&] { return !pouncer->m_WarningAttack->IsActive(); }, "the leap", 1);
    m_Game.Wait(0.5);
    // More than 3 of the 4.5 units at which it was placed must be covered within half a second of
    // the arrow's end, which tells a leap from a walk.
    EXPECT_GT(Distance(pouncer->Position(), start), 3);
    m_Game.Wait(1.5);
    EXPECT_GT(HeroLost(), 0);
}

TEST_F(StandingEnemies, ABombMiteLeavesABombInSomeOfItsDeaths) {
    HeroAt({0, 0, -9});
    int bombs = 0;
    constexpr int DEATHS = 8;
    for (int i = 0; i < DEATHS; ++i) {
        const auto mite = Put<Enemy14>("Enemy14", {float(i) - 4, 0, 6});
        m_Game.Step(2);
        EXPECT_FLOAT_EQ(mite->Self().LocalScale().x, 0.65f);
        mite->Kill();
        m_Game.Step(2);
        // Read two frames into the death, when the choice has been made. The rest of the round
        // checks that the bomb follows this flag.
        const bool isDue = mite->isSpawnBullet;
        m_Game.Wait(1.9);
        EXPECT_TRUE(Node::FindAll<BulletBomb>().empty());
        // Together with the wait before it, this straddles the two-second mark: nothing at 1.9 s,
        // the bomb by 2.1 s.
        m_Game.Wait(0.2);
        const auto dropped = Node::FindAll<BulletBomb>();
        ASSERT_EQ(dropped.size(), isDue ? 1 : 0);
        if (isDue) EXPECT_NEAR(dropped[0]->Position().y, 1, 0.3f);
        bombs += isDue ? 1 : 0;
        // Gives the bomb time to be gone, because the next round expects to find none before its
        // own is due.
        m_Game.Wait(3);
    }
    // Anything from one to seven bombs passes. None or all eight would mean that the drop is not a
    // matter of chance.
    EXPECT_GT(bombs, 0);
    EXPECT_LT(bombs, DEATHS);
}

// Stand-and-attack

TEST_F(StandingEnemies, TheToadSpitsThenWalksAWholeLegBeforeItTestsAgain) {
    HeroAt({0, 0, 0});
    const auto toad = Put("Enemy3", {0, 0, 5});
    const auto states = StatesDuring(toad, 14);
    const int strike = IndexOf(states, "EnemyAttackState");
    ASSERT_GE(strike, 0);
    // Both places are counted from the first strike, so the leg must follow it directly and
    // control must follow the leg, with nothing in between.
    EXPECT_EQ(After(states, strike, 1), "EnemyMoveRandomState") << Joined(states);
    EXPECT_EQ(After(states, strike, 2), "EnemyControlState");
    EXPECT_GT(HeroLost(), 0);
}

TEST_F(StandingEnemies, TheWaspDashesAtWhereTheHeroStoodAndBursts) {
    HeroAt({0, 0, 0});
    const auto wasp = Put("Enemy2", {0, 0, 5});
    WaitForState(wasp, "EnemyAttackState");
    m_Game.WaitUntil([&] { return wasp->m_TurningTime < 0; }, "the end of the turn", 1);
    // Taken when the turn has run out and before the hero steps four units aside. Ending within 1
    // of this point therefore shows that the wasp does not steer after him.
    const Vec3 aim = wasp->m_TargetingPos;
    HeroAt({4, 0, 0});
    const int before = BulletsInPlay();
    WaitForState(wasp, "EnemyControlState", 3);
    EXPECT_LE(Distance(wasp->Position(), aim), 1);
    EXPECT_FLOAT_EQ(wasp->Position().y, 1);
    // Counts the growth since the dash began, so the burst must add at least eight bullets that
    // are still in play on the frame it ends.
    EXPECT_GE(BulletsInPlay(), before + 8);
}

TEST_F(StandingEnemies, TheTrooperFiresItsTwoWeaponsInTurn) {
    HeroAt({0, 0, 0});
    const auto trooper = Put<Enemy4>("Enemy4", {0, 0, 4});
    m_Game.Wait(1.2);
    auto& rifle = trooper->WeaponAt(0);
    auto& launcher = trooper->WeaponAt(1);
    // Both weapons start out ready, so the alternation checked below comes from the turn order and
    // not from one being slower.
    rifle.m_CurrentRechargeTime = launcher.m_CurrentRechargeTime = 0;

    // The rifle fires, and the launcher must recharge in full before the next attack can open.
    trooper->Event_Attack();
    // The id names the weapon whose turn is next: 1 after the rifle has fired, and back to 0 after
    // the launcher.
    EXPECT_EQ(trooper->attackID, 1);
    EXPECT_FALSE(launcher.IsReadyToAttack());
    // The rifle is made ready while it is the launcher's turn. No attack may open, because
    // readiness counts only for the weapon that is due.
    rifle.m_CurrentRechargeTime = 0;
    trooper->OnControlExecute();
    m_Game.Step(1);
    EXPECT_NE(trooper->m_CurrentState, "EnemyAttackState");

    // Then the launcher's fan, and the rifle waits in its turn.
    launcher.m_CurrentRechargeTime = 0;
    const int before = BulletsInPlay();
    trooper->Event_Attack();
    EXPECT_EQ(trooper->attackID, 0);
    EXPECT_GE(BulletsInPlay(), before + 5);
    EXPECT_FALSE(rifle.IsReadyToAttack());
}

TEST_F(StandingEnemies, TheMortarMarksWhereTheHeroStoodAsItsAimEnded) {
    HeroAt({0, 0, 0});
    const auto crab = Put("Enemy8", {0, 0, 9});
    // A cast to a reference throws if the weapon is of another kind, so a wrong setup ends the
    // test here.
    auto& mortar = dynamic_cast<EAB_CannonShot&>(crab->WeaponAt(0));
    WaitForState(crab, "EnemyAttackState");
    m_Game.WaitUntil([&] { return mortar.warningzone->IsActive(); }, "the mark", 3);
    // The hero stands at the origin, so the flattened position of the mark is compared with zero.
    EXPECT_LT(Distance(WithY(mortar.warningzone->Position(), 0), Vec3(0)), 0.1f);
    m_Game.WaitUntil([&] { return !mortar.warningzone->IsActive(); }, "the shell", 2);
    m_Game.Wait(3);
    EXPECT_GT(HeroLost(), 0);
}

TEST_F(StandingEnemies, TheScorpionHuntsTheHeroDownBetweenStrikes) {
    HeroAt({0, 0, 0});
    const auto scorpion = Put("Enemy24", {0, 0, 9});
    const auto states = StatesDuring(scorpion, 14);
    // The steps after the chase are read relative to it, so the test does not depend on what the
    // scorpion did before it first set off.
    const int chase = IndexOf(states, "EnemyChaseState");
    ASSERT_GE(chase, 0);
    EXPECT_EQ(After(states, chase, 1), "EnemyAttackState") << Joined(states);
    EXPECT_EQ(After(states, chase, 2), "EnemyControlState");
    EXPECT_GT(HeroLost(), 0);
}

TEST_F(StandingEnemies, LargerKindsKeepTheirSizeAndHeight) {
    const auto gunner = Put("Enemy12", {-3, 0, 6});
    const auto wisp = Put("Enemy31", {3, 0, 6});
    // Size and height are read after some play rather than at placement, so a value that gets
    // overwritten on the way would show.
    m_Game.Wait(1.5);
    EXPECT_EQ(gunner->Self().LocalScale(), Vec3(1.2f, 1.1f, 1.2f));
    EXPECT_FLOAT_EQ(wisp->Self().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(wisp->Position().y, 0.9f);
}

// Turrets

TEST_F(StandingEnemies, TheSentinelHoldsItsAimThroughItsLongAttack) {
    HeroAt({0, 0, 0});
    const auto sentinel = Put<Enemy40>("Enemy40", {0, 0, 7});
    m_Game.WaitUntil([&] { return sentinel->IsLockRotate; }, "a long attack", 30);
    const float yaw = sentinel->Self().Yaw();
    // Seen from the turret, this moves the hero about 51 degrees to the side, so an aim that still
    // followed him would clearly change the yaw.
    HeroAt({5, 0, 3});
    m_Game.Wait(0.5);
    EXPECT_TRUE(sentinel->IsLockRotate);
    EXPECT_FLOAT_EQ(sentinel->Self().Yaw(), yaw);
    m_Game.WaitUntil([&] { return !sentinel->IsLockRotate; }, "the end of the stare", 3);
    m_Game.Wait(0.5);
    // The contrast to the check above: once the lock is off, the same hero position does turn it.
    EXPECT_NE(sentinel->Self().Yaw(), yaw);
    EXPECT_EQ(sentinel->Position(), sentinel->m_SaveSpawnPoint);
}

TEST_F(StandingEnemies, TheLavaCannonTurnsAtHalfSpeedWhileItWaits) {
    // Out of its range, so that it only turns.
    HeroAt({9, 0, 8});
    const auto cannon = Put("Enemy28", {-9, 0, 8});
    WaitForState(cannon, "EnemyControlState");
    m_Game.Wait(1.5);
    // From the cannon, the hero jumps from straight along x to straight along negative z, a
    // quarter turn.
    HeroAt({-9, 0, -9});
    const Vec3 before = cannon->Self().Forward();
    m_Game.Step(30);
    ASSERT_EQ(cannon->m_CurrentState, "EnemyControlState");
    // Thirty frames are half a second, so 75 degrees means 150 a second. The full 90 are not
    // reached yet, so this measures the speed and not the arrival; at twice the speed the turn
    // would already be complete.
    EXPECT_NEAR(Angle(before, cannon->Self().Forward()), 75, 3);
}

TEST_F(StandingEnemies, TheSpiderKeepsItsPlaceAndFiresOnlyWhileItLives) {
    HeroAt({0, 0, 0});
    const auto spider = Put("EnemyW1_Spider", {0, 0, 6});
    int volleys = 0, previous = BulletsInPlay();
    Watch(8, [&] {
        const int now = BulletsInPlay();
        // A volley is a frame on which the count rises: readings of 0, 3, 3, 1, 4 make two.
        volleys += now > previous ? 1 : 0;
        previous = now;
        return false;
    });
    EXPECT_GE(volleys, 2);
    EXPECT_EQ(spider->m_CurrentState, "EnemyControlState");
    EXPECT_EQ(spider->Position(), spider->m_SaveSpawnPoint);

    spider->Kill();
    // A second is left for anything under way at the moment of death. From then on bullets may
    // only disappear.
    m_Game.Wait(1);
    const int afterDeath = BulletsInPlay();
    m_Game.Wait(3.5);
    EXPECT_LE(BulletsInPlay(), afterDeath);
}

// The healer and the tank

TEST_F(StandingEnemies, TheHealerWaitsForTheHeroThenHealsAndShootsTwiceInTurn) {
    HeroAt({0, 0, -9});
    const auto healer = Put<Enemy17>("Enemy17", {0, 0, 8});
    // A turret, which stays where it is put.
    const auto patient = Put("Enemy13", {6, 0, 8});
    m_Game.Wait(3);
    EXPECT_EQ(healer->m_CurrentState, "EnemyIdleState");
    EXPECT_EQ(healer->Position(), healer->m_StartPoint);

    // The missing 150 points give the healer something to heal, and the last check needs them as
    // its baseline.
    patient->m_HP = patient->m_MaxHP - 150;
    HeroAt({0, 0, -5});
    std::vector<std::string> actions;
    EXPECT_TRUE(m_Game.RunUntil(
        [&] {
            const std::string_view state = healer->m_CurrentState;
            const bool isAction = state == "EnemyAttackState" || state == "EnemyHealingState";
            if (isAction && (actions.empty() || actions.back() != state)) {
                actions.emplace_back(state);
                // Beside it as it starts to heal.
                if (state == "EnemyHealingState") patient->Self().SetPosition(healer->Position() + Vec3(1, 0, 0));
            }
            // Every state other than the two actions is folded into one "leg". Nothing is recorded
            // before the first action, so the wait for the hero does not appear in the list.
            if (!isAction && !actions.empty() && actions.back() != "leg") actions.emplace_back("leg");
            // Stops as the second healing begins, which closes one full cycle: a heal, two
            // attacks, and the heal again.
            return std::ranges::count(actions, "EnemyHealingState") == 2;
        },
        30));
    EXPECT_EQ(actions, (std::vector<std::string>{"EnemyHealingState", "leg", "EnemyAttackState", "leg",
                                                 "EnemyAttackState", "leg", "EnemyHealingState"}));
    EXPECT_GT(patient->m_HP, patient->m_MaxHP - 150);
}

TEST_F(StandingEnemies, TheTankFiresAfterARechargeAndRollsHomeWhenTheHeroEscapes) {
    HeroAt({0, 0, 2});
    const auto tank = Put<EnemyGoblinTank1>("EnemyGoblinTank1", {0, 0, 9});
    m_Game.Step(2);
    const Vec3 home = tank->m_StartPoint;
    WaitForState(tank, "EnemyAttackState");
    const int before = BulletsInPlay();
    const float recharge = tank->WeaponAt(0).GetRechargeTime();
    // Brackets the shot around the recharge: with 2 s, nothing new may be in play at 1.9 s and
    // something must be by 2.1 s.
    m_Game.Wait(recharge - 0.1);
    EXPECT_EQ(BulletsInPlay(), before);
    m_Game.Wait(0.2);
    EXPECT_GT(BulletsInPlay(), before);

    HeroAt({0, 0, -9.5f});
    // Patrol is awaited before idle, so the idle state found next can only be the one that follows
    // the trip home.
    WaitForState(tank, "EnemyPatrolState");
    WaitForState(tank, "EnemyIdleState", 15);
    EXPECT_LT(Distance(WithY(tank->Position(), 0), WithY(home, 0)), 0.25f);
}

}  // namespace
}  // namespace qv
