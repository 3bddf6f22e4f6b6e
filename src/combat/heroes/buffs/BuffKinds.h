#pragma once

#include "combat/heroes/buffs/Buff.h"
#include "match/entities/CombatTypes.h"

namespace qv {

class EffectBind;

/// A buff that marks its owner with an effect and hurts it at once, then at a steady rate.
class TickingBuff : public Buff {
public:
    void Update() override;
    void StartBuff() override;
    void EndBuff() override;

    /// Seconds to the next tick, and between ticks.
    float currentCountTime = 0;
    float damagedRate;
    Ref<EffectBind> effect;

protected:
    TickingBuff(BuffType type, DamageType damageType, float secondsPerTick, const char* effectName);

private:
    DamageType m_DamageType;
    const char* m_EffectName;
};

/// Ice: also slows by `value` per cent.
class SlowBuff final : public TickingBuff {
public:
    SlowBuff() : TickingBuff(BuffType::ICE, DamageType::ICE, 1, "Effect_Ice") {}
    void StartBuff() override;
    void EndBuff() override;
};

/// Fire: ticks twice as often as the others.
class FireBuff final : public TickingBuff {
public:
    FireBuff() : TickingBuff(BuffType::FIRE, DamageType::FIRE, 0.5f, "Effect_Fire") {}
};

/// Poison: also changes its owner's damage by `value` per cent.
class PoisonBuff final : public TickingBuff {
public:
    PoisonBuff() : TickingBuff(BuffType::POISON, DamageType::POISON, 1, "Effect_Poison") {}
    void StartBuff() override;
    void EndBuff() override;
};

/// Makes its owner explode if that dies while it lasts.
class DeadBlowBuff final : public Buff {
public:
    DeadBlowBuff() { buffType = BuffType::DEAD_BLOW; }
    void TriggerOwnerDead() override;
};

/// Only ever a pattern: no fighter takes a copy of it.
class IceBlowBuff final : public Buff {
public:
    IceBlowBuff() { buffType = BuffType::ICE_BLOW; }

    Ref<EffectBind> effect;
};

}  // namespace qv
