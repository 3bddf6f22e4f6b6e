#pragma once

#include "combat/enemies/Enemy.h"

namespace qv {

/// Never leaves its place: its control state keeps it turned to the hero, and it attacks once the hero is in range.
class Turret : public Enemy {
public:
    void OnControlStart() override;
    void OnControlExecute() override;
};

/// Two attacks: a long one that freezes its aim between two events of its clip, and a short one.
class Enemy40 final : public Turret {
public:
    void Expose(Operations& operations) override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;

    void Event_Attack1();
    void EndEvent_Attack1() { IsLockRotate = false; }
    void Event_Attack2() { FireWeapon(1); }

    /// The aim stays where it is.
    bool IsLockRotate = false;
};

/// Turns, then fires both its weapons from one clip.
class Enemy13 final : public Turret {
public:
    void Expose(Operations& operations) override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;

    void Event_Attack() { FireBothWeapons(); }
};

/// A heavy gun that follows the hero at half the usual speed, and waits on the weapon that its template names.
class Enemy28 final : public Turret {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;

    void EventFire() { FireBothWeapons(); }

    /// The weapon whose readiness opens an attack.
    int m_AttackID = 0;
};

/// A spider that clings to its place and does nothing but flinch. Its battle cry arms its gun, which the template
/// fires.
class EnemyW1_Spider final : public Enemy {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
};

}  // namespace qv
