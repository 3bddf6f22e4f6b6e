// The land round a boss's arena, seen as the bot fights there: the camera draws back and swings about to keep the boss
// in the picture, and the ground at every corner of the picture is still the arena's own land.
#include <gmock/gmock.h>

#include <sstream>

#include "core/camera/CameraFollower.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/render/Camera.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "match/rooms/kit/RoomSetting.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr glm::ivec2 SIZES[] = {{540, 960}, {540, 1200}};
constexpr Vec2 PICTURE_CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

struct Arena {
    Battle battle;
    const char* name;
};

/// The bosses whose framing reaches farthest, one or two of each setting.
constexpr Arena ARENAS[] = {
    {{.mode = GameMode::BOSS, .number = 5}, "SubjectZero"}, {{.mode = GameMode::BOSS, .number = 8}, "Caldera"},
    {{.mode = GameMode::BOSS, .number = 11}, "Pyrrhax"},    {{.mode = GameMode::BOSS, .number = 17}, "DuneTyrant"},
    {{.mode = GameMode::BOSS, .number = 22}, "RimeWraith"}, {{.mode = GameMode::BOSS, .number = 23}, "VorekPrime"},
};

class ArenaLand : public testing::TestWithParam<std::tuple<Arena, glm::ivec2>> {};

TEST_P(ArenaLand, LiesUnderAllOfThePictureWhileTheBotFightsTheBoss) {
    const auto& [arena, size] = GetParam();
    Harness game(AppOptions{.size = size});
    SeedFixtureProfile(game, "midgame");
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, arena.battle);
    constexpr int FRAMES = 2400;
    int frames = 0, drawnBack = 0;
    float worst = 0;
    std::string where;
    game.m_BeforeFrame = [&] {
        const auto match = IngameManager::Instance();
        const auto lens = IngameEntityManager::Instance()->MainCamera();
        if (!match || !match->m_CurrentRoom || !lens) return;
        const auto kit = match->m_CurrentRoom->GetComponent<RoomKit>();
        if (!kit) return;
        ++frames;
        const auto follower = match->m_CameraFollower;
        drawnBack += follower->Position().y > Template::Require("BattleCamera").Prototype().Position().y * 1.2f;
        const RoomGrid& grid = kit->Grid();
        const CellBlock land = kit->Land();
        const float half = RoomGrid::CELL_SIZE / 2;
        const Vec3 farLeft = grid.CenterOf(land.first), nearRight = grid.CenterOf(land.last);
        const Rect dressed{{farLeft.x - half, nearRight.z - half}, {nearRight.x + half, farLeft.z + half}};
        const float ground =
            match->m_CurrentRoom->GetComponent<BaseMap>()->m_BakedLightPrefab.Read<RoomSetting>()->m_GroundHeight;
        for (const Vec2& corner : PICTURE_CORNERS) {
            const Vec3 near = lens->ViewportToWorldPoint(Vec3(corner, 1));
            const Vec3 far = lens->ViewportToWorldPoint(Vec3(corner, 2));
            const Vec3 onGround = Mix(near, far, (near.y - ground) / (near.y - far.y));
            const Vec2 at(onGround.x, onGround.z);
            const Vec2 past = glm::max(dressed.min - at, at - dressed.max);
            if (std::max(past.x, past.y) <= worst) continue;
            worst = std::max(past.x, past.y);
            std::ostringstream text;
            text << "in frame " << frames << " the corner (" << corner.x << ", " << corner.y << ") falls on (" << at.x
                 << ", " << at.y << "), " << worst << " m past the land";
            where = text.str();
        }
    };
    game.SetBot(true);
    (void)game.RunUntil([&] { return frames >= FRAMES || !IngameManager::Instance(); }, 300);
    game.m_BeforeFrame = nullptr;
    ASSERT_GT(frames, FRAMES / 2) << "the fight hardly lasted";
    EXPECT_GT(drawnBack, 0) << "the camera never drew back, so the farthest land was never seen";
    EXPECT_EQ(worst, 0) << where;
}

INSTANTIATE_TEST_SUITE_P(Bosses, ArenaLand, testing::Combine(testing::ValuesIn(ARENAS), testing::ValuesIn(SIZES)),
                         [](const auto& info) {
                             const glm::ivec2 size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.x) + "x" +
                                    std::to_string(size.y);
                         });

}  // namespace
}  // namespace qv
