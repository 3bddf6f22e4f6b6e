#pragma once

#include "combat/enemies/bosses/Boss.h"

namespace qv {

// Mini-bosses whose slot counter picks the strike: slot k fires weapon k, and the counter moves on when the strike
// ends. Most of their hooks skip the base's, so they neither flinch nor stop dead while they wander or strike.

/// Sand Pharaoh: strikes at the end of a pause, paced by weapon 0 alone; its last slot draws one of two weapons.
class MiniBoss14 final : public Boss {
public:
    static constexpr int SLOTS = 3;

    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

    int AttackID = 0;

private:
    /// Draws the weapon of the strike as it begins, so that the beams can mark their lanes before they burn.
    void BeginSlotStrike();

    int m_StrikeWeapon = 0;
};

/// Tusker: three slots, each with its own clip and event.
class MiniBoss15 final : public Boss {
public:
    static constexpr int SLOTS = 3;

    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack1() { FireWeapon(0); }
    void Event_Attack2() { FireWeapon(1); }
    void Event_Attack3() { FireWeapon(2); }

    int AttackID = 0;
};

/// Snapmaw: a rooted plant that never leaves its spot. It holds its facing for part of its first strike.
class MiniBoss16 final : public Boss {
public:
    static constexpr int SLOTS = 3;

    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;

    void Event_Attack1();
    void EndEvent_Attack1() { IsLockRotate = false; }
    void Event_Attack2() { FireWeapon(AttackID); }

    int AttackID = 0;
    bool IsLockRotate = false;
};

/// Overmind: never rests, and strikes the moment the slot's weapon has recharged.
class MiniBoss18 final : public Boss {
public:
    static constexpr int SLOTS = 3;

    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack() { FireWeapon(AttackID); }

    int AttackID = 0;
};

/// Geode: four slots, the last drawing one of two weapons; it turns to where it was walking, not to the hero.
class MiniBoss19 final : public Boss {
public:
    static constexpr int SLOTS = 4;

    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

    int AttackID = 0;
};

}  // namespace qv
