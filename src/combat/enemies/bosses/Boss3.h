#pragma once

#include <vector>

#include "combat/enemies/bosses/Boss.h"

namespace qv {

/// A winged boss that holds its home spot and faces the hero. On the ground it shoots from its mouth three times and
/// then charges to bite and walks home; once it takes to the air it breathes fire, shoots and rains fire balls.
class Boss3 final : public Boss {
public:
    enum Behavior { FIRE = 1, BITE_CHARGE = 2 };

    static constexpr Vec3 HOME{0, 0, 5};

    void Expose(Operations& operations) override;
    using Enemy::BattleCry;
    void BattleCry() override;
    void OnUpdate() override;
    void OnRunning() override;

    void ChangeEnemyState();
    const std::vector<int>& GetCurrentBehaviorQueue() const;

    // Events of its clips
    void Event_Fire1();
    void Event_Fire2();
    void Event_Bite();
    void PreBreath();
    void RunBreath();
    void StopBreath();

    void OnControlStart() override;
    void OnControlExecute() override;
    void OnControlExit() override;
    void OnDeadStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;

    std::vector<int> m_DefaultBehaviorQueue{FIRE, FIRE, FIRE, BITE_CHARGE};
    std::vector<int> m_AngryBehaviorQueue{FIRE, FIRE, FIRE, BITE_CHARGE};
    std::vector<int> m_CurrentBehaviorQueue;
    int m_CurrentBehaviorIndex = 0;
    std::vector<int> m_HPStages{100, 98, 0};
    bool m_IsFly = false;
    bool m_IsGround = false;
    bool m_IsMoveForward = false;
    bool m_IsMoveBackward = false;
    /// The weapon of the next shot on the ground: 0, 1, 2 in turn.
    int m_FireID1 = 0;
    /// The weapon of the next attack in the air: 4, 5, 6 in turn.
    int m_FireID2 = 4;
};

}  // namespace qv
