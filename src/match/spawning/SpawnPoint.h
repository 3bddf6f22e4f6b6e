#pragma once

#include <functional>

#include "data/modes/GameMode.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Template.h"

namespace qv {

class IngameObject;
class ParticleSystem;

enum class SpawnType { INSTANCE = 0, TIMING = 1, KILLED_COUNT = 2, TYPE_TIMING = 3, WAVE = 4 };

/// A place in a room that releases enemies. Its kind decides when.
class SpawnPoint : public Component {
public:
    /// Answers an enemy for a position, or nothing.
    using EnemySource = std::function<Ref<Node>(Vec3)>;
    using OverTest = std::function<bool()>;

    void Describe(Fields& fields) override;
    /// Lets a trigger on another node start the point.
    void Expose(Operations& operations) override;

    /// Each call adds the difficulty's extra enemies again.
    virtual void InitLevelDifficulty(LevelDifficulty difficulty);
    virtual void Spawn() {}
    virtual void StartSpawn() { IsSpawning = true; }
    virtual void StopSpawn() { IsSpawning = false; }
    /// What the point adds to its room's kill target.
    virtual int GetEnemyCount() const { return 0; }
    virtual Ref<Node> GetNextEnemy();
    virtual bool IsOverEnemy() const { return currentSpawningAmount >= amount; }

    void SetGetEnemyMethod(EnemySource source) { m_GetNextEnemyMethod = std::move(source); }
    void SetIsOverEnemyMethod(OverTest test) { m_IsOverEnemy = std::move(test); }
    void SetSpawnCallback(Callback<int> callback) { m_SpawnCallback = std::move(callback); }

    SpawnType spawnType = SpawnType::INSTANCE;
    LevelDifficulty levelDiffculty = LevelDifficulty::NORMAL;
    Template enemyPrefab;
    Ref<Node> markPoint;
    int enemyLevel = 1;
    int amount = 0;
    bool firstSpawn = false;
    Ref<ParticleSystem> SpawnEffect;
    /// It has done its work, and no longer guides the hero.
    bool IsSpawned = false;
    /// Its timer runs.
    bool IsSpawning = false;
    int currentSpawningAmount = 0;

protected:
    /// An enemy from its pool, placed at the point and not yet woken.
    Ref<IngameObject> TakeFromPool(const Template& prefab) const;
    /// Brings an enemy that exists already to the point, and wakes it.
    void Release(Node& enemy);

    EnemySource m_GetNextEnemyMethod;
    OverTest m_IsOverEnemy;
    Callback<int> m_SpawnCallback;
};

}  // namespace qv
