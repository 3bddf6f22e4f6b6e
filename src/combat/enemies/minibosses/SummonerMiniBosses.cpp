#include "combat/enemies/minibosses/SummonerMiniBosses.h"

#include <algorithm>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/heroes/effects/Effect.h"
#include "combat/heroes/patterns/ShootPattern.h"
#include "core/pools/PrefabManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

/// Below this share of its health a summoner calls no one.
constexpr float LEAST_HP_PERCENT_TO_SUMMON = 5;
constexpr int SUMMON_COST_PERCENT = 2;
constexpr const char* SPAWN_EFFECT = "EnemySpawnEffect";
constexpr Vec3 SPAWN_EFFECT_TILT{-90, 0, 0};
/// The two fixed points at the near side of a full arena.
constexpr Vec3 LEFT_CALL{-8, 1, -9};
constexpr Vec3 RIGHT_CALL{8, 1, -9};
constexpr int DASH_DAMAGE_FACTOR = 2;
constexpr float RUN_FACTOR = 3;
constexpr float STRIKE_SPRAY_SECONDS = 2.5f;
constexpr float LANE_WIDTH = 1.6f;
constexpr float LEAP_MARK_RADIUS = 1.6f;
/// The Hive Queen's lane shows for at least this long before it sets off: the hero must go the lane's half and his
/// own and the width of its wings, some 1.4 metres.
constexpr float QUEEN_DASH_WARNING = 0.65f;
/// The Harvest King comes down on its mark this long after the mark shows: the hero must go the mark's radius and his
/// own, some 2 metres.
constexpr float KING_LEAP_WARNING = 0.8f;

/// Counts the summoning interval. True when it is time to call, which only a living summoner does; a zero interval,
/// which a start without the summoner's own set-up leaves, never calls.
bool IsTimeToSummon(float& cooldown, float interval, const Enemy& summoner) {
    cooldown += Time::Delta();
    if (interval <= 0 || cooldown < interval || summoner.IsDead()) return false;
    cooldown = 0;
    return true;
}

/// Takes the price of a call from the summoner's health. False, at no cost, when too little is left.
bool PayForSummons(Enemy& summoner) {
    if (summoner.GetCurrentHpPercentage() < LEAST_HP_PERCENT_TO_SUMMON) return false;
    summoner.m_HP = summoner.m_HP - summoner.m_MaxHP * SUMMON_COST_PERCENT / 100;
    return true;
}

/// One enemy from its pool at the point, woken as a spawn point wakes it.
void Summon(const std::string& enemyTemplate, Vec3 point) {
    const auto pools = PrefabManager::Instance();
    if (const auto effect = pools->SpawnPool(SPAWN_EFFECT, point)) effect->SetLocalEulerAngles(SPAWN_EFFECT_TILT);
    const auto node = pools->SpawnEnemyPool(enemyTemplate, point);
    if (!node) return;
    node->SetLocalScale(1);
    node->SetPosition(point);
    if (const auto enemy = node->GetComponent<Enemy>()) enemy->BattleCry();
}

}  // namespace

REGISTER_COMPONENT(MiniBoss9);
REGISTER_COMPONENT(MiniBoss6);
REGISTER_COMPONENT(MiniBoss11);

// Hive Queen

void MiniBoss9::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(2);
    Self().SetLocalPosition(WithY(Self().LocalPosition(), 1));
    m_TimeSpawnClone = 5;
    m_TimeCooldown = 0;
}

void MiniBoss9::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss9::OnUpdate() {
    Enemy::OnUpdate();
    if (IsTimeToSummon(m_TimeCooldown, m_TimeSpawnClone, *this)) CheckSpawnEnemy();
}

void MiniBoss9::CheckSpawnEnemy() {
    if (!PayForSummons(*this)) return;
    SpawnEnemy(LEFT_CALL);
    SpawnEnemy(RIGHT_CALL);
}

void MiniBoss9::SpawnEnemy(Vec3 pos) const {
    Summon("Enemy22_Monster Bee", pos);
}

void MiniBoss9::OnTriggerEnter(Collider& other) {
    Enemy::OnTriggerEnter(other);
    if (IsDead() || !other.HasTag("Player") || !m_IsDashAttack) return;
    if (const auto victim = other.GetComponent<ITakenDamage>()) {
        victim->OnHit(GetDamage() * DASH_DAMAGE_FACTOR, {}, DamageType2::IMPACT);
    }
}

void MiniBoss9::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss9::OnRandomMoveStart() {
    // The base switches the agent on, and it stays on.
    Enemy::OnRandomMoveStart();
    BeginTurn(WithY(AIRandomNavmeshLocation(Vec3(0, 1, 0), 6, 4), 1));
    m_IsMoving = false;
    m_TrackingTime = 0.5f;
}

void MiniBoss9::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    if (RunTurnPhase()) return;
    if (!HasArrived(0.2f)) {
        m_IsMoving = true;
        return TransformMoveToTarget(m_TargetingPos, 1);
    }
    m_IsMoving = false;
    // It stands at its point until the action whose turn it is can be made.
    if (!CountDown(m_TrackingTime) || !IsReadyAttack(AttackID) || !IsPlayerInRangeDetect()) return;
    if (AttackID == 1) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyChaseState>();
}

