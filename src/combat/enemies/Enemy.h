#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/states/StateMachine.h"
#include "data/enemies/EnemyType.h"
#include "data/modes/GameMode.h"
#include "match/entities/Creature.h"

namespace qv {

class EnemyAttackBehavior;
class InGameHealthBar;

/// The base of every enemy. One object lives many lives from its pool: a battle cry loads its stats and starts its
/// state machine, whose states call the hooks that the kinds override.
class Enemy : public Creature {
public:
    using StatePointer = StateMachine<Enemy>::StatePointer;

    Enemy() { m_IngameType = IngameType::ENEMY; }

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    /// The map's border kills small enemies.
    void OnTriggerEnter(Collider& other) override;

    // Start-up and the pool. A kind that overrides one battle cry needs `using Enemy::BattleCry`.

    /// Starts after a second.
    void BattleCry() override;
    void BattleCry(float delayTime) override;
    void StartDelayControl(float delayTime);
    void InitData() override;
    virtual void LoadDataConfig(int levelFromDifficulty);
    virtual void InitLevelDifficulty(LevelDifficulty levelDifficulty);
    void InitEnemyLevel() {}
    virtual void InitStateMachine();
    virtual void InitNavMesh();
    virtual void InitAnimator();
    virtual void InitRigidbody();
    void InitCollider();
    void RegisterInScene() override;
    void UnregisterInScene() override;
    void Reset() override;
    void ResetDataConfig();
    /// Scales the maximum and fills it.
    void ResetHP(float rate);

    /// The gold of one death.
    BigNumber GetIGC() const;
    int GetFoodDrop() const { return m_FoodDrop; }
    int GetLevel() const { return m_Level; }
    /// The speeds of its table row, not its own copy.
    const Movement& GetMovement() const;
    /// What touching it costs the hero.
    BigNumber GetDamage() const override;

    // Every frame

    void OnRunning() override;
    virtual void OnWeaponRunning();
    virtual void OnBehavior() {}
    virtual void OnHandleGlobalMessage(const Telegram& msg) {}
    /// Grows the ranges of an enemy that stood in the room from the start.
    void UpAttackRange();

    // State hooks

    virtual void OnControlStart();
    virtual void OnControlExecute();
    virtual void OnControlExit() {}
    virtual void OnDelayStart() {}
    virtual void OnDelayExecute();
    virtual void OnDelayExit() {}
    virtual void OnDeadStart();
    virtual void OnDeadExecute();
    virtual void OnDeadExit() {}
    virtual void OnWaitStart() {}
    virtual void OnWaitExecute();
    virtual void OnWaitExit() {}
    virtual void OnChaseStart() {}
    virtual void OnChaseExecute();
    virtual void OnChaseExit() {}
    virtual void OnPatrolStart() {}
    virtual void OnPatrolExecute();
    virtual void OnPatrolExit() {}
    virtual void OnAttackStart();
    virtual void OnAttackExecute() {}
    virtual void OnAttackExit() {}
    virtual void OnIdleStart() {}
    virtual void OnIdleExecute();
    virtual void OnIdleExit() {}
    virtual void OnRandomMoveStart();
    virtual void OnRandomMoveExecute();
    virtual void OnRandomMoveExit() {}
    virtual void OnChargeStart() {}
    virtual void OnChargeExecute() {}
    virtual void OnChargeExit() {}
    virtual void OnJumpStart() {}
    virtual void OnJumpExecute() {}
    virtual void OnJumpExit() {}
    virtual void OnDyingStart() {}
    virtual void OnDyingExecute();
    virtual void OnDyingExit() {}
    virtual void OnHealingStart() {}
    virtual void OnHealingExecute() {}
    virtual void OnHealingExit() {}

    /// Wanders near the spawn point until it sees the hero or is hurt.
    void OnControlWithSavePoint(StatePointer detectState, StatePointer hitState);
    void SaveHpCheck() { m_HpSaved = m_HP; }
    bool IsNewHitDamage() const { return m_HP < m_HpSaved; }
    /// Runs the reaction to a hit.
    void ExcuseHitAnimation();
    void ResetHitAnimation();
    virtual void PlayAnim(const std::string& clipName);

