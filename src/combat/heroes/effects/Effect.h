#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Creature;

/// A pooled visual effect that lives for a set time and may follow a fighter.
class Effect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { m_LifeTime = m_DefaultLifeTime; }
    void OnUpdate() override { OnRunning(); }

    /// Call it after taking the effect from its pool, since enabling resets the life.
    virtual void Setup(float lifeTime) { m_LifeTime = lifeTime; }
    virtual void SetColor(Color color) {}
    virtual void SetColor(int colorIndex) {}
    virtual void OnRunning();
    void SetFollow(Ref<Creature> owner) {
        IsFollow = true;
        m_Owner = owner;
    }
    /// Returns it to its pool.
    void Deactive();

    float m_DefaultLifeTime = 2;
    float m_LifeTime = 3;
    bool IsFollow = false;
    Ref<Creature> m_Owner;
};

}  // namespace qv
