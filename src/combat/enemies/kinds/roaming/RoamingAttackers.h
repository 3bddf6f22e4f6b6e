#pragma once

#include <string>

#include "combat/enemies/Enemy.h"

namespace qv {

// Enemies that walk from one random point to the next and decide on the way when to strike. After a strike they
// roam again; none of them follows the hero with the navigation agent.

/// Never strikes: it harms only by touch. It dies by one of three clips.
class Enemy0 final : public Enemy {
public:
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnDeadStart() override;
};

/// A treant that shoots as it walks, never stopping for it, and splits in two at its death.
class Enemy7 final : public Enemy {
public:
    static constexpr float CLONE_SCALE = 0.8f;

    using Enemy::BattleCry;
    void Expose(Operations& operations) override;
    void BattleCry(float delayTime) override;
    void Dead() override;
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Fire();
    /// One smaller copy of itself, where it dies.
    void CloneEnemy();
    /// Makes it a copy, with half the health.
    void SetClone();
};

/// A large roamer that stops at each point, and turns to strike whenever the hero comes into range.
class Enemy15 final : public Enemy {
public:
    using Enemy::BattleCry;
    void Expose(Operations& operations) override;
    void BattleCry(float delayTime) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();
};

/// A hovering eye that follows the hero with its aim, shows the line of its beam, holds it, and fires.
class Enemy16 final : public Enemy {
public:
    void Describe(Fields& fields) override;
    using Enemy::BattleCry;
    void BattleCry() override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// The last part of the aim, in which the line shows.
    float m_FollowTime = 1;
    /// The hold between aiming and firing.
    float m_DelayFireTime = 0.4f;
    float m_FireTime = 1.8f;
};

/// Turns to the hero and fires both its guns at once.
class Enemy19 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();
};

/// Strikes where it stands, by one of two clips, and may leave a bomb where it falls.
class Enemy20 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnDeadStart() override;
    void OnDeadExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

    bool isSpawnBullet = false;
};

/// A hovering bee that looks for the hero at the end of each leg and stings from where it is.
class Enemy22 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    using Enemy::BattleCry;
    void BattleCry() override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();
};

/// Pauses at each point and strikes once it sees the hero, however far.
class Enemy23 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();
};

/// Pauses at each point, then follows the hero through a long strike.
class Enemy25 : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

protected:
    virtual float RingLeast() const { return 4; }
    /// The test comes first in every frame of a leg, not only at the end of its pause.
    virtual bool IsAttackingOnTheWay() const { return false; }
    virtual const char* StrikeTrigger() const { return "IsAttack1"; }
};

/// As `Enemy25`, on wider legs, and ready to strike on the way.
class Enemy26 final : public Enemy25 {
protected:
    float RingLeast() const override { return 3; }
    bool IsAttackingOnTheWay() const override { return true; }
    const char* StrikeTrigger() const override { return "IsAttack"; }
};

/// A big walker that turns, walks a leg to a random point or to where the hero stood, and fires as it goes.
class Enemy30 final : public Enemy {
public:
    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

private:
    void RunLeg();
};

/// Turns to the hero and strikes with one of its two weapons, by clip.
class Enemy34 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack1();
    void Event_Attack2();
};

/// Dashes at the hero along a free line, after a warning; it harms by touch, and leaves a snowball at its death.
class Enemy39 final : public Enemy {
public:
    static constexpr const char* SNOWBALL = "Enemy38_SnowBall";

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override;
    void Dead() override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// The dash begins.
    void Event_AttackExcute();
    void CloneEnemy();

    Ref<Node> WarningFastMove;
    Vec3 EndPoint{0};
    bool IsEnableFastMove = false;

private:
    void ShowWarning(bool isShown);
};

}  // namespace qv
