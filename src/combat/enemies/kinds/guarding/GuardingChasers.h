#pragma once

#include "combat/enemies/Enemy.h"

namespace qv {

/// Guards the place where it appeared until the hero comes within its detect range or hurts it, then chases the hero
/// and strikes in melee range. A hero who gets away leaves it guarding again. Its attack clip fires weapon 0.
class GuardingChaser : public Enemy {
public:
    void Expose(Operations& operations) override;

    void OnControlStart() override;
    void OnControlExecute() override;

    /// From the attack clip.
    void Event_Attack() { FireWeapon(0); }

protected:
    /// One frame of the chase of the plain guards: back to guarding without the hero, a strike in range when ready, a
    /// leg in range when not, and otherwise a step of the agent towards the hero.
    void ChaseOrStrike();
};

/// The plain guard, with two attack clips.
class Enemy1 final : public GuardingChaser {
public:
    void OnDeadStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

/// A guard that hovers at height 1 and chases by flying straight at the hero, without the agent. It never takes a leg.
class Enemy5 final : public GuardingChaser {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

/// A guard that leaps at the hero from a standstill, after showing where it will land. It never leaps across a low
/// wall or water.
class Enemy6 final : public GuardingChaser {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDeadStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// Shown between its turn and its leap.
    Ref<Node> m_WarningAttack;

private:
    void HideWarning();
};

/// A guard that waits beside the hero, turning nowhere, until its weapon is ready.
class Enemy11 final : public GuardingChaser {
public:
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

/// A small guard that turns before each leg, and may leave a bomb where it dies.
class Enemy14 final : public GuardingChaser {
public:
    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void OnDeadStart() override;
    void OnDeadExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// A bomb is due two seconds into its death.
    bool isSpawnBullet = false;
};

}  // namespace qv
