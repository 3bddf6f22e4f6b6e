#pragma once

namespace qv {

/// The speed model of a fighter or bullet: a base speed changed by a slow and a bonus, both in per cent.
struct Movement {
    float moveSpeed = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    float slowRate = 0;
    float accel = 0;
    float bonusSpeed = 0;
    float increaseRate = 0;

    /// Sets the speeds and ends any slow. The bonus stays.
    void Init(float move, float max, float min, float acceleration) {
        moveSpeed = move;
        maxSpeed = max;
        minSpeed = min;
        accel = acceleration;
        slowRate = 0;
    }

    /// Not clamped: a slow above 100 % gives a negative speed.
    float GetMoveSpeed() const {
        if (slowRate <= 0 && bonusSpeed <= 0) return moveSpeed;
        return moveSpeed - slowRate / 100 * moveSpeed + moveSpeed * (bonusSpeed / 100);
    }

    void AddBonusSpeed(float bonus) { bonusSpeed += bonus; }
    void SubtractBonusSpeed(float bonus) { bonusSpeed -= bonus; }
    void SetBonusSpeed(float bonus) { bonusSpeed = bonus; }
    void AddSlowRate(float amount) { slowRate += amount; }
    void SubtractSlowRate(float amount) { slowRate -= amount; }
    void SetSlowRate(float amount) { slowRate = amount; }
};

}  // namespace qv
