/*
 * Builds rooms from small letter maps and JSON spawn settings, then runs the game's clock to see
 * when enemies appear, when a room counts as clear and what its walls and gate stop. Waits add up
 * within a test, so a check depends on the times before it, and the pairs of waits close in on a
 * moment from both sides. One test drives a spawn point without a room, and the last feeds in
 * faulty maps and expects an error that names the place.
 */
#include <gmock/gmock.h>

#include "combat/heroes/bullets/Bullet.h"
#include "core/pools/PrefabManager.h"
#include "engine/world/Body.h"
#include "match/MatchTest.h"
#include "match/rooms/BaseMap.h"
#include "match/spawning/SpawnPointKinds.h"

namespace qv {
namespace {

/// The letters stand at x -2.5 and 2.5, on z 0.
const std::vector<std::string> MAP = {"####G####", "#.......#", "#.a...b.#", "#...S...#", "#########"};

class Rooms : public MatchTest {
protected:
    // The spawns go into the room's JSON as they are, so they must be a valid object; a room
    // without spawns takes "{}".
    Ref<Room> Enter(const std::string& kind, const std::string& spawns) {
        return EnterRoom(MAP, R"("extends": ")" + kind + R"(", "spawns": )" + spawns);
    }

    // Moves the game on before it counts, so calling it twice is not the same as calling it once.
    size_t LivingAfter(double seconds) {
        m_Game.Wait(seconds);
        return LivingEnemies().size();
    }
};

TEST_F(Rooms, AreClearOnlyWhenEveryPointIsSpentAndNoEnemyLives) {
    const auto room = Enter("NormalRoom", R"({"a": {"enemy": "DummyEnemy", "amount": 3},
                                             "b": {"enemy": "DummyEnemy", "amount": 2, "every": 2, "within": 1}})");
    // The two points hold five enemies, but only the three of the plain point are required; the
    // timed one is not counted in.
    EXPECT_EQ(room->m_RequiredKillAmount, 3);
    EXPECT_EQ(LivingAfter(1), 3u);
    KillEnemies();
    // The second point has released nothing yet, as no hero has come within its range, and that
    // alone keeps the room shut.
    EXPECT_FALSE(m_Match->IsClearRoom);

    const auto hero = PutHero({2.5f, 0, 0});
    EXPECT_EQ(room->GetNearestUnSpawnedPoint(hero->GetNode()), room->m_SpawnPoints[1]->GetNode());
    // One enemy comes as soon as the hero is near and the next after 2 seconds: one at 1.9, two at
    // 2.2.
    EXPECT_EQ(LivingAfter(1.9), 1u);
    EXPECT_EQ(LivingAfter(0.3), 2u);
    LivingEnemies().front().As<Creature>()->Kill();
    EXPECT_FALSE(m_Match->IsClearRoom);

