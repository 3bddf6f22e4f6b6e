#pragma once

#include <string>

#include "combat/enemies/bosses/Boss.h"

namespace qv {

// Mini-bosses that call other enemies at a fixed interval, paying 2 % of their maximum health for each call.

/// Hive Queen: two bees every 5 s. Stinging dashes, which hurt on contact, alternate with a shooting strike.
class MiniBoss9 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnRandomMoveExit() override;

    void CheckSpawnEnemy();
    void SpawnEnemy(Vec3 pos) const;
    /// The strike's shot; after a dash it only restarts that weapon.
    void Event_Attack();

    float m_TimeSpawnClone = 0;
    float m_TimeCooldown = 0;
    bool m_IsDashAttack = false;
    /// 0 when the next action is the dash, 1 when it is the strike.
    int AttackID = 0;
};

/// Ironhorn: one beetle at a random spot every 10 s. Runs at a distant hero, or sprays.
class MiniBoss6 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnUpdate() override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void CheckSpawnEnemy();
    void SpawnEnemy() const;
    void Event_Attack() { FireWeapon(0); }

    float m_TimeSpawnClone = 0;
    float m_TimeCooldown = 0;
};

/// Harvest King: two scarecrows every 7 s. Chases, and draws one of two strikes or a leap each time.
class MiniBoss11 final : public Boss {
public:
    static constexpr int JUMP_SLOT = 2;

    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void Dead() override;
    void OnUpdate() override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void OnJumpExit() override;

    void CheckSpawnEnemy();
    void SpawnEnemy(Vec3 pos) const;
    void Event_Attack();
    /// Cracks the ground under the mallet whenever weapon 1 starts a shot.
    void MiniBoss11_onStartShootCallback() const;

    float m_TimeSpawnClone = 0;
    float m_TimeCooldown = 0;
    int m_AttackID = 0;
    bool m_LockTarget = false;
};

}  // namespace qv
