#pragma once

#include <vector>

#include "combat/enemies/bosses/Boss.h"

namespace qv {

/// A queue-driven boss: each time it comes back to its control state it takes the next entry of its queue and
/// repositions, fires a volley, dashes through the hero firing as it goes, or leaps on to the hero. Below half health
/// it takes an angrier queue.
class Boss2 final : public Boss {
public:
    enum Behavior { REPOSITION = 1, VOLLEY = 2, DASH = 3, JUMP = 4 };

    /// The dash's lane shows for at least this long before the boss sets off: from its middle the hero must go the
    /// boss's reach and his own, some 2 metres.
    static constexpr float DASH_WARNING = 0.8f;

    Boss2() { m_MaxBossStage = 3; }

    void Expose(Operations& operations) override;
    using Enemy::BattleCry;
    void BattleCry() override;
    void OnRunning() override;

    void ChangeEnemyState();
    const std::vector<int>& GetCurrentBehaviorQueue() const;
    Vec3 GetTargetForDash() const;
    /// From the volley clip: one of the three volley weapons.
    void Event_Attack();

    void OnControlStart() override;
    void OnControlExit() override;
    void OnDeadStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;

    std::vector<int> m_DefaultBehaviorQueue{REPOSITION, VOLLEY, REPOSITION, VOLLEY, DASH, REPOSITION, JUMP};
    std::vector<int> m_AngryBehaviorQueue{DASH, JUMP, DASH, JUMP, REPOSITION, VOLLEY, VOLLEY};
    std::vector<int> m_CurrentBehaviorQueue;
    int m_CurrentBehaviorIndex = 0;
    std::vector<int> m_HPStages{100, 50, 0};
    float m_JumpingTime = 0;

private:
    void SetUpBoss();
    /// One frame's step straight towards `m_TargetingPos` at a multiple of its base speed.
    void StepStraight(float factor);
    void Land();
};

}  // namespace qv
