// The land round an ordinary room, seen with the hero in each corner of the room and the camera shaking: the ground at
// every corner of the tall window's picture is the room's own land, in each world.
#include <gmock/gmock.h>

#include "core/camera/CameraShaker.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/render/Camera.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/player/Player.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "match/rooms/kit/RoomSetting.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr Vec2 PICTURE_CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
/// Long enough for the camera to settle on the corner.
constexpr int FRAMES_IN_A_CORNER = 90;
constexpr int FRAMES_BETWEEN_SHAKES = 20;
/// How far from the walls the hero stands.
constexpr float CLEAR_OF_THE_WALLS = 0.7f;

struct World {
    Battle battle;
    const char* name;
};

/// The first room of each is an ordinary one. Only the first world's levels are played in the campaign, so the others
/// come from the tower.
constexpr World WORLDS[] = {
    {{.mode = GameMode::CAMPAIGN, .number = 6}, "lab"},
    {{.mode = GameMode::TOWER, .number = 21}, "lava"},
    {{.mode = GameMode::TOWER, .number = 41}, "desert"},
    {{.mode = GameMode::TOWER, .number = 61}, "ice"},
};

/// How far past the dressed land a corner of the picture falls on the land's level; below zero while it is within.
float PastTheLand(const Camera& lens, const RoomKit& kit, float ground, Vec2 corner) {
    const RoomGrid& grid = kit.Grid();
    const CellBlock land = kit.Land();
    const float half = RoomGrid::CELL_SIZE / 2;
    const Vec3 farLeft = grid.CenterOf(land.first), nearRight = grid.CenterOf(land.last);
    const Rect dressed{{farLeft.x - half, nearRight.z - half}, {nearRight.x + half, farLeft.z + half}};
    const Vec3 near = lens.ViewportToWorldPoint(Vec3(corner, 1));
    const Vec3 far = lens.ViewportToWorldPoint(Vec3(corner, 2));
    const Vec3 onGround = Mix(near, far, (near.y - ground) / (near.y - far.y));
    const Vec2 at(onGround.x, onGround.z);
    const Vec2 past = glm::max(dressed.min - at, at - dressed.max);
    return std::max(past.x, past.y);
}

class RoomLand : public testing::TestWithParam<World> {};

TEST_P(RoomLand, LiesUnderAllOfThePictureWithTheHeroInEachCornerOfTheRoom) {
    Harness game(AppOptions{.size = {540, 1200}});
    SeedFixtureProfile(game, "veteran");
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, GetParam().battle);
    const auto match = IngameManager::Instance();
    ASSERT_TRUE(match && match->m_CurrentRoom);
    const Ref<Room> room = match->m_CurrentRoom;
    ASSERT_NE(room->m_RoomType, RoomType::BOSS_ROOM);
    const auto kit = room->GetComponent<RoomKit>();
    ASSERT_TRUE(kit);
    const float ground = room->GetComponent<BaseMap>()->m_BakedLightPrefab.Read<RoomSetting>()->m_GroundHeight;

    int frames = 0;
    float worst = -1;
    std::string where;
    game.m_BeforeFrame = [&] {
        const auto lens = IngameEntityManager::Instance()->MainCamera();
        if (!lens || match->m_CurrentRoom != room) return;
        if (++frames % FRAMES_BETWEEN_SHAKES == 0) match->m_CameraShaker->Shake();
        for (const Vec2& corner : PICTURE_CORNERS) {
            const float past = PastTheLand(*lens, *kit, ground, corner);
            if (past <= worst) continue;
            worst = past;
            where = fmt::format("in frame {} the corner ({}, {}) falls {:.2f} m past the land", frames, corner.x,
                                corner.y, past);
        }
    };
    const Vec2 reach = kit->Grid().InnerReach() - CLEAR_OF_THE_WALLS;
    for (const Vec2& spot : {Vec2(-reach.x, reach.y), Vec2(reach.x, reach.y), Vec2(reach.x, -reach.y), -reach}) {
        for (int frame = 0; frame < FRAMES_IN_A_CORNER; ++frame) {
            match->m_Player->SetCharacterPos({spot.x, 0, spot.y});
            game.Step();
        }
    }
    game.m_BeforeFrame = nullptr;
    ASSERT_GE(frames, FRAMES_IN_A_CORNER * 3) << "the room did not last";
    EXPECT_LT(worst, 0) << where;
}

INSTANTIATE_TEST_SUITE_P(Worlds, RoomLand, testing::ValuesIn(WORLDS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
