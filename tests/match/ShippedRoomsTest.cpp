#include <fmt/format.h>

#include <array>
#include <set>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/minibosses/MiniBoss2.h"
#include "core/camera/CameraFollower.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/models/Scenery.h"
#include "engine/world/Navigation.h"
#include "match/levels/LevelChecker.h"
#include "match/levels/LevelConfig.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "match/rooms/kit/RoomSetting.h"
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
constexpr std::array SETTINGS = {"lab", "lava", "desert", "ice"};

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
        EXPECT_GT(size.x, 20) << setting;
        EXPECT_GT(size.z, 30) << setting;
        room->DestroyNow();
    }
}

// The battle camera follows the hero within the bounds that a room gives it. In a boss's arena it frames the boss as
// well: it draws back as far as it goes, and may look anywhere within the walls that the boss and the hero stand in.
// From wherever it may be, in the short window and the tall one, the ground all over the picture is the room's own
// land, with no empty backdrop past it.
TEST_F(ShippedRooms, DressLandUnderAllThatTheCameraCanShow) {
    constexpr glm::ivec2 WINDOWS[] = {{540, 960}, {540, 1200}};
    constexpr Vec2 PICTURE_CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const Ref<Node> rig = Template::Require("BattleCamera").Instantiate();
    const auto follower = rig->GetComponent<CameraFollower>();
    const auto lens = rig->GetComponentInChildren<Camera>();
    ASSERT_TRUE(lens);
    const float height = rig->Position().y;
    const float behind = follower->CamZOffeset;
    int checked = 0;
    for (const Template& entry : Template::InFolder("rooms")) {
        const auto kit = entry.Read<RoomKit>();
        if (!kit) continue;
        SCOPED_TRACE(entry.Name());
        ++checked;
        const RoomGrid& grid = kit->Grid();
        const auto map = entry.Read<BaseMap>();
        const float ground = map->m_BakedLightPrefab.Read<RoomSetting>()->m_GroundHeight;
        const bool isArena = entry.Read<Room>()->m_RoomType == RoomType::BOSS_ROOM;
        // Where the spot that it looks at may be, and how far the camera stands back from it.
        const Vec2 walls = grid.InnerReach();
        const Vec2 low = isArena ? -walls : Vec2(-map->m_CameraReachX, map->m_CameraMinZ + behind);
        const Vec2 high = isArena ? walls : Vec2(map->m_CameraReachX, map->m_CameraMaxZ + behind);
        const float drawBack = isArena ? std::max(follower->m_MaxDrawBack, follower->m_MaxDrawBackIfRoom) : 1;

        const CellBlock land = kit->Land();
        const float half = RoomGrid::CELL_SIZE / 2;
        const Vec3 farLeft = grid.CenterOf(land.first), nearRight = grid.CenterOf(land.last);
        const Rect dressed{{farLeft.x - half, nearRight.z - half}, {nearRight.x + half, farLeft.z + half}};
        float worst = 0;
        std::string where;
        for (const glm::ivec2& window : WINDOWS) {
            Engine::Get<Display>().SetSize(window);
            for (const Vec2& spot : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
                rig->SetPosition({spot.x, height * drawBack, spot.y - behind * drawBack});
                for (const Vec2& corner : PICTURE_CORNERS) {
                    const Vec3 near = lens->ViewportToWorldPoint(Vec3(corner, 1));
                    const Vec3 far = lens->ViewportToWorldPoint(Vec3(corner, 2));
                    ASSERT_LT(far.y, near.y) << "the picture reaches the horizon";
                    const Vec3 onGround = Mix(near, far, (near.y - ground) / (near.y - far.y));
                    const Vec2 past = glm::max(dressed.min - Vec2(onGround.x, onGround.z),
                                               Vec2(onGround.x, onGround.z) - dressed.max);
                    if (std::max(past.x, past.y) <= worst) continue;
                    worst = std::max(past.x, past.y);
                    where = fmt::format(
                        "the corner ({}, {}) of the {}x{} picture, looking at ({}, {}), falls on ({:.1f}, "
                        "{:.1f}), {:.1f} m past the land",
                        corner.x, corner.y, window.x, window.y, spot.x, spot.y, onGround.x, onGround.z, worst);
                }
            }
        }
        EXPECT_EQ(worst, 0) << where;
    }
    EXPECT_GT(checked, 400);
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
        // The lab has rooms of other settings, but each later world keeps to its own.
        if (WorldOf(level) > 1) {
            for (const Template& room : config->rooms) {
                EXPECT_EQ(room.Read<BaseMap>()->m_BakedLightPrefab.Name(), SETTINGS[WorldOf(level) - 1]) << room.Name();
            }
        }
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
