#pragma once

#include "combat/enemies/bosses/Boss.h"

namespace qv {

// Mini-bosses that close in with fast moves and hit with their body. A melee blow hurts through the hero's contact
// rule, so they reshape their main collider for the blow instead of firing.

/// Sickle: a short leap and a fast charge in turn, each ending in a cut.
class MiniBoss12 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;

    /// The blow: it can be touched again, and its reach grows.
    void Event_Attack();
    void Event_EndAttack();

    /// Its main collider.
    Ref<Collider> m_BoxAttack;
    /// 0 when the next approach ends in a leap, 1 in a charge.
    int m_AttackID = 0;
};

/// Whiteout: leaps that hurt while it flies, a smash, and ice thrown at a hero who keeps away.
class MiniBoss10 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry() override;
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnTriggerEnter(Collider& other) override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void OnJumpExit() override;

    void Event_Attack();
    void Event_EndAttack();

    /// Its main collider.
    Ref<Collider> m_BoxCollider;
    bool m_IsJumpAttack = false;
    int m_JumpCount = 0;
};

/// Ashwing: dashes through and past the hero, shedding shots, and ends each series with a ring.
class MiniBoss17 final : public Boss {
public:
    static constexpr float LEAST_DASH = 10;
    static constexpr float FLIGHT_HEIGHT = 1;

    using Enemy::BattleCry;
    void BattleCry() override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnChaseExit() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    void Event_Attack() { FireWeapon(0); }

    /// Counts dashes and strikes, 0 to 2.
    int AttackID = 0;

private:
    void AdvanceCount();
};

}  // namespace qv
