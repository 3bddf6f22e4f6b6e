/*
 * Prepares an enemy for each life and restores it between lives. A battle cry sets the difficulty,
 * loads level, gold, HP and weapons from the data tables, finds the node's components, scatters
 * the spawn point and enters the delay state. The level has to be settled first, since gold and HP
 * are computed from it. `Reset` refills HP, ranges and weapons but leaves the level to the next
 * battle cry.
 */
#include "combat/enemies/Enemy.h"

#include <algorithm>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "core/utility/Utilss.h"
#include "data/GameData.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/match/MatchData.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float DEFAULT_START_DELAY = 1;
constexpr float SPAWN_SCATTER = 0.5f;

constexpr int HARD_LEVELS = 9;
constexpr int CRAZY_LEVELS = 19;
constexpr int CAMPAIGN_GOLD_PER_FOOD = 20;
constexpr float GOLD_SPREAD = 0.05f;

constexpr float FIRST_RANGE = 2;
constexpr float RANGE_GROWTH_SECONDS = 5;

constexpr float AGENT_ANGULAR_SPEED = 500;
constexpr float AGENT_ACCELERATION = 1000;

}  // namespace

REGISTER_COMPONENT(Enemy);

void Enemy::Describe(Fields& fields) {
    Creature::Describe(fields);
    fields("IsBoss", IsBoss);
    fields("m_EnemyID", m_EnemyID);
    fields("m_EnemyType", m_EnemyType);
    fields("m_AttackBehavior", m_AttackBehavior);
    fields("m_HealthBarPos", m_HealthBarPos);
    fields("IsDeadShake", IsDeadShake);
    fields("m_DashingSpeed", m_DashingSpeed);
    fields("m_Level", m_Level);
}

void Enemy::BattleCry() {
    BattleCry(DEFAULT_START_DELAY);
}

void Enemy::BattleCry(float delayTime) {
    // Has to come before `InitData`, which hands the level bonus set here to `LoadDataConfig`.
    InitLevelDifficulty(IngameManager::Instance()->m_MatchData->df);
    InitData();
    playerTransform = PlayerTransform();
    if (m_Collider) m_Collider->SetEnabled(true);
    IsHideOnRadar = false;
    for (const auto& weapon : m_EnemyAttackBehaviors) weapon->IsActive = true;
    Self().SetPosition(Utilss::AIRandomLocation(Self(), SPAWN_SCATTER));
    m_SaveSpawnPoint = Position();
    m_IsSaveSapwnPoint = true;
    StartDelayControl(delayTime);
    RegisterInScene();
}

void Enemy::StartDelayControl(float delayTime) {
    m_DelayStart = delayTime;
    ChangeState<EnemyDelayState>();
}

void Enemy::InitData() {
    LoadDataConfig(m_LevelFromDifficulty);
    InitStateMachine();
    InitNavMesh();
    InitAnimator();
    InitRigidbody();
    InitCollider();
}

const EnemyDataConfig& Enemy::Row() const {
    const EnemyDataConfig* row = GameData::Instance()->GetEnemyData(m_EnemyID);
    if (!row) throw std::runtime_error(fmt::format("the enemy table has no row {}", m_EnemyID));
    return *row;
}

void Enemy::LoadDataConfig(int levelFromDifficulty) {
    const EnemyDataConfig& row = Row();
    LoadLevel(levelFromDifficulty, row.world);

    const int world = ProfileManager::MyProfile()->GetSelectedWorld();
    const int gold = GameData::Instance()->GetGoldDropByEnemy(row.igcDrop, world, m_Level);
    const bool isCampaign = GameManager::Instance()->GetGameMode() == GameMode::CAMPAIGN;
    m_IgcDrop = gold;
    // In the campaign 130 gold gives 6 food, and 15 gold gives 0, which is raised to 1. Elsewhere
    // food equals gold, again at least 1.
    m_FoodDrop = std::max(1, isCampaign ? gold / CAMPAIGN_GOLD_PER_FOOD : gold);

    LoadLife(row);
    LoadWeapons(row);
    m_MaxDetectRange = row.detectRange;
    // Reads weapon 0, so it has to follow `LoadWeapons`; an enemy without weapons throws here.
    m_MaxAttackRange = WeaponAt(0).GetAttackRange();
    ResetRanges();
}

