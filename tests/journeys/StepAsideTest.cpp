// A boss's mark on the floor is worth something only if a player who sees it can still get out of the way. Here the
// hero stands where the blow is aimed, does nothing for a player's reaction after the mark shows, and then walks
// straight out of it at his own pace. By the time the blow comes, he must be clear of the mark and of the body that
// follows it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/heroes/Character.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

/// How long a player takes to act on what he has just seen.
constexpr double REACTION = 0.25;
constexpr Vec3 BOSS_PLACE{0, 0, 3};
/// The hero stands close in front of the boss, where a dash reaches him first.
constexpr float HERO_DISTANCE = 4;
/// Longer than any warning and its blow take.
constexpr double PATIENCE = 4;

struct Blow {
    const char* boss;
    const char* name;
    /// Starts the blow, as the boss's own cycle would.
    std::function<void(Enemy&)> begin;
    /// A lane is left sideways and comes when the boss sets off; a ring is left from its middle and comes when the
    /// boss lands on it.
    bool isLane;
};

template <class State>
std::function<void(Enemy&)> Enter() {
    return [](Enemy& boss) { boss.m_StateMachine.ChangeState(State::Instance()); };
}

/// Half the width of the boss's body across its way, and more for a body whose shape is wider than it is long.
float BodyReach(const Enemy& boss) {
    const Vec2 reach = boss.m_Collider->WorldShape().Reach();
    return std::max(reach.x, reach.y);
}

std::vector<Ref<BossWarning>> Warnings() {
    return Node::FindAll<BossWarning>();
}

// Ironhorn runs only at a hero 7 metres away or more, which takes its body a second; Pyrrhax's bite and the Sand
// Pharaoh's beams are shots, marked for as long as their clips wind up.
TEST(StepAside, EveryMarkOfABodyBlowLeavesAPlayerTimeToLeaveIt) {
    const std::vector<Blow> blows = {
        {"Boss1", "Subject Zero's charge", Enter<BossAttackChargeState>(), true},
        {"Boss1", "Subject Zero's slam", Enter<BossAttackJumpSlamState>(), false},
        {"Boss2", "the Dune Tyrant's dash", Enter<EnemyChaseState>(), true},
        {"Boss2", "the Dune Tyrant's leap", Enter<EnemyJumpState>(), false},
        {"MiniBoss12", "Sickle's charge", Enter<EnemyChaseState>(), true},
        {"MiniBoss12", "Sickle's leap", Enter<EnemyJumpState>(), false},
        {"MiniBoss10", "Whiteout's leap", Enter<EnemyJumpState>(), false},
        {"MiniBoss17", "Ashwing's dash", Enter<EnemyChaseState>(), true},
        {"MiniBoss9", "the Hive Queen's dash", Enter<EnemyChaseState>(), true},
        {"MiniBoss11", "the Harvest King's leap", Enter<EnemyJumpState>(), false},
    };
    ArenaMatch game(ArenaOptions{});
    bool isFirst = true;
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.name);
        if (!std::exchange(isFirst, false)) game.Begin();
        ++ArenaMatch::Match()->m_CurrentRoom->m_RequiredKillAmount;
        const Ref<Enemy> boss = game.Place(blow.boss, BOSS_PLACE);
        ASSERT_TRUE(boss);
        const Ref<Character> hero = ArenaMatch::Hero();
        // Neither side is worn down or thrown off its stride by the other's hits.
        game.m_BeforeFrame = [hero, boss] {
            hero->SetImmunityTime(1);
            if (!boss->IsDead()) boss->SetImmunityTime(1);
        };
        const Vec3 heroPlace = BOSS_PLACE - Vec3(0, 0, HERO_DISTANCE);
        hero->Self().SetPosition(heroPlace);
        game.Step();
        boss->Self().SetForward(heroPlace - boss->Position());
        const float body = BodyReach(*boss);
        const float heroRadius = hero->Self().FindChild("HitBox")->GetComponent<Collider>()->WorldShape().radius;
        for (const auto& warning : Warnings()) warning->Hide();

        blow.begin(*boss);
        ASSERT_TRUE(game.RunUntil([] { return !Warnings().empty(); }, PATIENCE)) << "no mark showed";
        const Ref<BossWarning> mark = Warnings().front();
        const double shown = Time::Now();
        const Vec3 bossAtMark = boss->Position();
        const Vec3 middle = WithY(mark->Self().Position(), 0);
        // A lane is left at right angles to its way; a ring, from its middle, any way at all.
        const Vec3 along = blow.isLane ? Normalized(WithY(mark->Self().Forward(), 0)) : Vec3(0, 0, 1);
        const Vec3 aside = Vec3(along.z, 0, -along.x);
        const float half = blow.isLane ? mark->Self().LocalScale().x / 2 : mark->Self().LocalScale().x;

        game.Wait(REACTION);
        game.HoldStick({aside.x, aside.z});
        const auto hasCome = [&] {
            if (blow.isLane) return Distance(WithY(boss->Position(), 0), WithY(bossAtMark, 0)) > 0.02f;
            return Distance(WithY(boss->Position(), 0), middle) < 0.15f;
        };
        ASSERT_TRUE(game.RunUntil(hasCome, PATIENCE)) << "the blow never came";
        game.HoldStick({});

        const Vec3 off = WithY(hero->Position(), 0) - middle;
        const float out = blow.isLane ? std::abs(Dot(off, aside)) : Length(off);
        const float clear = std::max(half, body) + heroRadius;
        EXPECT_GE(out, clear) << fmt::format("{:.2f} s after the mark showed, the hero was {:.2f} m out of {:.2f}",
                                             Time::Now() - shown, out, clear);
        game.m_BeforeFrame = {};
        boss->Kill();
    }
}

}  // namespace
}  // namespace qv
