#pragma once

#include "combat/enemies/Enemy.h"

namespace qv {

/// Tests in every frame of its control state whether it can attack; when it cannot, it walks one random leg with the
/// agent and comes back to test again. Its attack clip fires weapon 0.
class StandingAttacker : public Enemy {
public:
    void Expose(Operations& operations) override;

    void OnControlStart() override;
    void OnControlExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// From the attack clip.
    virtual void Event_Attack() { FireWeapon(0); }

protected:
    /// Turns to where the hero stands, then strikes for that long.
    void BeginAimedStrike(float seconds);
    /// True when the strike is over.
    bool RunAimedStrike();
};

/// The plain stand-and-attack kind, with two attack clips.
class Enemy3 final : public StandingAttacker {
public:
    void OnDeadStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
};

/// Hovers at height 1, turns, and dashes at where the hero stood, firing when it gets there.
class Enemy2 final : public StandingAttacker {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

/// Two weapons, one strike apiece in turn: each strike readies the other weapon afresh.
class Enemy4 final : public StandingAttacker {
public:
    void OnControlExecute() override;
    void OnDeadStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    /// Fires weapon `attackID` and passes the turn to the other.
    void Event_Attack() override;

    /// The weapon that fires next.
    int attackID = 0;
};

/// A mortar: from anywhere in its detect range it aims for a second at the hero, marks the spot and lobs a shell at
/// it. It walks its legs straight, without the agent.
class Enemy8 final : public StandingAttacker {
public:
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// Early in the attack clip: marks where the shell will land.
    void Event_FireBegin();
};

/// As `Enemy3`, larger, with two weapons that one clip fires together.
class Enemy12 final : public StandingAttacker {
public:
    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void OnDeadStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void Event_Attack() override { FireBothWeapons(); }
};

/// Strikes with one of two clips; between strikes it walks straight to a point, pauses, and hunts the hero down with
/// the agent if it sees it. It never flinches.
class Enemy24 final : public StandingAttacker {
public:
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

/// Floats a little above the floor, a size larger, and keeps turning to the hero through a long strike.
class Enemy31 final : public StandingAttacker {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveExecute() override;
};

}  // namespace qv
