#pragma once

#include "combat/enemies/bosses/Boss.h"

namespace qv {

/// A mini-boss whose slot counter picks the strike: slot k fires weapon k, and the counter moves on when the strike
/// ends. Most of its hooks skip the base's, so it neither flinches nor stops dead while it wanders or strikes. By
/// itself it wanders from ring point to ring point, testing its slot's weapon before every step.
class SlotMiniBoss : public Boss {
public:
    using Enemy::BattleCry;
    /// The base's, then the size that the kind fights at, where it has one of its own.
    void BattleCry() override;
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    /// The counter moves on, and most kinds then restart the weapon of every slot.
    void OnAttackExit() override;

    /// The slot of the next strike. It survives the return to the pool.
    int AttackID = 0;

protected:
    /// What tells the kinds apart.
    struct Kind {
        int slots = 3;
        /// 0 keeps the template's.
        float scale = 0;
        /// A leg ends at a ring point of this radius, at least the distance away.
        float legRadius = 6;
        float legDistance = 5;
        /// Whether it stands a while at the end of a leg.
        bool pausesAfterLeg = false;
        float strikeSeconds = 3;
        bool reloadsAfterStrike = true;
    };

    explicit SlotMiniBoss(const Kind& kind) : m_Kind(kind) {}

    int Slots() const { return m_Kind.slots; }
    /// Agent off, standing still.
    void Settle();
    virtual Vec3 LegEnd();

private:
    Kind m_Kind;
};

/// Sand Pharaoh: strikes at the end of a pause, paced by weapon 0 alone; its last slot draws one of two weapons.
class MiniBoss14 final : public SlotMiniBoss {
public:
    MiniBoss14()
        : SlotMiniBoss(
              {.scale = 1.4f, .legRadius = 5, .legDistance = 4, .pausesAfterLeg = true, .reloadsAfterStrike = false}) {}

    void Expose(Operations& operations) override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;

    void Event_Attack();

private:
    /// Draws the weapon of the strike as it begins, so that the beams can mark their lanes before they burn.
    void BeginSlotStrike();

    int m_StrikeWeapon = 0;
};

/// Tusker: three slots, each with its own clip and event.
class MiniBoss15 final : public SlotMiniBoss {
public:
    MiniBoss15() : SlotMiniBoss({.scale = 1.5f, .legRadius = 5, .legDistance = 4, .pausesAfterLeg = true}) {}

    void Expose(Operations& operations) override;
    void OnRandomMoveExecute() override;
    void OnAttackExecute() override;

    void Event_Attack1() { FireWeapon(0); }
    void Event_Attack2() { FireWeapon(1); }
    void Event_Attack3() { FireWeapon(2); }
};

/// Snapmaw: a rooted plant that never leaves its spot. It holds its facing for part of its first strike.
class MiniBoss16 final : public SlotMiniBoss {
public:
    MiniBoss16() : SlotMiniBoss({.scale = 1.5f}) {}

    void Expose(Operations& operations) override;
    /// Its resting state: it never wanders.
    void OnControlStart() override { Settle(); }
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;

    void Event_Attack1();
    void EndEvent_Attack1() { IsLockRotate = false; }
    void Event_Attack2() { FireWeapon(AttackID); }

    bool IsLockRotate = false;
};

/// Overmind: never rests, and strikes the moment the slot's weapon has recharged.
class MiniBoss18 final : public SlotMiniBoss {
public:
    MiniBoss18() : SlotMiniBoss({.strikeSeconds = 1.5f}) {}

    void Expose(Operations& operations) override;
    void OnAttackExecute() override;

    void Event_Attack() { FireWeapon(AttackID); }
};

/// Geode: four slots, the last drawing one of two weapons; it turns to where it was walking, not to the hero.
class MiniBoss19 final : public SlotMiniBoss {
public:
    MiniBoss19() : SlotMiniBoss({.slots = 4, .scale = 2, .strikeSeconds = 2}) {}

    void Expose(Operations& operations) override;
    void OnAttackStart() override;
    void OnAttackExecute() override;

    void Event_Attack();

protected:
    Vec3 LegEnd() override;
};

}  // namespace qv
