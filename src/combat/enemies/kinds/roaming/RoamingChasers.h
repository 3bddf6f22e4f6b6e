#pragma once

#include "combat/enemies/Enemy.h"

namespace qv {

// Enemies that alternate short random legs with a chase of the hero, and strike once it is in range.

/// A slime that chases whoever hurts it, and splits in two at its death.
class Enemy9 final : public Enemy {
public:
    static constexpr float CLONE_SCALE = 0.8f;

    using Enemy::BattleCry;
    void Expose(Operations& operations) override;
    void BattleCry(float delayTime) override;
    void Dead() override;
    void OnControlStart() override;
    void OnDeadStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();
    /// One smaller copy of itself, where it dies.
    void CloneEnemy();
    /// Makes it a copy that acts at once, cannot be hurt for a moment, and has less health.
    void SetClone();
};

/// A small roamer with two weapons, which may turn to a chase that never gives up.
class Enemy10 final : public Enemy {
public:
    using Enemy::BattleCry;
    void Expose(Operations& operations) override;
    void BattleCry(float delayTime) override;
    void OnControlStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// One of its two weapons, at random.
    void Event_Attack3();
};

/// A flyer high above the floor that closes in by short straight hops.
class Enemy21 final : public Enemy {
public:
    using Enemy::BattleCry;
    void Expose(Operations& operations) override;
    void BattleCry() override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();
};

/// A hovering roamer that chases only at full size.
class Enemy27 final : public Enemy {
public:
    using Enemy::BattleCry;
    void Expose(Operations& operations) override;
    void BattleCry() override;
    void OnControlStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();
};

/// Waits where it stands until it sees the hero, then hunts it and fires both its guns.
class Enemy29 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Fire();
};

/// A charger that gathers speed as it closes in.
class Enemy32 final : public Enemy {
public:
    static constexpr float TOP_SPEED_FACTOR = 3;

    using Enemy::BattleCry;
    void Expose(Operations& operations) override;
    void BattleCry(float delayTime) override;
    void OnUpdate() override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

    bool IsRun = false;
};

/// Harms only by touch, and wakes by itself.
class Enemy33 final : public Enemy {
public:
    void OnFirstFrame() override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

/// Chases after every leg, and keeps close after a strike.
class Enemy35 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

    float RandomMoveDistance = 0;
};

/// Fires its two weapons on alternate strikes.
class Enemy36 final : public Enemy {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

    /// The weapon of the next strike. It goes on alternating from one life to the next.
    int attackID = 0;
};

/// Rolls after the hero and harms only by touch.
class Enemy38 final : public Enemy {
public:
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

}  // namespace qv
