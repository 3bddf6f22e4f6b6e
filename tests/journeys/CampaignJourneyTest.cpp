#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "journeys/BotLaps.h"
#include "match/IngameManager.h"
#include "match/levels/LevelConfig.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int LEVELS_PER_WORLD = 20;

struct Lap {
    int level;
    LevelDifficulty difficulty;
};

void StartLevel(Harness& game, const Lap& lap) {
    const int world = (lap.level - 1) / LEVELS_PER_WORLD + 1;
    if (world == 1) return StartBattle(game, {.number = lap.level, .difficulty = lap.difficulty});
    // The world select opens only the first world so far, so the match record names the later ones itself.
    WaitUntilSettled(game);
    ProfileManager::MyProfile()->InitNewMatch(lap.level, world, lap.difficulty, GameMode::CAMPAIGN);
    GameManager::Instance()->ChangeToBattle(GameMode::CAMPAIGN);
    WaitUntilSettled(game);
}

class CampaignJourney : public testing::TestWithParam<Lap> {};

// A veteran's bot plays each level through: every gate opens, every enemy can be reached and the hero keeps his feet.
TEST_P(CampaignJourney, AVeteransBotClearsTheLevel) {
    const Lap lap = GetParam();
    Harness game;
    SeedFixtureProfile(game, "veteran");
    game.Start();
    WaitUntilSettled(game);
    StartLevel(game, lap);
    ASSERT_EQ(IngameManager::Instance()->GetCurrentLevel(), lap.level);
    const int rooms = FightThrough(game, IsWon);
    if (HasFailure()) return;
    EXPECT_EQ(rooms, IngameManager::Instance()->m_LevelConfig->TotalRoom());
}

std::vector<Lap> Laps(std::vector<int> levels) {
    std::vector<Lap> laps;
    for (const LevelDifficulty difficulty : {LevelDifficulty::NORMAL, LevelDifficulty::HARD, LevelDifficulty::CRAZY}) {
        for (const int level : levels) laps.push_back({level, difficulty});
    }
    return laps;
}

std::string LapName(const testing::TestParamInfo<Lap>& info) {
    return "Level" + std::to_string(info.param.level) + "_" + std::string(EnumName(info.param.difficulty));
}

#ifdef NDEBUG
std::vector<int> Levels(int first, int last) {
    std::vector<int> levels;
    for (int level = first; level <= last; ++level) levels.push_back(level);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(World1, CampaignJourney, testing::ValuesIn(Laps(Levels(1, 20))), LapName);
INSTANTIATE_TEST_SUITE_P(World2, CampaignJourney, testing::ValuesIn(Laps(Levels(21, 40))), LapName);
INSTANTIATE_TEST_SUITE_P(World3, CampaignJourney, testing::ValuesIn(Laps(Levels(41, 60))), LapName);
INSTANTIATE_TEST_SUITE_P(World4, CampaignJourney, testing::ValuesIn(Laps(Levels(61, 80))), LapName);
#else
// A debug build, and above all one under the sanitizers, runs many times slower: it plays a boss level of each world.
INSTANTIATE_TEST_SUITE_P(Worlds, CampaignJourney, testing::ValuesIn(Laps({5, 30, 55, 80})), LapName);
#endif

}  // namespace
}  // namespace qv
