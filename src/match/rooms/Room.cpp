/*
 * Runs a room from its set-up until it counts as cleared. Init shuts the gate, hands the map's
 * limits to IngameManager and prepares the spawn points; OnUpdate then drives the virtual
 * OnRunning while the match is not paused. MarkKill decides the end, and reports it once.
 */
#include "match/rooms/Room.h"

#include <algorithm>

#include "core/camera/CameraFollower.h"
#include "engine/scene/Time.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/BaseMap.h"
#include "match/spawning/SpawnPoint.h"
#include "profile/match/MatchData.h"
#include "ui/shell/GameManager.h"

namespace qv {

REGISTER_COMPONENT(Room);

void Room::Describe(Fields& fields) {
    fields("m_ID", m_ID);
    fields("m_RoomType", m_RoomType);
    fields("m_StartPoint", m_StartPoint);
    fields("m_EndPoint", m_EndPoint);
    fields("m_BaseMap", m_BaseMap);
    fields("m_SpawnGroup", m_SpawnGroup);
    fields("m_SpawnPoints", m_SpawnPoints);
    fields("m_EnemyQueues", m_EnemyQueues);
}

void Room::OnCreate() {
    // Only the counts are compared: with 5 children and 3 listed points, the list is rebuilt from
    // all 5.
    if (!m_SpawnGroup || m_SpawnGroup->ChildCount() == std::ssize(m_SpawnPoints)) return;
    m_SpawnPoints.clear();
    for (const auto& child : m_SpawnGroup->Children()) m_SpawnPoints.push_back(child->GetComponent<SpawnPoint>());
}

void Room::OnUpdate() {
    const auto match = IngameManager::Instance();
    if (match && !match->IsPause) OnRunning();
}

void Room::Init() {
    m_Time = 0;
    // Derived rooms add to this after calling Room::Init. Where it stays 0, the living enemies and
    // the spawn points alone decide.
    m_RequiredKillAmount = 0;
    m_BaseMap->OpenGate(false);

    const auto match = IngameManager::Instance();
    match->SetMaxZ(m_BaseMap->m_CameraMaxZ);
    match->SetMinZ(m_BaseMap->m_CameraMinZ);
    match->m_CameraFollower->minX = -m_BaseMap->m_CameraReachX;
    match->m_CameraFollower->maxX = m_BaseMap->m_CameraReachX;
    // The map's top and bottom are measured along z, despite the names that end in Y.
    match->m_MapTopY = m_BaseMap->m_MapTopTrans->Position().z;
    match->m_MapBottomY = m_BaseMap->m_MapBottomTrans->Position().z;
    match->m_MapMinX = m_BaseMap->m_MapLeftTrans->Position().x;
    match->m_MapMaxX = m_BaseMap->m_MapRightTrans->Position().x;

    // Later loops use each point without a check, so empty ones have to go first.
    std::erase_if(m_SpawnPoints, [](const auto& point) { return !point; });
    for (const auto& point : m_SpawnPoints) point->InitLevelDifficulty(match->GetMatchData()->df);
}

void Room::OnRunning() {
    m_Time += Time::Delta();
}

bool Room::IsAllSpawnDone() const {
    // True for a room without points.
    return std::ranges::all_of(m_SpawnPoints, [](const auto& point) { return point->IsOverEnemy(); });
}

void Room::MarkKill(int amount) {
    m_CurrentKillAmount += amount;
    if (m_IsDone || m_CurrentKillAmount < m_RequiredKillAmount) return;
    // Enough kills are not sufficient: with a target of 10, the tenth does not end the room while
    // another enemy lives, but a later report can.
    if (IngameEntityManager::Instance()->HasAnyEnemyLive() || !IsAllSpawnDone()) return;
    // Set before the calls below, so a kill reported during them cannot end the room twice.
    m_IsDone = true;
    if (GameManager::Instance()->GetGameMode() == GameMode::CAMPAIGN) {
        IngameManager::Instance()->ClearRoom();
    } else {
        IngameManager::Instance()->NextEndLessRoom();
    }
}

void Room::OpenGate() {
    m_BaseMap->OpenGate(true);
}

void Room::HideGate() {
    m_BaseMap->HideGateCollider();
}

Ref<Node> Room::GetRoomGate() const {
    return m_BaseMap->m_PassGate;
}

Template Room::GetBakedLightPrefab() const {
    return m_BaseMap->m_BakedLightPrefab;
}

std::vector<Ref<SpawnPoint>> Room::GetUnSpawnedPoint() const {
    std::vector<Ref<SpawnPoint>> waiting = m_SpawnPoints;
    std::erase_if(waiting, [](const auto& point) { return point->IsSpawned; });
    return waiting;
}

Ref<Node> Room::GetNearestUnSpawnedPoint(Ref<Node> from) const {
    const auto waiting = GetUnSpawnedPoint();
    if (waiting.empty()) return nullptr;
    const auto distance = [from](const auto& point) { return Distance(from->Position(), point->Position()); };
    return std::ranges::min(waiting, {}, distance)->GetNode();
}

}  // namespace qv
