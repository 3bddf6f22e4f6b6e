#include <fmt/format.h>

#include <set>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/minibosses/MiniBoss2.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/render/models/Scenery.h"
#include "engine/world/Navigation.h"
#include "match/levels/LevelChecker.h"
#include "match/levels/LevelConfig.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "match/spawning/SpawnPoint.h"
#include "match/spawning/SpawnPointKinds.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using ShippedRooms = EngineTest;

constexpr float SAFE_DISTANCE_FROM_START = 4 * RoomGrid::CELL_SIZE - 0.1f;
constexpr int WORLDS = 4;
constexpr int LEVELS_PER_WORLD = 20;
constexpr int LEVELS_WITH_VARIANT = 9;
constexpr int TOWER_FLOORS = 80;

int WorldOf(int level) {
    return (level - 1) / LEVELS_PER_WORLD + 1;
}

/// Every room that some mode plays: the campaign's levels and their shorter variants, the tower's floors, the endless
/// worlds and their bosses, and boss mode.
std::vector<Template> PlayedRooms() {
    std::vector<Template> rooms;
    const auto add = [&rooms](const std::vector<Template>& list) {
        rooms.insert(rooms.end(), list.begin(), list.end());
    };
    for (int level = 1; level <= WORLDS * LEVELS_PER_WORLD; ++level) {
        const std::string name = LevelConfig::CampaignName(WorldOf(level), level);
        add(Template::Require(name).Read<LevelConfig>()->rooms);
        if (level <= LEVELS_WITH_VARIANT) add(Template::Require(name + "_1").Read<LevelConfig>()->rooms);
    }
    for (int floor = 1; floor <= TOWER_FLOORS; ++floor) {
        add(Template::Require(fmt::format("TowerConfig/Room{}", floor)).Read<LevelConfig>()->rooms);
    }
    for (int world = 1; world <= WORLDS; ++world) {
        add(Template::Require(fmt::format("Endless/World_{}", world)).Read<EndlessConfig>()->waveList);
    }
    add(Template::Require("Endless/WorldBoss").Read<EndlessConfig>()->waveList);
    add(Template::InFolder("BossMode/Data"));
    return rooms;
}

std::string MapOf(const Template& room) {
    const RoomGrid& grid = room.Read<RoomKit>()->Grid();
    std::string map;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) map += grid.At({column, row});
        map += '\n';
    }
    return map;
}

TEST_F(ShippedRooms, HoldEnemiesThatTheHeroCanReachAndAWayOut) {
    int checked = 0;
    for (const Template& entry : Template::InFolder("rooms")) {
        SCOPED_TRACE(entry.Name());
        if (!entry.Read<Room>()) continue;
        ++checked;
        const auto room = entry.Make<Room>();
        // Outside a match there is nothing for their enemies to fight.
        for (const auto& point : room->m_SpawnPoints) point->SetEnabled(false);
        Step();
        const Vec3 start = room->GetSpawnPos();
        EXPECT_TRUE(Navigation::HasPath(start, room->m_EndPoint->Position()));
        EXPECT_FALSE(room->m_SpawnPoints.empty());
        for (const auto& point : room->m_SpawnPoints) {
            EXPECT_GT(point->amount, 0);
            EXPECT_TRUE(Navigation::HasPath(start, point->Position())) << point->Self().Name();
            EXPECT_GT(Distance(start, point->Position()), SAFE_DISTANCE_FROM_START) << point->Self().Name();
        }
        room->Self().DestroyNow();
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedRooms, EverySettingDressesEveryMarkAndTheLandAround) {
    for (const std::string setting : {"lab", "lava", "desert", "ice"}) {
        const auto room = Make(R"({"extends": "NormalRoom", "setting": ")" + setting + R"(", "map": [
            "####G####", "#HPHP=C,#", "#~~OB^!*#", "#T--|LDT#", "#...S...#", "#########"]})");
        const Vec3 size = room->GetComponent<Scenery>()->Bounds().Size();
        EXPECT_GT(size.x, 25) << setting;
        EXPECT_GT(size.z, 30) << setting;
        room->DestroyNow();
    }
}

