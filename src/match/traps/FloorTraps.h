#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// Hurts the hero as it steps in, at most once a second. Standing in it does no more harm.
class TrapSpike : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int m_Damage = 0;
    /// It has just hurt, and is cooling down.
    bool m_IsTakeDamage = false;
    float m_CheckingTime = 0;
};

/// A blade that hurts as spikes do, while it slides along its parent's x axis between two ends.
class TrapSaw final : public TrapSpike {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Node> m_LeftTrans;
    Ref<Node> m_RightTrans;

private:
    Ref<Animator> m_Animator;
    bool m_MoveLeft = true;
};

/// Plays its stab when the hero steps on it. It does no harm by itself.
class SpikeTrap final : public Component {
public:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Animator> My_Anim;
};

/// Knows whether the hero stands in it.
class TriggerVolume final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Triggered = false;
};

/// Shoves away the enemies that enter it, the nearer ones harder.
class PushEnemy final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
