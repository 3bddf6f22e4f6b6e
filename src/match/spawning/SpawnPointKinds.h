#pragma once

#include <vector>

#include "match/spawning/SpawnPoint.h"

namespace qv {

/// Releases all its enemies in its first frame.
class InstanceSpawnPoint final : public SpawnPoint {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void Spawn() override;
    int GetEnemyCount() const override { return amount; }

private:
    Ref<Node> m_EditorPoint;
};

/// What the two timed kinds share: the hero entering the trigger starts a timer that releases one enemy at a time.
class TimedSpawnPoint : public SpawnPoint {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    /// Seconds between releases.
    float m_SpawnRate = 1;
    Ref<Collider> m_Collider;

protected:
    void RunTimer();

    float m_SpawningTime = 0;
};

/// Releases its enemies one by one, each with an effect, and then switches itself off.
class TimingSpawnPoint final : public TimedSpawnPoint {
public:
    TimingSpawnPoint() { spawnType = SpawnType::TIMING; }

    void Describe(Fields& fields) override;
    void OnEnable() override { m_SpawningTime = m_SpawnRate; }
    void OnUpdate() override;
    void OnTriggerExit(Collider& other) override;

    void Spawn() override;

    bool IsPauseWhenPlayerOutside = false;

private:
    std::vector<Ref<ParticleSystem>> m_SpawningEffect;
};

/// Releases an enemy of its own template while the hero is inside, the first at each entry.
class TypeTimingSpawnPoint final : public TimedSpawnPoint {
public:
    TypeTimingSpawnPoint() { spawnType = SpawnType::TYPE_TIMING; }

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnTriggerExit(Collider& other) override;

    void Spawn() override;
    void StartSpawn() override;
    Ref<Node> GetNextEnemy() override;
    bool IsOverEnemy() const override { return m_CurrentSpawningAmount >= amount; }

private:
    Template m_EnemyPrefab;
    int m_CurrentSpawningAmount = 0;
};

/// Releases one enemy from its source for every so many kills. Whoever places it must give it a source and an over
/// test, and report the kills.
class KilledCountSpawnPoint final : public SpawnPoint {
public:
    KilledCountSpawnPoint() { spawnType = SpawnType::KILLED_COUNT; }

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Spawn() override;
    void MarkKill();
    bool IsGoodToSpawn() const;

private:
    int m_SpawnRateByKill = 0;
    int m_CurrentSpawnAmount = 0;
    int m_CurrentKilledCount = 0;
};

/// Releases, at each wave of its room, the next of the enemies that the room carries switched off.
class WaveSpawnPoint final : public SpawnPoint {
public:
    WaveSpawnPoint() { spawnType = SpawnType::WAVE; }

    void Describe(Fields& fields) override;

    void Spawn() override;
    int GetEnemyCount() const override { return static_cast<int>(m_EnemyQueues.size()); }
    Ref<Node> GetNextEnemy() override;
    bool IsOverEnemy() const override { return m_CurrentWave >= GetEnemyCount(); }
    void PlayPreSpawnEffect();
    void StopPreSpawnEffect();

    std::vector<Ref<Node>> m_EnemyQueues;

private:
    std::vector<Ref<Node>> m_PreSpawnEffect;
    int m_CurrentWave = 0;
};

/// A timed spawner outside any room's count. It places its enemies and leaves them asleep.
class EnemySpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void StartSpawn() { IsSpawning = true; }

private:
    Template m_EnemyPrefab;
    int m_Amount = 0;
    float m_SpawnRate = 1;
    Ref<Collider> m_Collider;
    int m_CurrentSpawningAmount = 0;
    float m_SpawningTime = 0;
    bool IsSpawning = false;
};

}  // namespace qv
