// A seeded run plays the same in any window: what a taller picture shows more of changes only what is drawn, over a
// whole level and its boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "drive/Battles.h"
#include "drive/GameState.h"
#include "drive/Harness.h"
#include "engine/scene/Random.h"
#include "journeys/BotLaps.h"
#include "match/IngameManager.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr glm::ivec2 SHORT_WINDOW{540, 960}, TALL_WINDOW{540, 1200};
/// Subject Zero's level. With the hero by the gate of its first room, a spot just past the room's lower wall is below
/// the lower edge of the short window's picture and inside the tall one's.
constexpr int LEVEL = 10;
constexpr Vec3 HERO_BY_THE_GATE{0, 0, 8};
constexpr Vec3 BELOW_THE_SHORT_PICTURE{0, 0, -11.5f};

/// What the match is, second by second to the win: the fighters, the match record and where gameplay's sequence has
/// got to.
std::vector<std::string> PlayWithAHitOutOfTheShortView(glm::ivec2 size) {
    Harness game(AppOptions{.size = size});
    SeedFixtureProfile(game, "veteran");
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {.number = LEVEL});
    const Ref<Character> hero = IngameManager::Instance()->CurrentCharacter();
    hero->IsHoldingAttack = true;
    hero->Self().SetPosition(HERO_BY_THE_GATE);
    game.Wait(1);
    const Ref<Enemy> enemy = LivingEnemies().front().As<Enemy>();
    const Vec3 spot = enemy->Position();
    enemy->Self().SetPosition(BELOW_THE_SHORT_PICTURE);
    game.Step();
    EXPECT_EQ(enemy->IsVisible, size == TALL_WINDOW) << "the spot is no longer seen by one window only";
    // As a drone's shot or a barrel's blast would, from out of the short window's sight.
    enemy->OnHit(1, {}, DamageType::NORMAL, DamageType2::BULLET);
    EXPECT_TRUE(!enemy->IsDead() && enemy->GetHP() < enemy->GetMaxHP()) << "the blow did not land";
    enemy->Self().SetPosition(spot);
    hero->IsHoldingAttack = false;

    std::vector<std::string> seconds;
    FightThrough(game, [&] {
        Json state = GameState();
        state.Erase("profile");
        RandomStream gameplay = Random::Stream();
        seconds.push_back(state.Dump() + " next draw " + std::to_string(gameplay.Next()));
        return IsWon();
    });
    return seconds;
}

TEST(SeededRun, PlaysTheSameInAShortAndInATallWindow) {
    const std::vector<std::string> inShort = PlayWithAHitOutOfTheShortView(SHORT_WINDOW);
    const std::vector<std::string> inTall = PlayWithAHitOutOfTheShortView(TALL_WINDOW);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(inShort.size(), inTall.size());
    for (size_t second = 0; second < std::min(inShort.size(), inTall.size()); ++second) {
        ASSERT_EQ(inShort[second], inTall[second]) << "after " << second + 1 << " s";
    }
}

}  // namespace
}  // namespace qv
