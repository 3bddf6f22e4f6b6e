#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// Starts the next campaign room as soon as the hero touches it, with no gate.
class RoomEndPoint final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// One of a pair of pads. A hero whose teleport is charged steps from this one to the other.
class Teleporter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    static void Transport(Ref<Node> obj, Ref<Node> des);

    Ref<Node> m_OtherGate;

private:
    /// Shown while stepping on the pad would work.
    Ref<Node> m_ReadyGlow;
};

/// A fence of beams. Its clip for "Open" calls `SwitchOff`.
class LaserGate final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void Open();

private:
    Ref<Collider> m_Collider;
    Ref<Animator> m_LaserAnimator;
};

/// Wakes when its room is cleared, and offers the choice of a drone once, when the hero walks onto it.
class DronePod final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

private:
    enum class Phase { ASLEEP, AWAKE, SPENT };

    Phase m_Phase = Phase::ASLEEP;
    Ref<Animator> m_Animator;
    /// Shown while it is awake.
    Ref<Node> m_Offer;
};

}  // namespace qv
