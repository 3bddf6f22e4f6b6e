// The bot's footing in tight spots: it finds its way past pillars and fences to the gate, from wherever it starts and
// however fast the hero runs, and keeps to one way round what can be passed on either side.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/heroes/Character.h"
#include "match/IngameManager.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

/// Pillars one cell from the side walls, and a laser fence between high walls: see the fixture's map.
struct Obstacle {
    Vec2 center, half;
};
constexpr Obstacle OBSTACLES[] = {
    {{-6.25f, 3.125f}, {0.625f, 0.625f}},
    {{6.25f, -1.875f}, {0.625f, 0.625f}},  // pillars
    {{0, 0.625f}, {1.875f, 0.2f}},         // the fence
    {{-2.5f, 0.625f}, {0.625f, 0.625f}},   // a high wall at its end
};
constexpr int SPOTS_ROUND_EACH = 24;
/// Just clear of the obstacle, as if the hero had run up against it.
constexpr float HERO_GAP = 0.43f;
constexpr double PATIENCE = 15;

/// The rows of spots just below each fence's high walls, where the walkable surface ends: from the middle of one, the
/// surface's routes round the left and the right end of the fence are about as long.
constexpr float BELOW_FENCE_ROWS[] = {2.79f, -3.46f};
constexpr float FENCE_HALF_WIDTH = 1.875f;

class BotFooting : public testing::Test {
protected:
    explicit BotFooting(const char* fixture = "tight-corners") : m_Game({.assets = FixturesFolder() / fixture}) {}

    /// Whether the bot takes the hero through the open gate, from that spot and at that speed.
    bool ReachesTheGate(Vec2 spot, float speed) {
        if (m_Matches++ > 0) m_Game.Begin();
        const auto hero = ArenaMatch::Hero();
        hero->IsHoldingAttack = true;
        hero->m_Movement.moveSpeed = speed;
        hero->Self().SetPosition({spot.x, 0, spot.y});
        ArenaMatch::Match()->ClearRoom();
        const Ref<Room> room = ArenaMatch::Match()->m_CurrentRoom;
        m_Game.SetBot(true);
        const bool isThrough = m_Game.RunUntil([&] { return !(ArenaMatch::Match()->m_CurrentRoom == room); }, PATIENCE);
        m_Game.SetBot(false);
        return isThrough;
    }

    /// Where it was held, if it did not get through.
    std::string Report(Vec2 spot, float speed) {
        if (ReachesTheGate(spot, speed)) return "";
        const Vec3 at = ArenaMatch::Hero()->Position();
        return fmt::format("at speed {} from ({:.2f}, {:.2f}), held at ({:.2f}, {:.2f})", speed, spot.x, spot.y, at.x,
                           at.z);
    }

    ArenaMatch m_Game;
    int m_Matches = 0;
};

class BotBetweenFences : public BotFooting {
protected:
    BotBetweenFences() : BotFooting("fence-rows") {}
};

// An overcharged or hastened hero runs farther between two of the bot's looks than the bot's idea of arriving.
TEST_F(BotFooting, ReachesTheGateFromBesideEveryPillarAndFenceAtEverySpeed) {
    std::vector<std::string> stuck;
    for (const float speed : {7.f, 10.f, 14.f}) {
        for (const Obstacle& obstacle : OBSTACLES) {
            for (int i = 0; i < SPOTS_ROUND_EACH; ++i) {
                const float angle = 2 * PI * static_cast<float>(i) / SPOTS_ROUND_EACH;
                const Vec2 outward{std::cos(angle), std::sin(angle)};
                const Vec2 nearest = glm::clamp(obstacle.center + outward * 10.f, obstacle.center - obstacle.half,
                                                obstacle.center + obstacle.half);
                if (std::string held = Report(nearest + outward * HERO_GAP, speed); !held.empty())
                    stuck.push_back(held);
            }
        }
    }
    EXPECT_TRUE(stuck.empty()) << fmt::format("{}", fmt::join(stuck, "\n"));
}

// Routes from two spots a stride apart may go round the fence on opposite sides; turning with each of them, it would
// walk back and forth below the fence's middle for good.
TEST_F(BotBetweenFences, KeepsToOneWayRoundAFenceFromBelowItsMiddle) {
    std::vector<std::string> stuck;
    for (const float speed : {7.f, 10.f}) {
        for (const float z : BELOW_FENCE_ROWS) {
            for (float x = -FENCE_HALF_WIDTH; x <= FENCE_HALF_WIDTH; x += 0.25f) {
                if (std::string held = Report({x, z}, speed); !held.empty()) stuck.push_back(held);
            }
        }
    }
    EXPECT_TRUE(stuck.empty()) << fmt::format("{}", fmt::join(stuck, "\n"));
}

}  // namespace
}  // namespace qv