// The campaign adds both parts: 9 from hard and a current enemy level of 5 make 14, while its
// bosses stay at 1. A tower boss keeps the bare base level, but an endless one rises with the
// count. In any other mode `m_Level` stays as it was.
void Enemy::LoadLevel(int levelFromDifficulty, int world) {
    const auto game = GameManager::Instance();
    const auto match = IngameManager::Instance();
    const bool isBoss = m_EnemyType == EnemyType::BOSS;
    switch (game->GetGameMode()) {
        case GameMode::TOWER:
            m_Level = game->m_TowerDiff == LevelDifficulty::NORMAL ? GameData::TOWER_BASE_LEVEL_NORMAL
                                                                   : GameData::TOWER_BASE_LEVEL_HARD;
            if (!isBoss) m_Level += match->m_CurrentTowerFloor;
            break;
        case GameMode::ENDLESS:
            m_Level = game->GetEndlessDifType() == EndlessDifficulty::NORMAL ? GameData::ENDLESS_BASE_LEVEL_NORMAL
                                                                             : GameData::ENDLESS_BASE_LEVEL_HEROIC;
            m_Level += match->m_CurrentEndlessStateCount;
            break;
        case GameMode::CAMPAIGN: m_Level = isBoss ? 1 : levelFromDifficulty + match->GetCurrentEnemyLevel(world); break;
        default: break;
    }
}

void Enemy::LoadLife(const EnemyDataConfig& row) {
    m_Movement = {};
    m_Movement.Init(row.movement.moveSpeed, row.movement.maxSpeed, row.movement.minSpeed, row.movement.accel);
    m_EXP = row.exp;
    // The profile's figure is a percentage: a table HP of 200 at 150 becomes 300. Since `Reset`
    // also comes through here, any scaling by `ResetHP` lasts for one life only.
    m_HP = m_MaxHP = row.GetHP(m_Level) * ProfileManager::MyProfile()->GetRemoteHP() / 100;
    m_IncreaseHP = row.increaseHealth;
    m_DyingTime = 0;
}

void Enemy::LoadWeapons(const EnemyDataConfig& row) {
    const auto load = [&](EnemyAttackBehavior& weapon, size_t slot) {
        // Null stands for both a slot past the row's list and an id without an attack row, so the
        // check below catches either.
        const auto* attack =
            slot < row.attacks.size() ? GameData::Instance()->GetEnemyAttackData(row.attacks[slot]) : nullptr;
        if (!attack) throw std::runtime_error(fmt::format("enemy {} has no attack row for weapon {}", row.id, slot));
        weapon.Init(*attack, this, m_Animator);
    };

    size_t slot = 0;
    // Later lives load the weapons already listed; walking the children again would list them
    // twice.
    if (!m_EnemyAttackBehaviors.empty()) {
        for (const auto& weapon : m_EnemyAttackBehaviors) load(*weapon, slot++);
        return;
    }
    for (const auto& child : m_AttackBehavior->Children()) {
        const auto weapon = child->GetComponent<EnemyAttackBehavior>();
        load(*weapon, slot++);
        if (child->IsActiveSelf()) m_EnemyAttackBehaviors.push_back(weapon);
    }
}

// An enemy that starts short notices and attacks only from close by until `UpAttackRange` has
// widened both ranges; towers have their full reach at once.
void Enemy::ResetRanges() {
    const bool startsShort = m_IsSpawnedInstance && m_EnemyType != EnemyType::TOWER;
    m_DetectRange = startsShort ? FIRST_RANGE : m_MaxDetectRange;
    m_AttackRange = startsShort ? FIRST_RANGE : m_MaxAttackRange;
}

