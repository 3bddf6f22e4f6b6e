#pragma once

#include "combat/heroes/effects/Effect.h"

namespace qv {

class IngameObject;

/// An effect pinned to a point of its owner until its user ends it, or the owner is destroyed.
class EffectBind final : public Effect {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnRunning() override;

    void SetOwner(Ref<Creature> owner);
    void SetBindingPoint(Ref<Node> point) { m_BindingPoint = point; }

    Vec3 m_Offset{0};
    Ref<Node> m_BindingPoint;

private:
    bool m_WasBound = false;
};

/// A spray of blood, which lives a second.
class EffectBlood final : public Effect {
public:
    void OnEnable() override { m_LifeTime = 1; }
};

/// The marker under the hero's target.
class EffectTarget final : public Component {
public:
    void OnUpdate() override;

    Ref<IngameObject> m_PlayerTarget;
};

}  // namespace qv
