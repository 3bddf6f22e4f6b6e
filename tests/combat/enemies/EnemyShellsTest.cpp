#include <gtest/gtest.h>

#include <string_view>

#include "combat/heroes/bullets/Bullet.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

constexpr Vec3 MUZZLE{0, 1.2f, 6};
constexpr Vec3 LANDING{3, 0, 1};
constexpr float ARC_ANGLE = 45;
constexpr float ARC_PACE = 1.4f;

std::vector<Ref<Node>> LandingMarks() {
    std::vector<Ref<Node>> marks;
    for (const auto& sprite : Node::FindAll<SpriteRenderer>()) {
        if (std::string_view(sprite->Self().Name()).starts_with("ShellLandingMark")) marks.push_back(sprite->GetNode());
    }
    return marks;
}

// A lobbed shot seen from above tells nothing of where it comes down, so the floor shows it for the whole flight.
TEST(EnemyShells, MarkWhereTheyComeDownUntilTheyDo) {
    ArenaMatch game(ArenaOptions{});
    for (const char* name : {"BulletEnemy_Shell", "BulletEnemy_13", "BulletEnemy_Burst"}) {
        SCOPED_TRACE(name);
        const auto shell = Bullet::Spawn(name, MUZZLE);
        ASSERT_TRUE(shell);
        shell->InitBullet(BigNumber(1), IngameType::PLAYER);
        shell->InitSpeed(ARC_PACE, ARC_PACE, ARC_PACE, 0);
        shell->FireCannonSetup(LANDING, ARC_ANGLE, false);
        const auto marks = LandingMarks();
        ASSERT_EQ(marks.size(), 1u);
        const Ref<Node> mark = marks.front();
        EXPECT_NEAR(Distance(mark->Position(), LANDING), 0, 0.05f);

        bool isMarkedThroughout = true;
        game.WaitUntil(
            [&] {
                if (!shell->Self().IsActive()) return true;
                isMarkedThroughout = isMarkedThroughout && mark->IsActive();
                return false;
            },
            "the shell's landing");
        EXPECT_TRUE(isMarkedThroughout);
        game.Wait(0.2);
        EXPECT_FALSE(mark->IsActive()) << "the mark outlasts its shell";
        // A burst leaves shells of its own, which come down in turn.
        game.WaitUntil([] { return LandingMarks().empty(); }, "the last mark's end");
    }
}

}  // namespace
}  // namespace qv