    // The hero and ranges

    /// The hero of the moment.
    Ref<Node> PlayerTransform() const;
    /// The hero's place at this enemy's height.
    virtual Vec3 GetTargetPlayer() const;
    bool IsPlayerDied() const;
    virtual bool InRangeAttack(Vec3 from, Vec3 to, float range) const;
    virtual bool InRangeDetect(Vec3 from, Vec3 to, float range) const;
    virtual bool IsPlayerInRangeAttack(int weapon) const;
    virtual bool IsPlayerInRangeDetect() const;
    virtual bool IsReadyAttack(int eabID) const;
    float GetDistanceToTarget(Vec3 target) const;
    bool IsHitWall(Vec3 target) const;
    bool IsHitWallTrigger(Vec3 target) const;
    /// The way is blocked, but only by something that shots cross.
    virtual bool IsCanFireThroughWall(Vec3 target) const;

    // Moving

    virtual void AIEnableToMove();
    virtual void AIDisableToMove();
    virtual void AIMoveToTarget(Vec3 target, float changeSpeed);
    virtual void TransformMoveToTarget(Vec3 target, float changeSpeed);
    virtual void AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed);
    Vec3 AIRandomNavmeshLocation(float radius, float mindistance) const;
    Vec3 AIRandomNavmeshLocation(Ref<Node> root, float radius, float mindistance) const;
    Vec3 AIRandomNavmeshLocation(Vec3 savePos, float radius, float mindistance) const;
    float GetTurningTimeByTarget(Vec3 target) const;
    void ResetVelocity();

    // Hits and death

    using Creature::OnHit;
    void OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) override;
    BigNumber ExecuteDamage(BigNumber inputDamage, StatLines stats, DamageType& damageType) override;
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) override;
    void OnPushBack(Vec3 direct, float force) override;
    void OnPushingBack();
    void Dead() override;
    /// Where its HP lies in a band of the maximum, in per cent of that band.
    virtual float GetHPCurrentPercentByState(float percentHigh, float percentLow, int state) const;
    bool IsChainWithId(int id) const;
    void AddChainID(int id) { m_ChainID.push_back(id); }

    bool IsBoss = false;
    int m_EnemyID = 0;
    EnemyType m_EnemyType = EnemyType::CREEP;
    /// The parent of its weapons.
    Ref<Node> m_AttackBehavior;
    Ref<Node> m_HealthBarPos;
    bool IsDeadShake = false;

    Ref<InGameHealthBar> m_EnemyHealthBar;
    Ref<Node> playerTransform;
    std::vector<Ref<EnemyAttackBehavior>> m_EnemyAttackBehaviors;
    int m_NextAttackID = 0;
    float m_DetectRange = 0;
    float m_AttackRange = 0;
    float m_MaxDetectRange = 0;
    float m_MaxAttackRange = 0;
    float m_DashingSpeed = 0;
    BigNumber m_IgcDrop;
    int m_FoodDrop = 0;
    int m_EXP = 0;
    int m_Level = 1;
    int m_LevelFromDifficulty = 1;
    /// The destination or aim point of the current state.
    Vec3 m_TargetingPos{0};
    /// The chain bullets that have hit it.
    std::vector<int> m_ChainID;

    float m_UpRangeTime = 0;
    float m_DyingTime = 0;
    float m_DeadTimer = 2;
    float m_RechargingTime = 0;
    float m_TurningTime = 0;
    float m_CastingTime = 0;
    float m_BreakingTime = 0;
    float m_TrackingTime = 0;
    float m_DelayStart = 0;
    bool m_Attacked = false;
    bool m_Tracking = false;
    bool m_IsMoving = false;
    bool m_IsHitBullet = false;
    float m_TrackingTimeHitBullet = 0;

    Vec3 m_SaveSpawnPoint{0};
    /// A new point near the spawn point is wanted.
    bool m_IsSaveSapwnPoint = false;
    /// The current state's name, for inspection.
    std::string_view m_CurrentState;
    StateMachine<Enemy> m_StateMachine{*this};

    float m_PushingBackTime = 0.5f;
    float m_PushBackForce = 1;
    Vec3 m_PushingBackDirection{0};
};

}  // namespace qv
