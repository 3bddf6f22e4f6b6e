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
struct EnemyDataConfig;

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

    // Weapons, by their place among the children of `m_AttackBehavior`

    /// Throws for a weapon that the template lacks.
    EnemyAttackBehavior& WeaponAt(int index) const;
    /// These two ignore an index that names no weapon.
    void ActiveAttack(int index);
    void DeactiveAttack(int index);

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

protected:
    // The building blocks of the kinds' legs, turns and strikes.

    /// Degrees a second.
    static constexpr float TURN_SPEED = 300;
    /// How near its end a leg counts as walked.
    static constexpr float ARRIVED = 0.1f;
    static constexpr float NEARLY_ARRIVED = 0.15f;

    /// `ChangeState<EnemyChaseState>()`; the states are in EnemyStates.h.
    template <class NewState>
    void ChangeState() {
        m_StateMachine.ChangeState(NewState::Instance());
    }
    /// Lowers a timer by the frame time. True once it has run out.
    static bool CountDown(float& timer);
    /// Draws 0 or 1; true for 1.
    static bool FlipCoin();

    Vec3 PlayerPosition() const;
    /// The hero is in weapon 0's range, and that weapon is ready.
    bool CanAttack() const { return IsPlayerInRangeAttack(0) && IsReadyAttack(0); }
    void FireWeapon(int index) const;
    /// Weapons 0 and 1, in that order.
    void FireBothWeapons() const;
    void ReloadWeapon(int index) const;
    void ReloadBothWeapons() const;
    void SetHeight(float y);

    /// One frame's turn, at the usual speed.
    void RotateToward(Vec3 target) { AIRotateToTarget(target, false, TURN_SPEED); }
    /// Makes the hero's place the target, and turns towards it.
    void TrackPlayer();
    /// One frame's turn and straight step towards `m_TargetingPos`.
    void WalkStraight();
    /// One frame of a wander: the strike of that weapon when it is ready and the hero in reach, otherwise a step along
    /// the leg to `m_TargetingPos`, and a new leg on arrival.
    void WalkLegOrStrike(int weapon);
    bool HasArrived(float within = ARRIVED) const { return GetDistanceToTarget(m_TargetingPos) <= within; }
    /// Counts the leg's time down. True on arrival, or once that has run out.
    bool IsLegOver(float within = ARRIVED);
    /// Switches the agent on or off, and the walking clip with it.
    void StartAgent();
    void StopAgent();
    /// One frame of an agent's walk, which becomes the target.
    void Pursue(Vec3 target);

    /// Sets the target, and the time that the turn to it may take.
    void BeginTurn(Vec3 target);
    /// While `m_TurningTime` is at least 0, spends the frame on turning to the target and answers true.
    bool RunTurnPhase();
    /// The same, while it is above 0.
    bool RunShortTurnPhase();
    /// Stands still for a strike that lasts that long.
    void BeginStrike(float seconds);
    /// Starts the clip in the strike's first frame and counts `m_TrackingTime` down. True, with `m_Attacked` cleared,
    /// when the strike is over.
    bool RunStrike(std::string_view trigger);
    /// The same for "IsAttack" with a random "AttackType".
    bool RunStrikeOfEitherType();
    /// The same for "IsAttack1" or "IsAttack2", at random.
    bool RunStrikeOfEitherClip();

    /// Call it before the base's `OnDeadStart`.
    void DrawDeathClip();
    /// Another enemy from its pool, on the floor where this one is, and not yet woken. Empty without that template.
    Ref<Enemy> SpawnHere(const std::string& enemyTemplate) const;

private:
    const EnemyDataConfig& Row() const;
    void LoadLevel(int levelFromDifficulty, int world);
    void LoadLife(const EnemyDataConfig& row);
    void LoadWeapons(const EnemyDataConfig& row);
    void ResetRanges();
    bool DrawDeathTouch(StatLines stats) const;
    void ShowHealthBar();
    void RemoveHealthBar();
    void PutDeathEffect() const;
};

}  // namespace qv