// Smoothstep over five seconds, gentle at both ends. With a maximum of 10, after 1.25 seconds the
// share is 0.25, smoothed to about 0.156, which gives a range of 3.25. The last step may overshoot
// the time, so the share is clamped and the ranges end at their maximum.
void Enemy::UpAttackRange() {
    if (m_UpRangeTime >= RANGE_GROWTH_SECONDS) return;
    m_UpRangeTime += Time::Delta();
    const float share = Clamp01(m_UpRangeTime / RANGE_GROWTH_SECONDS);
    const float smoothed = share * share * (3 - 2 * share);
    m_DetectRange = Mix(FIRST_RANGE, m_MaxDetectRange, smoothed);
    m_AttackRange = Mix(FIRST_RANGE, m_MaxAttackRange, smoothed);
}

void Enemy::InitLevelDifficulty(LevelDifficulty levelDifficulty) {
    if (levelDifficulty == LevelDifficulty::NORMAL) m_LevelFromDifficulty = 0;
    if (levelDifficulty == LevelDifficulty::HARD) m_LevelFromDifficulty = HARD_LEVELS;
    if (levelDifficulty == LevelDifficulty::CRAZY) m_LevelFromDifficulty = CRAZY_LEVELS;
}

void Enemy::InitNavMesh() {
    m_AI = GetComponent<NavAgent>();
    if (!m_AI) return;
    m_AI->SetEnabled(true);
    m_AI->m_AngularSpeed = AGENT_ANGULAR_SPEED;
    m_AI->m_StoppingDistance = 0;
    m_AI->m_Acceleration = AGENT_ACCELERATION;
}

void Enemy::InitAnimator() {
    if (!m_Animator) m_Animator = GetComponent<Animator>();
}

void Enemy::InitRigidbody() {
    m_Rigidbody = GetComponent<Body>();
}

void Enemy::InitCollider() {
    m_Collider = GetComponent<Collider>();
}

void Enemy::RegisterInScene() {
    Creature::RegisterInScene();
    IngameEntityManager::Instance()->RegisterEnemy(this);
}

void Enemy::UnregisterInScene() {
    Creature::UnregisterInScene();
    IngameEntityManager::Instance()->UnregisterEnemy(this);
}

// `Dead` switched the collider off, so it is switched on again here. The chain ids go too, or
// `IsChainWithId` would still report the hits of the last life.
void Enemy::Reset() {
    if (m_Collider) m_Collider->SetEnabled(true);
    if (m_Rigidbody) m_Rigidbody->m_UseGravity = false;
    if (m_AI) m_AI->SetEnabled(true);
    ResetDataConfig();
    for (const auto& weapon : m_EnemyAttackBehaviors) weapon->Reload();
    m_ChainID.clear();
    // Or its next life would begin by walking on the spot.
    m_IsMoving = false;
}

void Enemy::ResetDataConfig() {
    LoadLife(Row());
    // Zeroing the time lets `UpAttackRange` run again; at five seconds it returns at once.
    m_UpRangeTime = 0;
    ResetRanges();
    m_TrackingTimeHitBullet = 0;
    m_IsHitBullet = false;
}

// Works on the present maximum, so calls multiply: 0.5 twice leaves a quarter.
void Enemy::ResetHP(float rate) {
    m_HP = m_MaxHP = m_MaxHP * rate;
}

// Draws afresh at each call, so two calls for one death may differ. A drop of 200 gives from 190
// to 210, and a tiny one still gives 1.
BigNumber Enemy::GetIGC() const {
    return (m_IgcDrop * Random::Range(1 - GOLD_SPREAD, 1 + GOLD_SPREAD)).max(1);
}

const Movement& Enemy::GetMovement() const {
    return Row().movement;
}

BigNumber Enemy::GetDamage() const {
    return m_EnemyAttackBehaviors.empty() ? Creature::GetDamage() : WeaponAt(0).GetDamage();
}

// A negative index turns into a huge unsigned one, so `at` throws for it as well.
EnemyAttackBehavior& Enemy::WeaponAt(int index) const {
    return *m_EnemyAttackBehaviors.at(index);
}

void Enemy::ActiveAttack(int index) {
    if (index >= 0 && index < std::ssize(m_EnemyAttackBehaviors)) WeaponAt(index).Active(true);
}

void Enemy::DeactiveAttack(int index) {
    if (index >= 0 && index < std::ssize(m_EnemyAttackBehaviors)) WeaponAt(index).Active(false);
}

}  // namespace qv
