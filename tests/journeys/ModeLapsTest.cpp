#include <gmock/gmock.h>

#include <set>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "journeys/BotLaps.h"
#include "match/IngameManager.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr int TOWER_FLOORS = 80;
constexpr int BOSSES = 24;
/// Six rounds of a world and then its boss.
constexpr int ENDLESS_ROOMS_PER_WORLD = 7;

/// A veteran, in the match that `battle` starts.
class ModeLap {
protected:
    explicit ModeLap(const Battle& battle) {
        SeedFixtureProfile(m_Game, "veteran");
        m_Game.Start();
        WaitUntilSettled(m_Game);
        StartBattle(m_Game, battle);
    }

    Harness m_Game;
};

struct Floor {
    int number;
    LevelDifficulty side;
};

class TowerLap : public ModeLap, public testing::TestWithParam<Floor> {
protected:
    TowerLap() : ModeLap({.mode = GameMode::TOWER, .number = GetParam().number, .difficulty = GetParam().side}) {}
};

// The bot climbs each floor on either side of the tower: its enemies can be reached, and the hero keeps his feet.
TEST_P(TowerLap, AVeteransBotClearsTheFloor) {
    ASSERT_EQ(IngameManager::Instance()->m_CurrentTowerFloor, GetParam().number);
    EXPECT_EQ(FightThrough(m_Game, IsWon), 1);
}

std::vector<Floor> Floors(std::vector<int> numbers) {
    std::vector<Floor> floors;
    for (const LevelDifficulty side : {LevelDifficulty::NORMAL, LevelDifficulty::HARD}) {
        for (const int number : numbers) floors.push_back({number, side});
    }
    return floors;
}

std::string FloorName(const testing::TestParamInfo<Floor>& info) {
    return "Floor" + std::to_string(info.param.number) + "_" + EnumName(info.param.side);
}

class BossLap : public ModeLap, public testing::TestWithParam<int> {
protected:
    BossLap() : ModeLap({.mode = GameMode::BOSS, .number = GetParam()}) {}
};

// Each boss of boss mode, in its own arena.
TEST_P(BossLap, AVeteransBotBeatsTheBoss) {
    EXPECT_EQ(FightThrough(m_Game, IsWon), 1);
}

std::string BossName(const testing::TestParamInfo<int>& info) {
    return "Boss" + std::to_string(info.param);
}

#ifdef NDEBUG
std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Tower, TowerLap, testing::ValuesIn(Floors(Numbers(1, TOWER_FLOORS))), FloorName);
INSTANTIATE_TEST_SUITE_P(Bosses, BossLap, testing::Range(0, BOSSES), BossName);
#else
// A debug build, and above all one under the sanitizers, runs many times slower: it plays a sample.
INSTANTIATE_TEST_SUITE_P(Tower, TowerLap, testing::ValuesIn(Floors({1, TOWER_FLOORS / 2, TOWER_FLOORS - 1})),
                         FloorName);
INSTANTIATE_TEST_SUITE_P(Bosses, BossLap, testing::Values(0, BOSSES - 1), BossName);
#endif

class EndlessLap : public ModeLap, public testing::Test {
protected:
    EndlessLap() : ModeLap({.mode = GameMode::ENDLESS}) {}
};

// An endless run ends only with a fall; the bot plays one lap of the four worlds, each with its boss, into the first
// world again. A debug build plays the first world.
TEST_F(EndlessLap, AVeteransBotPlaysALapOfTheFourWorlds) {
#ifdef NDEBUG
    constexpr int LAP_WORLDS = 4;  // all of them
#else
    constexpr int LAP_WORLDS = 1;
#endif
    const Ref<IngameManager> match = IngameManager::Instance();
    const int first = match->GetCurrentEndlessStage();
    std::set<int> worlds;
    const int rooms = FightThrough(m_Game, [&] {
        worlds.insert(match->m_EndlessWorld);
        return match->GetCurrentEndlessStage() >= first + LAP_WORLDS * ENDLESS_ROOMS_PER_WORLD;
    });
    EXPECT_EQ(rooms, LAP_WORLDS * ENDLESS_ROOMS_PER_WORLD);
    for (int world = 1; world <= LAP_WORLDS; ++world) EXPECT_TRUE(worlds.contains(world)) << world;
}

}  // namespace
}  // namespace qv
