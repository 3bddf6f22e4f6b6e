// The land round a boss's arena, seen as the bot fights there: the camera draws back and swings about to keep the boss
// in the picture, and the ground at every corner of the picture is still the arena's own land.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/camera/CameraFollower.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/render/Camera.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "support/LandView.h"
#include "support/NamedBattles.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

/// The bosses whose framing reaches farthest, one or two of each setting.
constexpr NamedBattle ARENAS[] = {
    {{.mode = GameMode::BOSS, .number = 5}, "SubjectZero"}, {{.mode = GameMode::BOSS, .number = 8}, "Caldera"},
    {{.mode = GameMode::BOSS, .number = 11}, "Pyrrhax"},    {{.mode = GameMode::BOSS, .number = 17}, "DuneTyrant"},
    {{.mode = GameMode::BOSS, .number = 22}, "RimeWraith"}, {{.mode = GameMode::BOSS, .number = 23}, "VorekPrime"},
};

/// How much farther off than at rest the camera must come, at least once, for the farthest land to be in the picture.
/// Caldera in the tall window, with the hero kept out of its falling fire, draws it back barely a fifth.
constexpr float DRAWN_BACK = 1.15f;

class ArenaLand : public testing::TestWithParam<std::tuple<NamedBattle, glm::ivec2>> {};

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
        if (!match->m_CurrentRoom->GetComponent<RoomKit>()) return;
        ++frames;
        const auto follower = match->m_CameraFollower;
        drawnBack += follower->Position().y > Template::Require("BattleCamera").Prototype().Position().y * DRAWN_BACK;
        for (const Vec2& corner : PICTURE_CORNERS) {
            const float past = PastTheLand(*lens, *match->m_CurrentRoom, corner);
            if (past <= worst) continue;
            worst = past;
            where = fmt::format("in frame {} the corner ({}, {}) falls {:.2f} m past the land", frames, corner.x,
                                corner.y, past);
        }
    };
    game.SetBot(true);
    (void)game.RunUntil([&] { return frames >= FRAMES || !IngameManager::Instance(); }, 300);
    game.m_BeforeFrame = nullptr;
    ASSERT_GT(frames, FRAMES / 2) << "the fight hardly lasted";
    EXPECT_GT(drawnBack, 0) << "the camera never drew back, so the farthest land was never seen";
    EXPECT_EQ(worst, 0) << where;
}

INSTANTIATE_TEST_SUITE_P(Bosses, ArenaLand,
                         testing::Combine(testing::ValuesIn(ARENAS), testing::ValuesIn(WINDOW_SIZES)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + SizeName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace qv