void MiniBoss9::OnRandomMoveExit() {
    AttackID = 1 - AttackID;
}

void MiniBoss9::OnChaseStart() {
    Enemy::OnChaseStart();
    AIDisableToMove();
    m_IsMoving = false;
    BeginTurn(WithY(GetTargetPlayer(), 1));
    m_TrackingTime = 1;
    m_IsDashAttack = false;
    m_Attacked = false;
    ReloadWeapon(0);
    const float runSeconds =
        GetDistanceToTarget(m_TargetingPos) / std::max(m_Movement.GetMoveSpeed() * RUN_FACTOR, 1.f);
    BeginWindUp(QUEEN_DASH_WARNING, m_TurningTime);
    BossWarning::ShowLane(Position(), m_TargetingPos, LANE_WIDTH, m_TurningTime + m_WindUp + runSeconds);
}

void MiniBoss9::OnChaseExecute() {
    ExcuseHitAnimation();
    if (m_TurningTime > 0) {
        CountDown(m_TurningTime);
        RotateToward(m_TargetingPos);
        // The sting is live from the end of the aim and of the wait behind the lane.
        if (m_TurningTime <= 0 && m_WindUp <= 0) m_IsDashAttack = true;
        return;
    }
    if (RunWindUp()) {
        m_IsDashAttack = m_WindUp <= 0;
        return;
    }
    if (HasArrived()) {
        m_IsMoving = false;
        CountDown(m_TrackingTime);
        if (m_TrackingTime <= 0.5f) m_IsDashAttack = false;
        if (m_TrackingTime <= 0) ChangeState<EnemyControlState>();
        return;
    }
    if (!m_Attacked) {
        m_Animator->SetTrigger("IsAttack2");
        m_Attacked = true;
    }
    m_IsMoving = true;
    TransformMoveToTarget(m_TargetingPos, RUN_FACTOR);
}

void MiniBoss9::OnAttackStart() {
    Enemy::OnAttackStart();
    m_TrackingTime = 2;
    m_TurningTime = 0.5f;
    m_Attacked = false;
}

void MiniBoss9::OnAttackExecute() {
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        return TrackPlayer();
    }
    TrackPlayer();
    if (RunStrike("IsAttack1")) ChangeState<EnemyControlState>();
}

void MiniBoss9::Event_Attack() {
    if (m_IsDashAttack) return ReloadWeapon(1);
    FireWeapon(1);
}

// Ironhorn

void MiniBoss6::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(3);
    m_TimeSpawnClone = 10;
    m_TimeCooldown = 0;
}

void MiniBoss6::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss6::OnUpdate() {
    Enemy::OnUpdate();
    if (IsTimeToSummon(m_TimeCooldown, m_TimeSpawnClone, *this)) CheckSpawnEnemy();
}

void MiniBoss6::CheckSpawnEnemy() {
    if (PayForSummons(*this)) SpawnEnemy();
}

void MiniBoss6::SpawnEnemy() const {
    Summon("Enemy15_Metalon", AIRandomNavmeshLocation(static_cast<float>(Random::Range(5, 10)), 4));
}

void MiniBoss6::OnControlStart() {
    Enemy::OnControlStart();
}

void MiniBoss6::OnControlExecute() {
    ExcuseHitAnimation();
    if (!IsReadyAttack(0) || !IsPlayerInRangeAttack(0)) return ChangeState<EnemyMoveRandomState>();
    constexpr float RUN_FROM = 7;
    if (GetDistanceToTarget(PlayerPosition()) >= RUN_FROM && Random::Range(0, 2) == 0) {
        return ChangeState<EnemyChaseState>();
    }
    ChangeState<EnemyAttackState>();
}

void MiniBoss6::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(7, 5);
    m_IsMoving = true;
    m_TrackingTime = 0.5f;
}

void MiniBoss6::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(0)) return ChangeState<EnemyControlState>();
    WalkStraight();
    if (!HasArrived(0.2f)) return;
    m_IsMoving = false;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss6::OnChaseStart() {
    Enemy::OnChaseStart();
    AIDisableToMove();
    m_IsMoving = false;
    BeginTurn(GetTargetPlayer());
    m_TrackingTime = 0.5f;
    BossWarning::ShowLane(Position(), m_TargetingPos, LANE_WIDTH, m_TurningTime + 0.5f);
}

void MiniBoss6::OnChaseExecute() {
    ExcuseHitAnimation();
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        RotateToward(m_TargetingPos);
        if (m_TurningTime <= 0) {
            m_IsMoving = true;
            m_Animator->SetFloat("Speed", RUN_FACTOR);
        }
        return;
    }
    // It steps first, so that the rest starts in the frame it arrives.
    TransformMoveToTarget(m_TargetingPos, RUN_FACTOR);
    if (!HasArrived(0.2f)) return;
    m_Animator->SetFloat("Speed", 1);
    m_IsMoving = false;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