// Each world has twenty levels of four to eight rooms, and every fifth ends with a boss; the first nine also come
// shorter.
TEST_F(ShippedRooms, MakeLevelsOfFourToEightRoomsWithABossAtEveryFifth) {
    const auto endsWithBoss = [](const LevelConfig& level) {
        return level.rooms.back().Read<Room>()->m_RoomType == RoomType::BOSS_ROOM;
    };
    for (int level = 1; level <= WORLDS * LEVELS_PER_WORLD; ++level) {
        const std::string name = LevelConfig::CampaignName(WorldOf(level), level);
        SCOPED_TRACE(name);
        const Template found = Template::Find(name);
        ASSERT_TRUE(found);
        const auto config = found.Read<LevelConfig>();
        EXPECT_GE(config->TotalRoom(), 4);
        EXPECT_LE(config->TotalRoom(), 8);
        EXPECT_EQ(endsWithBoss(*config), level % 5 == 0);
        if (level > LEVELS_WITH_VARIANT) continue;
        const auto shorter = Template::Require(name + "_1").Read<LevelConfig>();
        EXPECT_LT(shorter->TotalRoom(), config->TotalRoom());
        EXPECT_EQ(endsWithBoss(*shorter), level % 5 == 0);
    }
}

TEST_F(ShippedRooms, GiveEveryModeItsRooms) {
    for (int floor = 1; floor <= TOWER_FLOORS; ++floor) {
        const Template found = Template::Find(fmt::format("TowerConfig/Room{}", floor));
        ASSERT_TRUE(found) << floor;
        EXPECT_EQ(found.Read<LevelConfig>()->TotalRoom(), 1) << floor;
    }
    // Six rounds are drawn from each world, so that a run does not meet the same ones each time.
    for (int world = 1; world <= WORLDS; ++world) {
        EXPECT_GE(Template::Require(fmt::format("Endless/World_{}", world)).Read<EndlessConfig>()->TotalRoom(), 8);
    }
    const auto bosses = Template::Require("Endless/WorldBoss").Read<EndlessConfig>();
    ASSERT_EQ(bosses->TotalRoom(), WORLDS);
    for (const Template& room : bosses->waveList) EXPECT_EQ(room.Read<Room>()->m_RoomType, RoomType::BOSS_ROOM);
}

// Every enemy, trap and drone pod is met somewhere, on many different maps.
TEST_F(ShippedRooms, ShowEveryEnemyAndEveryMarkOnSixtyMapsOrMore) {
    std::set<int> enemies;
    std::set<std::string> maps;
    std::set<char> marks;
    for (const Template& room : PlayedRooms()) {
        SCOPED_TRACE(room.Name());
        const std::string map = MapOf(room);
        maps.insert(map);
        marks.insert(map.begin(), map.end());
        for (const auto& point : room.Read<Room>()->m_SpawnPoints) {
            enemies.insert(point->enemyPrefab.Read<Enemy>()->m_EnemyID);
            if (const auto wave = point.As<WaveSpawnPoint>()) {
                for (const auto& enemy : wave->m_EnemyQueues) enemies.insert(enemy->GetComponent<Enemy>()->m_EnemyID);
            }
        }
    }
    EXPECT_GE(maps.size(), 60);
    for (const char mark : std::string_view("HP=C~OBG^!-|*TLD")) EXPECT_TRUE(marks.contains(mark)) << mark;
    int kinds = 0;
    for (const Template& entry : Template::InFolder("enemies")) {
        const auto enemy = entry.Read<Enemy>();
        // Gloop's halves come only from Gloop.
        if (!enemy || entry == Template::Require(MiniBoss2::HALF_TEMPLATE)) continue;
        ++kinds;
        EXPECT_TRUE(enemies.contains(enemy->m_EnemyID)) << entry.Name() << " is placed in no room that a mode plays";
    }
    EXPECT_GT(kinds, 60);
}

// The level checker sums up all eighty levels, by the gold tables of their worlds.
TEST(ShippedLevels, AreAllReadByTheLevelChecker) {
    Harness game;
    game.Start();
    WaitUntilSettled(game);
    LevelChecker::Check();
    for (int level = 1; level <= WORLDS * LEVELS_PER_WORLD; ++level) {
        const LevelAnalytics figures = LevelChecker::GetLevelAnalytic(level, WorldOf(level));
        EXPECT_GT(figures.gold, 0) << level;
        EXPECT_GT(figures.small + figures.medium + figures.tower, 0) << level;
    }
}

}  // namespace
}  // namespace qv