    KillEnemies();
    EXPECT_TRUE(m_Match->IsClearRoom);
    EXPECT_EQ(m_Record->st, 1);
    EXPECT_FALSE(m_Record->IsDone());
    EXPECT_FALSE(room->GetNearestUnSpawnedPoint(hero->GetNode()));
}

TEST_F(Rooms, AreClearedOnceAndTheLastEndsTheRecord) {
    m_Match->MarkKill(1);
    // Set before the room is entered, so that clearing it counts as clearing the last one.
    m_Match->m_CurrentStageID = m_Match->GetTotalRoom() - 1;
    Enter("BossRoom", "{}");
    m_Match->MarkKill(1);
    EXPECT_TRUE(m_Record->IsDone());

    // Reset by hand: if a further kill cleared the room a second time, the flag would be set
    // again.
    m_Record->SetDone(false);
    m_Match->MarkKill(1);
    EXPECT_FALSE(m_Record->IsDone());
}

TEST_F(Rooms, ATimerCanWaitForTheHeroToComeBack) {
    Enter("NormalRoom", R"({"b": {"enemy": "DummyEnemy", "amount": 3, "every": 2, "within": 1, "pauses": true}})");
    const auto hero = PutHero({2.5f, 0, 0});
    EXPECT_EQ(LivingAfter(1), 1u);
    hero->Self().SetPosition({-2.5f, 0, 0});
    EXPECT_EQ(LivingAfter(5), 1u);
    hero->Self().SetPosition({2.5f, 0, 0});
    // The clock keeps the second that passed before the hero left: 1 + 0.8 is short of 2, and 0.4
    // more gets past it. Had it started over, 1.2 seconds would not be enough.
    EXPECT_EQ(LivingAfter(0.8), 1u);
    EXPECT_EQ(LivingAfter(0.4), 2u);
}

TEST_F(Rooms, WavesComeByTheRoomsClockWhichAPauseStops) {
    const auto room =
        Enter("WaveRoom", R"({"a": {"waves": ["DummyEnemy"]}, "b": {"waves": ["DummyEnemy", "DummyEnemy"]}})");
    // The harder difficulties raise this, which must not hold the room shut.
    for (const auto& point : room->m_SpawnPoints) point->amount += 3;
    // The first waves are due 1 second in, so none at 0.9 and one from each point at 1.1.
    EXPECT_EQ(LivingAfter(0.9), 0u);
    EXPECT_EQ(LivingAfter(0.2), 2u);
    KillEnemies();
    EXPECT_FALSE(m_Match->IsClearRoom);

    m_Match->Pause();
    EXPECT_EQ(LivingAfter(10), 0u);
    m_Match->Resume();
    // The second wave is due about 7 seconds in: 1.1 + 5.8 is 6.9, and 0.2 more brings it. The ten
    // seconds of the pause must not count.
    EXPECT_EQ(LivingAfter(5.8), 0u);
    EXPECT_EQ(LivingAfter(0.2), 1u);
    KillEnemies();
    EXPECT_TRUE(m_Match->IsClearRoom);
}

TEST_F(Rooms, TheGateKeepsTheHeroFromItsTriggerUntilItOpens) {
    const auto room = Enter("NormalRoom", "{}");
    const auto hero = PutHero();
    const auto threshold = room->m_BaseMap->m_GateTriggerCollider;
    const auto gapAfterWalking = [&] {
        // Sets the speed again before each frame, so that the hero keeps pressing towards the gate
        // even when something stops it. The hook is taken off after the wait, or it would go on
        // driving the hero.
        m_Game.m_BeforeFrame = [hero] { hero->Rigidbody()->m_Velocity = {0, 0, 5}; };
        m_Game.Wait(2);
        m_Game.m_BeforeFrame = nullptr;
        return threshold->Position().z - hero->Position().z;
    };
    EXPECT_GT(gapAfterWalking(), 2);
    room->OpenGate();
    EXPECT_NEAR(gapAfterWalking(), 0, 0.8);
}

TEST_F(Rooms, OuterAndHighWallsStopShotsThatFlyOverLowCover) {
    // Through the middle row: low cover at x 0, a pillar at x 2.5, the outer wall at x -5.
    EnterRoom({"####G####", "#.......#", "#...=.P.#", "#...S...#", "#########"});
    const auto fire = [](float directionX) {
        const Ref<Bullet> shot =
            PrefabManager::Instance()->SpawnBulletPool("Bullet_Rilfe", {-2.5f, 0.8f, 0})->GetComponent<Bullet>();
        shot->InitBullet(BigNumber(1), IngameType::ENEMY);
        shot->InitSpeed(10, 10, 10, 0);
        shot->FireToward({directionX, 0, 0}, true);
        return shot;
    };
    const Ref<Bullet> east = fire(1);
    // At speed 10 the shot covers 3.5 in this time, from x -2.5 to about 1: past the low cover but
    // short of the pillar.
    m_Game.Wait(0.35);
    ASSERT_TRUE(east->IsActiveAndEnabled()) << "low cover stopped a shot";
    EXPECT_GT(east->Position().x, 0.5f);
    m_Game.Wait(1);
    EXPECT_FALSE(east->IsActiveAndEnabled()) << "a shot flew through a pillar";

    const Ref<Bullet> west = fire(-1);
    m_Game.Wait(1.5);
    EXPECT_FALSE(west->IsActiveAndEnabled()) << "a shot flew through the outer wall";
}

TEST_F(Rooms, AKillCountPointReleasesAfterEverySoManyKills) {
    const auto point =
        Template::FromJson("Point", Json::Parse(R"({"KilledCountSpawnPoint": {"amount": 2, "m_SpawnRateByKill": 3}})"))
            .Make<KilledCountSpawnPoint>();
    // There is no room behind this point, so the test supplies the enemies itself and says that
    // they never run out.
    point->SetGetEnemyMethod([](Vec3) { return Template::Require("DummyEnemy").Instantiate(); });
    point->SetIsOverEnemyMethod([] { return false; });
    struct Case {
        int kills;
        size_t living;
    };
    // Kills add up over the rows, and so do the living, as nothing really dies. Two kills are too
    // few for a rate of 3. Seven more at once release a single enemy, not three, and three more
    // the second. The last three release none, because the amount of 2 is spent.
    for (const auto [kills, living] : {Case{2, 0}, {7, 1}, {3, 2}, {3, 2}}) {
        for (int i = 0; i < kills; ++i) point->MarkKill();
        EXPECT_EQ(LivingAfter(0.1), living);
    }
}

TEST_F(Rooms, AFaultyMapSaysWhereAndWhat) {
    struct Case {
        std::vector<std::string> map;
        std::string spawns, message;
    };
    // The messages count rows from 0 but columns from 1: in "#.S?#" the bad mark is the fourth
    // character of the second row, which reads as m_Map[1], column 4.
    const Case cases[] = {
        {{"##G##", "#.S?#", "#####"}, "{}", "m_Map[1]: column 4: no mark '?'"},
        {{"##G##", "#.S..", "#####"}, "{}", "m_Map[1]: column 5: the outer wall has a gap"},
        {{"#####", "#.S.#", "##G##"}, "{}", "the gate stands in the first row"},
        {{"##G##", "#...#", "#####"}, "{}", "exactly one 'S'"},
        {{"##G##", "#TS.#", "#####"}, "{}", "one pair"},
        {MAP, R"({"c": "DummyEnemy"})", "m_Spawns.c: the map has no such letter"},
        {MAP, R"({"a": "Dumy"})", "\"Dumy\""},
        {MAP, R"({"a": {"waves": ["DummyEnemy"]}})", "only a wave room"},
    };
    for (const Case& test : cases) {
        EXPECT_THAT([&] { EnterRoom(test.map, R"("extends": "NormalRoom", "spawns": )" + test.spawns); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(test.message)));
    }
}

}  // namespace
}  // namespace qv
