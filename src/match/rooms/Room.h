#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "match/levels/EnemyQueue.h"

namespace qv {

class BaseMap;
class SpawnPoint;

enum class RoomType { WAVE_ROOM = 0, NORMAL_ROOM = 1, BOSS_ROOM = 2 };

/// The unit of play: it scales its spawn points to the difficulty, counts kills and has the director clear it.
class Room : public Component {
public:
    void Describe(Fields& fields) override;
    /// Lists the points of the spawn group, unless the template has listed them all.
    void OnCreate() override;
    void OnUpdate() override;

    virtual void Init();
    virtual void OnRunning();
    virtual bool IsGoodToPass() const { return false; }
    virtual bool IsOverEnemy() const { return false; }
    virtual bool IsAllSpawnDone() const;
    virtual void MarkKill(int amount);

    void OpenGate();
    void HideGate();
    Ref<Node> GetRoomGate() const;
    Vec3 GetSpawnPos() const { return m_StartPoint->Position(); }
    Template GetBakedLightPrefab() const;
    std::vector<Ref<SpawnPoint>> GetUnSpawnedPoint() const;
    /// The earlier of two that are equally near; empty when all have spawned.
    Ref<Node> GetNearestUnSpawnedPoint(Ref<Node> from) const;

    int m_ID = 0;
    RoomType m_RoomType = RoomType::NORMAL_ROOM;
    Ref<Node> m_StartPoint;
    Ref<Node> m_EndPoint;
    Ref<BaseMap> m_BaseMap;
    float m_Time = 0;
    Ref<Node> m_SpawnGroup;
    std::vector<Ref<SpawnPoint>> m_SpawnPoints;
    std::vector<EnemyQueue> m_EnemyQueues;
    EnemyQueue m_SelectedEnemyQueue;
    int m_RequiredKillAmount = 0;
    int m_CurrentKillAmount = 0;

private:
    bool m_IsDone = false;
};

}  // namespace qv
