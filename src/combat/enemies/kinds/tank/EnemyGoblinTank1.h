#pragma once

#include "combat/enemies/Enemy.h"

namespace qv {

/// The tank. It waits, chases the hero with the agent, stops in range to fire on its own recharge while it turns, and
/// rolls back to where it started when it loses the hero. It plays its clips by name and never flinches.
class EnemyGoblinTank1 final : public Enemy {
public:
    using Enemy::BattleCry;
    /// Starts at once, without the usual delay.
    void BattleCry() override;
    void OnRunning() override { Enemy::OnRunning(); }

    void OnControlStart() override {}
    void OnControlExecute() override {}
    void OnControlExit() override {}
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnIdleExit() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnChaseExit() override {}
    void OnPatrolStart() override;
    void OnPatrolExecute() override;
    void OnPatrolExit() override {}
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnDeadStart() override;
    void OnDeadExecute() override { Enemy::OnDeadExecute(); }
    void OnDeadExit() override {}

    /// Where its battle cry found it; it rolls back here.
    Vec3 m_StartPoint{0};

private:
    bool IsPlayerDetected() const;
    bool IsPlayerInGunRange() const;
};

}  // namespace qv
