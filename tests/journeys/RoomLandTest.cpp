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
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "support/LandView.h"
#include "support/NamedBattles.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

/// Long enough for the camera to settle on the corner.
constexpr int FRAMES_IN_A_CORNER = 90;
constexpr int FRAMES_BETWEEN_SHAKES = 20;
/// How far from the walls the hero stands.
constexpr float CLEAR_OF_THE_WALLS = 0.7f;

/// The first room of each is an ordinary one. Only the first world's levels are played in the campaign, so the others
/// come from the tower.
constexpr NamedBattle WORLDS[] = {
    {{.mode = GameMode::CAMPAIGN, .number = 6}, "lab"},
    {{.mode = GameMode::TOWER, .number = 21}, "lava"},
    {{.mode = GameMode::TOWER, .number = 41}, "desert"},
    {{.mode = GameMode::TOWER, .number = 61}, "ice"},
};

class RoomLand : public testing::TestWithParam<NamedBattle> {};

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

    int frames = 0;
    float worst = -1;
    std::string where;
    game.m_BeforeFrame = [&] {
        const auto lens = IngameEntityManager::Instance()->MainCamera();
        if (!lens || match->m_CurrentRoom != room) return;
        if (++frames % FRAMES_BETWEEN_SHAKES == 0) match->m_CameraShaker->Shake();
        for (const Vec2& corner : PICTURE_CORNERS) {
            const float past = PastTheLand(*lens, *room, corner);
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
