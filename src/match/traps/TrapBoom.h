#pragma once

#include <string>

#include "match/entities/IngameObject.h"

namespace qv {

/// The base of the traps that are entities.
class Trap : public IngameObject {
public:
    Trap() { m_IngameType = IngameType::TRAP; }

    void Describe(Fields& fields) override;

    int m_Damage = 0;
    bool IsReady = true;
};

/// A barrel that warns when the hero comes near, and then hurts every fighter round it.
class TrapBoom final : public Trap {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnEnable() override { IsReady = true; }
    void OnTriggerEnter(Collider& other) override;

    void ExplodeBarrel() { StartRoutine(TimedExplosion()); }
    void OnDamage();

private:
    Routine TimedExplosion();
    std::string& BarrelShader() const;

    Ref<Node> m_TrapBarrel;
    /// The marking of the blast's area.
    Ref<Node> m_Radius;
    Ref<Node> m_Effect;
    float m_DamageRadius = 0;
    std::string m_ShaderRed;
    std::string m_ShaderDefault;
};

}  // namespace qv
