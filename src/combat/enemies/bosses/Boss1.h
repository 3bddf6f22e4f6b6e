#pragma once

#include <vector>

#include "combat/enemies/bosses/Boss.h"

namespace qv {

class EnemyAttackBehavior;

/// A boss whose skill driver picks, on a timer, a spread shot, a charge or a jump slam, in an order and with
/// repetitions that its health stage sets. It walks into reach when a skill needs it.
class Boss1 final : public Boss {
public:
    /// The charge's lane shows for this long before it sets off: time for a player to see it, some 0.25 s, and to
    /// carry the hero at a walk clear of the boss's body from the middle of the lane.
    static constexpr float CHARGE_WIND_UP = 0.65f;
    static constexpr float LANE_WIDTH = 2.4f;

    using Enemy::BattleCry;
    void BattleCry() override;
    void OnRunning() override;
    /// Walls turn a charge into a walk towards the hero.
    void OnTriggerEnter(Collider& other) override;

    /// The skill driver, once a frame.
    void OnControlState();
    void SpawnDashEffect();

    void OnDeadStart() override;
    void OnDeadExecute() override;
    void OnDeadExit() override {}
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnChaseExit() override {}
    void OnPatrolExit() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override {}
    void OnChargeStart() override;
    void OnChargeExecute() override;
    void OnChargeExit() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;

    /// By skill: the spread shot, the charge, the jump slam.
    std::vector<StatePointer> m_States;
    Ref<EnemyAttackBehavior> m_CurrentAttackBehavior;
    StatePointer m_CurrentEnemyState = nullptr;
    std::vector<int> m_HPState{100, 50, 20, 0};
    std::vector<int> m_StageSkillOrder1{0, 1};
    std::vector<int> m_StageSkillOrder2{2, 0, 1};
    std::vector<int> m_StageSkillOrder3{0, 2, 1};
    /// By skill, how often it comes in a row at each stage.
    std::vector<std::vector<int>> m_Data;
    std::vector<int> m_AttackDataBehavior1{3, 2, 1};
    std::vector<int> m_AttackDataBehavior2{1, 2, 4};
    /// 0 counts as once.
    std::vector<int> m_AttackDataBehavior3{0, 1, 3};
    int m_CurrentSubState = 0;
    int m_CurrentSubSubState = 0;
    float m_BehaviorTimer = 0;
    Vec3 m_RandomPos{0};
    /// Where the dash ends.
    Vec3 targetPos{0};
    bool lookAtPlayer = false;
    /// It is walking into reach, and the driver waits.
    bool IsMoving = false;
    float m_DashingTime = 0.5f;
    float m_CurrentDashingTime = 0;
    bool m_Dashed = false;

private:
    const std::vector<int>* SkillOrderOfStage() const;
    void TuneSpread(int bullets, int ways) const;
    void BeginSkill(int skill);
    void CountRepetition(int skill);
    void WalkIntoReach();
    void EndDashEffect();

    Ref<Node> m_DashEffect;
};

}  // namespace qv
