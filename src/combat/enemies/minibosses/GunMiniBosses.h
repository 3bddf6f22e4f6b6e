#pragma once

#include "combat/enemies/bosses/Boss.h"
#include "engine/scene/Routine.h"

namespace qv {

// Mini-bosses with a pair of guns that fire on their own, without a clip, whenever the first of the pair has
// recharged; beside them they wander and strike with their other weapons.

/// Slagworks: its twin guns never stop, in any state. Weapons 0 and 1 are the guns, 2 to 4 the strikes.
class MiniBoss20 final : public Boss {
public:
    static constexpr int FIRST_STRIKE_WEAPON = 2;
    static constexpr int STRIKES = 3;
    static constexpr float SHOT_DELAY = 0.4f;

    using Enemy::BattleCry;
    void BattleCry() override;
    void OnRunning() override;
    void OnControlStart() override;
    void OnDeadStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// The strike's shot, a moment after its clip starts.
    Routine Event_Attack();

    int AttackID = 0;

private:
    RoutineHandle m_DelayedShot;
};

/// Caldera: fires from its flanks as it walks, and strikes with weapons 0 and 1 in turn. Weapons 2 and 3 are the guns.
class MiniBoss8 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack() { FireWeapon(m_AttackId); }

    int m_AttackId = 0;
};

}  // namespace qv
