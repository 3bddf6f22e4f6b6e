/*
 * Decides when each kind of spawn point releases its enemies: at once, by a timer, after kills or
 * wave by wave. The timed kinds start when the hero enters their trigger and count time through
 * Tick, while the kill and wave kinds fetch an enemy with GetNextEnemy and wake it with Release.
 * Each kind keeps its own progress, which its update or its next Spawn checks before another enemy
 * comes.
 */
#include "match/spawning/SpawnPointKinds.h"

#include <algorithm>

#include "core/Keys.h"
#include "core/pools/SimplePool.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "match/entities/IngameObject.h"

namespace qv {
namespace {

constexpr float TIMED_WAKE_DELAY = 0.1f;

/// Runs a timer for one frame, and answers whether a period has ended.
bool Tick(float& elapsed, float period) {
    // Carries the remainder over, so the rate doesn't drift: with a period of 2, a step from 1.9
    // to 2.2 ends it and leaves 0.2. At most one period ends per frame, and a long frame's surplus
    // is worked off in the next ones.
    elapsed += Time::Delta();
    if (elapsed < period) return false;
    elapsed -= period;
    return true;
}

}  // namespace

REGISTER_COMPONENT(InstanceSpawnPoint);
REGISTER_COMPONENT(TimingSpawnPoint);
REGISTER_COMPONENT(TypeTimingSpawnPoint);
REGISTER_COMPONENT(KilledCountSpawnPoint);
REGISTER_COMPONENT(WaveSpawnPoint);
REGISTER_COMPONENT(EnemySpawner);

void InstanceSpawnPoint::Describe(Fields& fields) {
    SpawnPoint::Describe(fields);
    fields("m_EditorPoint", m_EditorPoint);
}

void InstanceSpawnPoint::OnFirstFrame() {
    if (m_EditorPoint) m_EditorPoint->SetActive(false);
}

void InstanceSpawnPoint::OnUpdate() {
    if (!IsSpawned) Spawn();
}

// Releases the whole amount in one frame, without calling m_SpawnCallback.
void InstanceSpawnPoint::Spawn() {
    IsSpawned = true;
    for (int i = 0; i < amount; ++i) {
        const auto enemy = TakeFromPool(enemyPrefab);
        enemy->m_IsSpawnedInstance = true;
        enemy->BattleCry();
        ++currentSpawningAmount;
    }
}

void TimedSpawnPoint::Describe(Fields& fields) {
    SpawnPoint::Describe(fields);
    fields("m_SpawnRate", m_SpawnRate);
    fields("m_Collider", m_Collider);
}

void TimedSpawnPoint::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Keys::Tags_Player)) StartSpawn();
}

void TimedSpawnPoint::RunTimer() {
    if (Tick(m_SpawningTime, m_SpawnRate)) Spawn();
}

void TimingSpawnPoint::Describe(Fields& fields) {
    TimedSpawnPoint::Describe(fields);
    fields("m_SpawningEffect", m_SpawningEffect);
    fields("IsPauseWhenPlayerOutside", IsPauseWhenPlayerOutside);
}

// The first enemy comes after a full period, not on entry. Once the amount is reached, the next
// update marks the point as done and switches its node off.
void TimingSpawnPoint::OnUpdate() {
    if (!IsSpawning) return;
    if (!IsOverEnemy()) return RunTimer();
    IsSpawned = true;
    Self().SetActive(false);
}

void TimingSpawnPoint::OnTriggerExit(Collider& other) {
    if (IsPauseWhenPlayerOutside && other.HasTag(Keys::Tags_Player)) StopSpawn();
}

void TimingSpawnPoint::Spawn() {
    IngameManager::Instance()->PutEffect("EnemySpawnEffect", Position());
    const auto enemy = TakeFromPool(enemyPrefab);
    enemy->m_IsSpawnedInstance = false;
    enemy->BattleCry(TIMED_WAKE_DELAY);
    m_SpawnCallback(1);
    ++currentSpawningAmount;
}

void TypeTimingSpawnPoint::Describe(Fields& fields) {
    TimedSpawnPoint::Describe(fields);
    fields("m_EnemyPrefab", m_EnemyPrefab);
}

void TypeTimingSpawnPoint::OnUpdate() {
    if (IsSpawning && !IsOverEnemy()) RunTimer();
}

