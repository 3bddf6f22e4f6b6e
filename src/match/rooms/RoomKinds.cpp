/*
 * Sets the kill targets of normal and wave rooms, and times the waves. Both Init methods call
 * Room::Init first, as it resets the target and drops empty points. After that, OnRunning warns of
 * each wave and releases it through Spawn until none is left.
 */
#include "match/rooms/RoomKinds.h"

#include "engine/scene/Random.h"
#include "match/spawning/SpawnPointKinds.h"

namespace qv {
namespace {

constexpr float WAVE_WARNING_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(RoomNormal);
REGISTER_COMPONENT(RoomWave);
REGISTER_COMPONENT(RoomBoss);
REGISTER_COMPONENT(RoomManager);

void RoomNormal::Init() {
    Room::Init();
    for (const auto& point : m_SpawnPoints) m_RequiredKillAmount += point->GetEnemyCount();
}

void RoomWave::Describe(Fields& fields) {
    Room::Describe(fields);
    fields("m_SpawnRate", m_SpawnRate);
}

void RoomWave::Init() {
    Room::Init();
    m_NextSpawnTime = 0;
    IsSpawning = false;
    // A room without queues fails here, because `at` throws on an empty list.
    m_SelectedEnemyQueue = m_EnemyQueues.at(Random::Range(0, static_cast<int>(m_EnemyQueues.size())));
    m_CurrentWave = 0;
    m_WaveCount = static_cast<int>(m_SelectedEnemyQueue.enemyQueue.size());
    for (const auto& point : m_SpawnPoints) {
        if (point->spawnType != SpawnType::WAVE) continue;
        m_WaveSpawnPoints.push_back(point.As<WaveSpawnPoint>());
        m_RequiredKillAmount += point->GetEnemyCount();
    }
}

void RoomWave::OnRunning() {
    Room::OnRunning();
    if (m_CurrentWave >= m_WaveCount || m_Time <= m_NextSpawnTime) return;
    // Makes the warning start once for each wave, although this runs every frame.
    if (!IsSpawning) {
        IsSpawning = true;
        PlayPreSpawnEffect();
    }
    if (m_Time > m_NextSpawnTime + WAVE_WARNING_SECONDS) Spawn();
}

void RoomWave::Spawn() {
    IsSpawning = false;
    ++m_CurrentWave;
    // Counts from the planned time, not from m_Time, so late frames do not add up. At a rate of 5,
    // warnings come just after 0, 6 and 12 seconds, and waves just after 1, 7 and 13.
    m_NextSpawnTime += m_SpawnRate + WAVE_WARNING_SECONDS;
    for (const auto& point : m_WaveSpawnPoints) point->Spawn();
    StopPreSpawnEffect();
}

void RoomWave::PlayPreSpawnEffect() {
    for (const auto& point : m_WaveSpawnPoints) point->PlayPreSpawnEffect();
}

void RoomWave::StopPreSpawnEffect() {
    for (const auto& point : m_WaveSpawnPoints) point->StopPreSpawnEffect();
}

}  // namespace qv
