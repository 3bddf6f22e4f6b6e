/*
 * Places traps at the origin or in a room and moves dummies on and off them, comparing the damage
 * or push each has taken. Timing decides the results: a trap may react to the moment of entry,
 * wait out a delay or travel along a rail.
 */
#include "match/MatchTest.h"
#include "match/traps/FloorTraps.h"

namespace qv {
namespace {

constexpr Vec3 FAR_AWAY{50, 0, 0};

class Traps : public MatchTest {
protected:
    static Ref<Node> PutTrap(const std::string& name) { return Template::Require("traps/" + name).Instantiate(); }

    // Takes 0.1 seconds longer than the time away, so that the trap can notice the return before
    // the caller looks.
    void StepOutAndIn(Dummy& hero, double secondsAway) {
        hero.Self().SetPosition(FAR_AWAY);
        m_Game.Wait(secondsAway);
        hero.Self().SetPosition({});
        m_Game.Wait(0.1);
    }
};

TEST_F(Traps, SpikesHurtAtEachStepInButOnceASecond) {
    PutTrap("Spikes");
    const auto enemy = PutEnemy();
    const auto hero = PutHero();
    m_Game.Wait(0.1);
    const int oneHit = hero->Lost();
    EXPECT_GT(oneHit, 0);
    // Back within a second of the first hit, so no damage. Standing there for 2 more seconds adds
    // none either, since it is the step in that hurts.
    StepOutAndIn(*hero, 0.3);
    m_Game.Wait(2);
    EXPECT_EQ(hero->Lost(), oneHit);
    StepOutAndIn(*hero, 0.1);
    EXPECT_EQ(hero->Lost(), 2 * oneHit);
    EXPECT_EQ(enemy->Lost(), 0);
}

TEST_F(Traps, ABarrelWarnsAndThenHurtsBothSidesInItsRadiusOnce) {
    PutTrap("Barrel");
    const auto near = PutEnemy({3, 0, 0});
    const auto beyond = PutEnemy({0, 0, 3.05f});
    const auto hero = PutHero();
    m_Game.Wait(0.1);
    // The fuse burns on while the hero is away: nothing after 2.8 seconds in all, and the blast by
    // 3.2.
    StepOutAndIn(*hero, 2.6);
    EXPECT_EQ(hero->Lost(), 0);
    m_Game.Wait(0.4);
    const int blast = hero->Lost();
    EXPECT_GT(blast, 0);

    // Stepping on it again must not set off a second blast.
    StepOutAndIn(*hero, 3);
    m_Game.Wait(4);
    EXPECT_EQ(hero->Lost(), blast);
    EXPECT_EQ(near->Lost(), blast);
    EXPECT_EQ(beyond->Lost(), 0);
}

TEST_F(Traps, ASawRunsTheLengthOfItsRailAndCutsWhoeverStandsOnIt) {
    const auto room = EnterRoom({"####G####", "#.......#", "#.-----.#", "#...S...#", "#########"});
    const auto saw = room->Self().GetComponentInChildren<TrapSaw>();
    const auto hero = PutHero({2.5f, 0, 0});
    // The rail runs from x -2.5 to 2.5. The saw starts in the middle and goes left first, 2.5 in
    // 1.25 seconds, then needs 2.5 seconds for the full 5 back to the hero.
    m_Game.Wait(1.25);
    EXPECT_NEAR(saw->Position().x, -2.5, 0.1);
    EXPECT_EQ(hero->Lost(), 0);
    m_Game.Wait(2.5);
    EXPECT_NEAR(saw->Position().x, 2.5, 0.1);
    EXPECT_GT(hero->Lost(), 0);
}

TEST_F(Traps, APusherShovesOnlyEnemies) {
    PutTrap("Pusher");
    const auto enemy = PutEnemy({1, 0, 0});
    const auto hero = PutHero({-1, 0, 0});
    m_Game.Wait(0.1);
    // The push points away from the trap at the origin, so an enemy at x 1 is sent along positive
    // x.
    EXPECT_EQ(enemy->m_Push, Vec3(4, 0, 0));
    EXPECT_EQ(hero->m_Push, Vec3(0));
}

}  // namespace
}  // namespace qv
