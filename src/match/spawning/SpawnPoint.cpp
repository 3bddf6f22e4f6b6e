/*
 * Holds the steps that the kinds of spawn point share: scaling to the difficulty, and two ways to
 * bring in an enemy. TakeFromPool fetches one that its caller still has to wake, while Release
 * moves, wakes and reports one that exists already.
 */
#include "match/spawning/SpawnPoint.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "core/pools/SimplePool.h"
#include "engine/render/effects/ParticleSystem.h"

namespace qv {
namespace {

struct Scaling {
    LevelDifficulty difficulty;
    int enemyLevel;
    int extraEnemies;
};

constexpr Scaling SCALINGS[] = {
    {LevelDifficulty::NORMAL, 1, 0},
    {LevelDifficulty::HARD, 5, 3},
    {LevelDifficulty::CRAZY, 10, 5},
};

}  // namespace

REGISTER_COMPONENT(SpawnPoint);

void SpawnPoint::Describe(Fields& fields) {
    fields("enemyPrefab", enemyPrefab);
    fields("markPoint", markPoint);
    fields("amount", amount);
    fields("firstSpawn", firstSpawn);
    fields("SpawnEffect", SpawnEffect);
}

void SpawnPoint::Expose(Operations& operations) {
    operations("StartSpawn", [this] { StartSpawn(); });
}

void SpawnPoint::InitLevelDifficulty(LevelDifficulty difficulty) {
    levelDiffculty = difficulty;
    const auto scaling = std::ranges::find(SCALINGS, difficulty, &Scaling::difficulty);
    if (scaling == std::end(SCALINGS)) return;
    enemyLevel = scaling->enemyLevel;
    // Ends here on NORMAL, so the enemy's template is read only when there are extras to add.
    if (scaling->extraEnemies == 0) return;
    const EnemyType type = enemyPrefab.Read<Enemy>()->m_EnemyType;
    // On HARD an amount of 2 becomes 5. Towers and bosses keep their number, but have already got
    // the higher level.
    if (type != EnemyType::TOWER && type != EnemyType::BOSS) amount += scaling->extraEnemies;
}

Ref<Node> SpawnPoint::GetNextEnemy() {
    return m_GetNextEnemyMethod ? m_GetNextEnemyMethod(Position()) : nullptr;
}

Ref<IngameObject> SpawnPoint::TakeFromPool(const Template& prefab) const {
    return SimplePool::Spawn(prefab, Position(), Self().Rotation())->GetComponent<IngameObject>();
}

void SpawnPoint::Release(Node& enemy) {
    enemy.SetPosition(Position());
    enemy.SetActive(true);
    if (SpawnEffect) SpawnEffect->Play();
    enemy.GetComponent<IngameObject>()->BattleCry();
    m_SpawnCallback(1);
}

}  // namespace qv