void TypeTimingSpawnPoint::OnTriggerExit(Collider& other) {
    if (other.HasTag(Keys::Tags_Player)) StopSpawn();
}

void TypeTimingSpawnPoint::Spawn() {
    GetNextEnemy()->GetComponent<IngameObject>()->BattleCry();
    ++m_CurrentSpawningAmount;
}

void TypeTimingSpawnPoint::StartSpawn() {
    SpawnPoint::StartSpawn();
    // Starts with a full timer, so the next update releases an enemy at once if any are left. This
    // happens again each time the hero comes back in.
    m_SpawningTime = m_SpawnRate;
}

Ref<Node> TypeTimingSpawnPoint::GetNextEnemy() {
    return TakeFromPool(m_EnemyPrefab)->GetNode();
}

void KilledCountSpawnPoint::Describe(Fields& fields) {
    SpawnPoint::Describe(fields);
    fields("m_SpawnRateByKill", m_SpawnRateByKill);
}

void KilledCountSpawnPoint::OnUpdate() {
    if (IsGoodToSpawn()) Spawn();
}

void KilledCountSpawnPoint::Spawn() {
    const auto enemy = GetNextEnemy();
    // With no enemy to be had, the kill count stays full, so the next update tries again.
    if (!enemy) return;
    ++m_CurrentSpawnAmount;
    m_CurrentKilledCount = 0;
    Release(*enemy);
}

void KilledCountSpawnPoint::MarkKill() {
    // Capped because IsGoodToSpawn tests for equality. Surplus kills aren't saved up: with a rate
    // of 3, five kills still pay for one enemy.
    m_CurrentKilledCount = std::min(m_CurrentKilledCount + 1, m_SpawnRateByKill);
}

bool KilledCountSpawnPoint::IsGoodToSpawn() const {
    // Without a test set the point stays idle; calling an empty std::function would throw.
    return m_IsOverEnemy && !m_IsOverEnemy() && m_CurrentSpawnAmount < amount &&
           m_CurrentKilledCount == m_SpawnRateByKill;
}

void WaveSpawnPoint::Describe(Fields& fields) {
    SpawnPoint::Describe(fields);
    fields("m_EnemyQueues", m_EnemyQueues);
    fields("m_PreSpawnEffect", m_PreSpawnEffect);
}

// The enemy is fetched before the counter moves on, since GetNextEnemy uses it as the index. An
// empty entry returns early and leaves the counter where it is.
void WaveSpawnPoint::Spawn() {
    const auto enemy = GetNextEnemy();
    if (!enemy) return;
    ++m_CurrentWave;
    IsSpawned = IsOverEnemy();
    Release(*enemy);
}

Ref<Node> WaveSpawnPoint::GetNextEnemy() {
    // The queue holds nodes that exist already, not templates, so each entry serves for one
    // release.
    return IsOverEnemy() ? nullptr : m_EnemyQueues[m_CurrentWave];
}

void WaveSpawnPoint::PlayPreSpawnEffect() {
    if (IsOverEnemy()) return;
    for (const auto& effect : m_PreSpawnEffect) effect->SetActive(true);
}

// Has no check for remaining waves, unlike its counterpart, so the effects also go off after the
// last one.
void WaveSpawnPoint::StopPreSpawnEffect() {
    for (const auto& effect : m_PreSpawnEffect) effect->SetActive(false);
}

void EnemySpawner::Describe(Fields& fields) {
    fields("m_EnemyPrefab", m_EnemyPrefab);
    fields("m_Amount", m_Amount);
    fields("m_SpawnRate", m_SpawnRate);
    fields("m_Collider", m_Collider);
}

void EnemySpawner::OnUpdate() {
    // Tick comes last so that time runs only while the spawner is active and has enemies left.
    if (!IsSpawning || m_CurrentSpawningAmount >= m_Amount || !Tick(m_SpawningTime, m_SpawnRate)) return;
    SimplePool::Spawn(m_EnemyPrefab, Position());
    ++m_CurrentSpawningAmount;
}

void EnemySpawner::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Keys::Tags_Player)) return;
    StartSpawn();
    // One entry is enough: the trigger goes off, and leaving doesn't stop the timer here.
    m_Collider->SetEnabled(false);
}

}  // namespace qv
