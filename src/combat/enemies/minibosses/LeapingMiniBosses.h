#pragma once

#include "combat/enemies/bosses/Boss.h"

namespace qv {

// Mini-bosses that leap on to where the hero stood: a marker shows the landing place, they crouch, fly there on an
// arc, and the landing shakes the camera.

/// Vorek Prime: a rotation of a shot, two leaps in a row, another shot and a sweeping twin laser.
class MiniBoss21 final : public Boss {
public:
    static constexpr int LEAP_SLOT = 1;
    static constexpr int LASER_SLOT = 3;
    static constexpr int SLOTS = 4;
    /// Degrees a second: a hero who circles faster stays out of the beams.
    static constexpr float LASER_SWEEP_SPEED = 55;

    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnDeadStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;

    void Event_Attack() { FireWeapon(AttackID); }
    void AttackLaser();
    void AttackNormal();

    /// The landing marker. It is left in the scene while the mini-boss moves.
    Ref<Node> m_JumpWarning;
    int AttackID = 0;
    int JumpCount = 0;
    bool IsJumpFinish = false;
};

/// Cindertoad: leaps in series of random length, each landing throwing a ring; up close it strikes instead.
class MiniBoss4 final : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnControlStart() override;
    void OnDeadStart() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;

    void Event_Attack() { FireWeapon(0); }

    Ref<Node> m_JumpWarning;
    /// Leaps still allowed in the series.
    int JumpCount = 0;
};

}  // namespace qv
