#pragma once

#include "combat/enemies/bosses/Boss.h"

namespace qv {

// Mini-bosses that walk from one random point to the next and, once the weapon whose turn it is has recharged, stop,
// aim and play a strike whose clip fires it. Each passes the turn on in a rotation of its own.

/// Sporecap: every weapon in turn, one a strike.
class MiniBoss1 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    /// Fires at most once a strike, however often the clip calls it.
    void Event_Attack();

    int m_AttackID = 0;
    bool m_HasFire = false;
};

/// Warden: a rotation of three steps, which the clip's event advances. The middle step fires one of two weapons.
class MiniBoss3 final : public Boss {
public:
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

    int m_AttackId = 0;
};

/// Old Needles: four volleys in turn, each with a clip of its own.
class MiniBoss5 final : public Boss {
public:
    static constexpr int VOLLEYS = 4;

    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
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
    void Event_Attack4() { FireWeapon(3); }

    int m_AttackID = 0;
};

/// Rime Wraith: keeps near the middle, and fires three weapons in turn, holding back the other two each time.
class MiniBoss7 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack();

    int m_AttackID = 0;
};

/// Bombard: keeps near the middle, and visits its four slots in the order 0, 2, 1, 3. Weapon 0 paces them all.
class MiniBoss13 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Fire1() { FireWeapon(m_AttackID); }
    /// Both claws at once.
    void Event_Fire2();

    int m_AttackID = 0;
};

}  // namespace qv
