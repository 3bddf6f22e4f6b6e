#include <benchmark/benchmark.h>

#include <array>

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/bullets/Bullet.h"
#include "core/pools/PrefabManager.h"
#include "core/pools/SimplePool.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"
#include "engine/world/ContactFinder.h"
#include "engine/world/Physics.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/Room.h"

namespace qv {
namespace {

/// Common kinds of the first world, which walk, chase, fly and shoot.
constexpr std::array ENEMY_KINDS = {"Enemy0", "Enemy1", "Enemy2", "Enemy3", "Enemy9", "Enemy10", "Enemy21", "Enemy5"};
constexpr const char* SHOT = "BulletEnemy_1";
/// Inside the walls of the first room, about the hero.
constexpr float SPREAD_X = 5;
constexpr float SPREAD_Z = 7;
constexpr float SHOT_HEIGHT = 0.8f;
constexpr float SHOT_SPEED = 2;

Vec3 AnywhereInTheRoom(float height) {
    return {Random::Range(-SPREAD_X, SPREAD_X), height, Random::Range(-SPREAD_Z, SPREAD_Z)};
}

/// A match of the first level whose room is kept full: so many living enemies and enemy shots in flight, and a hero
/// who is never let die.
class CrowdedMatch {
public:
    CrowdedMatch(int enemies, int shots) : m_EnemyCount(enemies), m_ShotCount(shots) {
        m_Game.Start();
        WaitUntilSettled(m_Game);
        StartBattle(m_Game, {});
        Refill();
    }

    Harness& Game() { return m_Game; }

    /// Puts back what died or broke in the last frame, and heals the hero.
    void Refill() {
        const auto match = IngameManager::Instance();
        std::erase_if(m_Enemies, [](const Ref<Enemy>& enemy) { return !enemy || enemy->IsDead(); });
        while (std::ssize(m_Enemies) < m_EnemyCount) {
            const Template& kind = Template::Require(ENEMY_KINDS[m_Enemies.size() % ENEMY_KINDS.size()]);
            const auto enemy = SimplePool::Spawn(kind, AnywhereInTheRoom(0))->GetComponent<Enemy>();
            enemy->m_IsSpawnedInstance = true;
            enemy->BattleCry();
            if (match->m_CurrentRoom) ++match->m_CurrentRoom->m_RequiredKillAmount;
            m_Enemies.push_back(enemy);
        }
        std::erase_if(m_Shots, [](const Ref<Bullet>& shot) { return !shot || !shot->IsActiveAndEnabled(); });
        while (std::ssize(m_Shots) < m_ShotCount) {
            const auto shot = PrefabManager::Instance()
                                  ->SpawnBulletPool(SHOT, AnywhereInTheRoom(SHOT_HEIGHT))
                                  ->GetComponent<Bullet>();
            shot->InitBullet(BigNumber(1), IngameType::PLAYER);
            shot->InitSpeed(SHOT_SPEED, SHOT_SPEED, SHOT_SPEED, 0);
            shot->FireToward(DirectionOfYaw(Random::Range(0.0f, 360.0f)), true);
            m_Shots.push_back(shot);
        }
        if (const auto hero = match->CurrentCharacter()) hero->SetHP(hero->GetMaxHP());
    }

private:
    Harness m_Game;
    int m_EnemyCount, m_ShotCount;
    std::vector<Ref<Enemy>> m_Enemies;
    std::vector<Ref<Bullet>> m_Shots;
};

/// Shows, per physics step, the colliders, the pairs that the index offered and those that touched, the steps a frame,
/// and the time per collider and contact: the step's work, against which a crowded room's cost should hold steady.
void CountContacts(benchmark::State& state, const ContactTally& before) {
    const ContactTally& after = Physics::Tally();
    const double steps = static_cast<double>(std::max<int64_t>(after.steps - before.steps, 1));
    const auto perStep = [&](int64_t ContactTally::* count) {
        return benchmark::Counter(static_cast<double>(after.*count - before.*count) / steps);
    };
    state.counters["colliders"] = perStep(&ContactTally::colliders);
    state.counters["candidates"] = perStep(&ContactTally::candidates);
    state.counters["contacts"] = perStep(&ContactTally::contacts);
    state.counters["steps"] = benchmark::Counter(steps / static_cast<double>(std::max<int64_t>(state.iterations(), 1)));
    const auto work = static_cast<double>(after.colliders - before.colliders + after.contacts - before.contacts);
    // The processor time of the frames over all that their steps held.
    state.counters["per_item"] = benchmark::Counter(work, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// A timed frame of `Battle`, apart, so that a run under callgrind can count it alone (`--toggle-collect=*TimedFrame*`)
/// and leave out the setting up and the refills: see the README's Speed section.
[[gnu::noinline]] void TimedFrame(Harness& game) {
    game.Step();
}

/// One whole frame, undrawn, of a match with `range(0)` real enemies and ten times as many enemy shots.
void Battle(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    CrowdedMatch match(enemies, enemies * 10);
    const ContactTally before = Physics::Tally();
    for (auto frame : state) {
        TimedFrame(match.Game());
        state.PauseTiming();
        match.Refill();
        state.ResumeTiming();
    }
    CountContacts(state, before);
}

/// An ordinary fight of level 1, with the bot playing, stepped and drawn at the phone's size.
void BattleFrame(benchmark::State& state) {
    Harness game;
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {});
    game.SetBot(true);
    game.Capture();
    for (auto frame : state) {
        game.Step();
        Engine::Get<Renderer>().Draw(Display::DEFAULT_SIZE);
        glFinish();
    }
}

/// Ten seconds, a frame at a time and undrawn, of a boss fight in boss mode with the bot playing: the camera frames the
/// reach of the boss's model over its clips and turns, and the marks of its blows with the hero, in every frame. The
/// Dune Tyrant (17) has the largest model; Pyrrhax (11) breathes along a lane on the floor that its clip grows, which
/// the camera frames too.
void BossFrame(benchmark::State& state) {
    const int boss = static_cast<int>(state.range(0));
    Harness game;
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {.mode = GameMode::BOSS, .number = boss});
    game.SetBot(true);
    game.WaitUntil(
        [] {
            return std::ranges::any_of(IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY),
                                       [](const auto& entity) {
                                           const auto enemy = entity.template As<Enemy>();
                                           return enemy && enemy->m_EnemyType == EnemyType::BOSS && !enemy->IsDead();
                                       });
        },
        "the boss");
    for (auto frame : state) game.Step();
}

BENCHMARK(Battle)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BossFrame)->Arg(17)->Arg(11)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv
