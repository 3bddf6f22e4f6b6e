#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/states/StateMachine.h"
#include "match/entities/IngameObject.h"

namespace qv {

class Body;

/// A pooled projectile of either side. A pattern sets it up and launches it in one of four flight modes; from then on
/// it flies, hits and returns to its pool by itself.
class Bullet : public IngameObject {
public:
    static constexpr float LIFE_TIME = 5;
    static constexpr float MAX_FLYING_DISTANCE = 15;
    static constexpr int MAX_PIERCES = 3;
    static constexpr float CHAIN_DELAY = 0.2f;
    static constexpr const char* HOSTILE_IMPACT = "BossFireImpact";

    /// Takes one from its pool and registers it. Empty when no bullet has the name.
    static Ref<Bullet> Spawn(const std::string& name, Vec3 position);

    Bullet() { m_IngameType = IngameType::BULLET; }

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> Transform() const { return GetNode(); }
    void InitStateMachine();

    // Set-up

    virtual void InitBullet(BigNumber damage, IngameType targetType);
    void InitSpeed(float speed, float maxSpeed, float minSpeed, float accel);
    /// Ignores a value of 0, and a type that it has already.
    void AddStatConfig(StatType statType, float value);
    void ClearStatConfig() { m_StatConfigs.clear(); }
    void ResetStats();
    /// Takes the buff along for whatever it hits.
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    BigNumber GetDamage() const override { return m_Damage; }
    /// Also sets the least damage to a tenth.
    void SetDamage(BigNumber value);
    void SetMinDamage(BigNumber value) { m_MinDamage = value; }
    void SetPiercing(float value) { m_Piercing = value; }
    void SetExplosive(float value) { m_Explosive = value; }
    void SetBounceWallTime(int time) { m_BounceWallTime = time; }
    void SetFirePos(Vec3 pos) { m_FirePos = pos; }
    /// Call it after the launch, which clears it.
    void SetTurnAngle(float angle) { m_TurnAngle = angle; }

    // Launches

    virtual void FireToward(Vec3 direction, bool IsResetDirectY);
    virtual void FireCannonSetup(Vec3 target, float angle, bool isMovePhysic);
    /// Without a target it picks one.
    void FireChasingRocket(Ref<IngameObject> target);
    /// It steers at the hero between the two times.
    virtual void OnSetupFireCharse(Vec3 direction, float timeCharseStart, float timeCharseEnd);

    // State hooks

    virtual void OnRunning();
    virtual void OnStartFireToward() {}
    virtual void OnFiringToward();
    virtual void OnStartFireCannon() {}
    virtual void OnFiringCannon();
    virtual void OnChasingRocketStart();
    virtual void OnChasingRocketExecute();
    virtual void OnChasingRocketExit() {}
    virtual void OnStartFireCharse() {}
    virtual void OnFiringCharse();

    // Hits and the end

    /// Hands its buffs over.
    virtual void ApplyBuff(ITakenDamage& it);
    /// A shot at the hero shows the same effect whatever the name.
    void PutEffectImpact(const std::string& effectName, Vec3 hitPoint);
    void BounceToNearEnemy();
    /// Ends the bullet when it has flown its range.
    void AddFlyingDistance(float distance);
    /// Returns it to its pool.
    virtual void Destroy();
    void Reset() override;

    BigNumber m_Damage;
    /// Piercing never lowers the damage below this.
    BigNumber m_MinDamage;
    /// The damage at the launch.
    BigNumber m_MaxDamage;
    std::string m_BulletName, m_BulletImpact, m_Muzzle;
    std::string m_EndEffectName;
    IngameType m_TargetType = IngameType::PLAYER;
    /// Only a bullet on a physical arc has one.
    Ref<Body> m_Rigidbody;
    Ref<Collider> m_Collider;
    /// Whether hits, walls and the ground end it.
    bool m_EnableDestroy = true;
    float m_Speed = 0;
    float m_MaxSpeed = 0;
    float m_MinSpeed = 0;
    float m_Range = 0;
    float m_Accel = 0;
    float m_LifeTime = LIFE_TIME;
    float m_PushBack = 1;
    /// These three are per cents of the damage.
    float m_Piercing = 0;
    float m_Explosive = 0;
    float m_BouncingDamage = 0;
    /// Ricochets, pierces and wall bounces left.
    int m_BouncingTime = 0;
    int m_PiercingTime = MAX_PIERCES;
    int m_BounceWallTime = 0;
    Vec3 m_Direction{0};
    Vec3 m_FirePos{0};
    Vec3 m_TargetPos{0};
    /// Its Euler angles in the forward mode.
    Vec3 v3Current{0};
    /// Degrees of yaw a frame.
    float m_TurnAngle = 0;
    std::vector<std::shared_ptr<Buff>> m_Buffes;
    /// A ricochet passes over these.
    std::vector<Ref<IngameObject>> m_ExceptEnemies;
    StateMachine<Bullet> m_StateMachine{*this};
    std::vector<StatConfig> m_StatConfigs;
    float m_ChainInitTime = CHAIN_DELAY;
    /// It has dealt its hit, and ignores every contact.
    bool IsExecuted = false;

    bool m_IsCannonMovePhysic = false;
    /// Shown on the floor where a computed arc comes down, until it does. Enemy shells have one.
    Template m_LandingMark;
    float Vy = 0;
    float Vx = 0;
    /// Time on the arc, which runs `m_Speed` times as fast as the game's.
    float m_DeltaTimeCannon = 0;
    float m_AngleCannonFiring = 0;
    float m_StartChasingTime = 0.35f;
    float m_CurrentChasingTime = 0;
    float m_AccelTurn = 360;
    float m_RotateSpeed = 360;
    float m_FlyingDistance = 0;
    float m_TimeCharseStart = 0;
    float m_TimeCharseEnd = 0;
    float m_DeltaTimeCharsing = 0;

protected:
    void MarkLanding() const;
    static bool IsWall(const Collider& other);
    static bool IsGround(const Collider& other);
    /// Whether the collider is the hero's, or an enemy's, and the bullet is meant for that side.
    bool IsHeroTarget(const Collider& other) const;
    bool IsEnemyTarget(const Collider& other) const;
    /// Deals its buffs, then its damage. False when the collider has nothing that takes damage.
    bool Strike(Collider& other, StatLines stats, DamageType damageType = DamageType::NORMAL);
    /// The effect, the sound and the end of a bullet that meets a wall or the ground.
    void Shatter();
    /// Ends its flight where it is, level and at this height.
    void Settle(float height);
    void Accelerate();
    /// One frame along its forward axis; answers the length of the step.
    float StepForward();
    void Curve();

private:
    void FindNewTarget();
    Vec3 moveToTarget(Vec3 point);
    void BounceOffWall();
    void HitHero(Collider& other);
    void HitEnemy(Collider& other);
    bool Pierce();
    bool Ricochet(Ref<IngameObject> entity);
    void Splash();
};

}  // namespace qv