void MiniBoss6::OnAttackStart() {
    Enemy::OnAttackStart();
    AIDisableToMove();
    m_Attacked = false;
    m_IsMoving = false;
    m_TrackingTime = STRIKE_SPRAY_SECONDS;
    BeginTurn(GetTargetPlayer());
}

void MiniBoss6::OnAttackExecute() {
    if (RunShortTurnPhase()) return;
    if (RunStrike("IsAttack")) ChangeState<EnemyControlState>();
}

void MiniBoss6::OnAttackExit() {
    ReloadWeapon(0);
}

// Harvest King

void MiniBoss11::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(1.5f);
    if (const auto& pattern = WeaponAt(1).m_SPShoot) {
        pattern->onStartShootCallback.Add(this, [this] { MiniBoss11_onStartShootCallback(); });
    }
    m_TimeSpawnClone = 7;
    m_TimeCooldown = 0;
}

void MiniBoss11::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss11::OnUpdate() {
    Enemy::OnUpdate();
    if (IsTimeToSummon(m_TimeCooldown, m_TimeSpawnClone, *this)) CheckSpawnEnemy();
}

void MiniBoss11::CheckSpawnEnemy() {
    if (!PayForSummons(*this)) return;
    SpawnEnemy(LEFT_CALL);
    SpawnEnemy(RIGHT_CALL);
}

void MiniBoss11::SpawnEnemy(Vec3 pos) const {
    Summon("Enemy23_Scarecrow", pos);
}

void MiniBoss11::MiniBoss11_onStartShootCallback() const {
    constexpr float CRACK_HEIGHT = 0.1f;
    constexpr float CRACK_SECONDS = 1.6f;
    const Vec3 mallet = WeaponAt(1).Position();
    const auto crack = PrefabManager::Instance()->SpawnPool("Effect_BossHitGround", WithY(mallet, CRACK_HEIGHT));
    if (!crack) return;
    if (const auto effect = crack->GetComponent<Effect>()) effect->Setup(CRACK_SECONDS);
}

void MiniBoss11::Dead() {
    Enemy::Dead();
    // The next start adds the callback again.
    if (const auto& pattern = WeaponAt(1).m_SPShoot) pattern->ClearAllEvent();
}

void MiniBoss11::OnControlStart() {
    Enemy::OnControlStart();
    m_AttackID = Random::Range(0, JUMP_SLOT + 1);
    ChangeState<EnemyChaseState>();
}

void MiniBoss11::OnChaseStart() {
    Enemy::OnChaseStart();
    m_IsMoving = true;
    AIDisableToMove();
}

void MiniBoss11::OnChaseExecute() {
    ExcuseHitAnimation();
    if (IsReadyAttack(m_AttackID) && IsPlayerInRangeAttack(m_AttackID)) {
        m_IsMoving = false;
        if (m_AttackID == JUMP_SLOT) return ChangeState<EnemyJumpState>();
        return ChangeState<EnemyAttackState>();
    }
    m_TargetingPos = GetTargetPlayer();
    m_IsMoving = !HasArrived(1);
    if (!m_IsMoving) return;
    RotateToward(m_TargetingPos);
    TransformMoveToTarget(m_TargetingPos, 1);
}

void MiniBoss11::OnAttackStart() {
    Enemy::OnAttackStart();
    m_TrackingTime = 2.2f;
    // Unused by the strike, but the aim of a leap right after it.
    m_TurningTime = 0.5f;
    m_Attacked = false;
    m_LockTarget = false;
}

void MiniBoss11::OnAttackExecute() {
    if (!m_LockTarget) TrackPlayer();
    if (RunStrike(m_AttackID == 0 ? "IsAttack1" : "IsAttack2")) ChangeState<EnemyControlState>();
}

void MiniBoss11::OnAttackExit() {
    for (int weapon = 0; weapon <= JUMP_SLOT; ++weapon) ReloadWeapon(weapon);
}

void MiniBoss11::Event_Attack() {
    m_LockTarget = true;
    FireWeapon(m_AttackID);
}

void MiniBoss11::OnJumpStart() {
    Enemy::OnJumpStart();
    m_Attacked = false;
    m_TrackingTime = 1.5f;
    m_IsMoving = false;
}

void MiniBoss11::OnJumpExecute() {
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        return TrackPlayer();
    }
    if (!m_Attacked) {
        constexpr float HEIGHT = 3;
        constexpr float SECONDS = 0.5f;
        constexpr float DELAY = 0.2f;
        // It crouches a little longer than its clip's own delay, so that the mark shows for as long as a player
        // needs to see it and walk out of it.
        const float crouch = std::max(KING_LEAP_WARNING - SECONDS, DELAY);
        m_Animator->SetTrigger("IsAttack3");
        m_Attacked = true;
        Tween::Jump(GetNode(), m_TargetingPos, HEIGHT, 1, SECONDS).SetEase(Ease::LINEAR).SetDelay(crouch);
        BossWarning::ShowCircle(m_TargetingPos, LEAP_MARK_RADIUS, crouch + SECONDS);
    }
    if (HasArrived() && CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

void MiniBoss11::OnJumpExit() {
    for (int weapon = 0; weapon <= JUMP_SLOT; ++weapon) ReloadWeapon(weapon);
}

}  // namespace qv
