#pragma once

#include <vector>

#include "match/rooms/Room.h"

namespace qv {

class WaveSpawnPoint;

/// A room whose kill target is the sum of what its points count.
class RoomNormal final : public Room {
public:
    void Init() override;
};

/// A room that announces and releases waves by its own clock, whatever has been killed.
class RoomWave final : public Room {
public:
    RoomWave() { m_RoomType = RoomType::WAVE_ROOM; }

    void Describe(Fields& fields) override;

    void Init() override;
    void OnRunning() override;
    bool IsGoodToPass() const override { return m_CurrentKillAmount >= m_RequiredKillAmount; }
    void Spawn();
    void PlayPreSpawnEffect();
    void StopPreSpawnEffect();

    int m_WaveCount = 0;
    /// The number of waves released.
    int m_CurrentWave = 0;
    /// Seconds from one wave to the warning of the next.
    float m_SpawnRate = 5;

private:
    float m_NextSpawnTime = 0;
    bool IsSpawning = false;
    std::vector<Ref<WaveSpawnPoint>> m_WaveSpawnPoints;
};

/// A boss's arena, which has its own music.
class RoomBoss final : public Room {
public:
    RoomBoss() { m_RoomType = RoomType::BOSS_ROOM; }
};

/// Marks the node that holds a scene's rooms.
class RoomManager final : public Component {};

}  // namespace qv
