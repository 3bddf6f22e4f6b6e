// The bot reads the marks of a boss's blows on the floor as a player does: not at once, but in time to step out of
// them.
#include <gtest/gtest.h>

#include "combat/enemies/bosses/Boss1.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/heroes/Character.h"
#include "match/IngameManager.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

constexpr float SLAM_RADIUS = 2.4f, SLAM_SECONDS = 1;
constexpr float LANE_HALF_LENGTH = 5;
/// Sooner than a player could move for what he has just seen.
constexpr double TOO_SOON = 0.15;
/// The hero's body, which must be out of the mark and not only his feet.
constexpr float HERO_RADIUS = 0.42f;

TEST(BotSight, StepsOutOfAMarkOnTheFloorAfterAPlayersReaction) {
    struct Case {
        const char* blow;
        bool isLane;
        float seconds;
    };
    ArenaMatch game;
    for (const auto [blow, isLane, seconds] :
         {Case{"a slam's ring", false, SLAM_SECONDS}, Case{"a charge's lane", true, Boss1::CHARGE_WIND_UP}}) {
        game.Begin();
        // With nothing to fight and the gate shut, the bot stands where it is.
        ++ArenaMatch::Match()->m_CurrentRoom->m_RequiredKillAmount;
        game.SetBot(true);
        game.Wait(0.5);
        const Ref<Character> hero = ArenaMatch::Hero();
        const Vec3 start = hero->Position();

        const Vec3 along = Axis::RIGHT * LANE_HALF_LENGTH;
        const Ref<BossWarning> mark =
            isLane ? BossWarning::ShowLane(start - along, start + along, Boss1::LANE_WIDTH, seconds)
                   : BossWarning::ShowCircle(start, SLAM_RADIUS, seconds);
        ASSERT_TRUE(mark) << blow;
        game.Wait(TOO_SOON);
        EXPECT_LT(Distance(hero->Position(), start), 0.05f) << blow << ": it moved before it could have read the mark";

        game.Wait(seconds - TOO_SOON - 1.0 / 60);
        const Vec3 offset = hero->Position() - start;
        const float clearance =
            isLane ? std::abs(offset.z) - Boss1::LANE_WIDTH / 2 : Length(WithY(offset, 0)) - SLAM_RADIUS;
        EXPECT_GT(clearance, HERO_RADIUS) << blow << ": still in the mark as it ends";
        game.SetBot(false);
    }
}

}  // namespace
}  // namespace qv
