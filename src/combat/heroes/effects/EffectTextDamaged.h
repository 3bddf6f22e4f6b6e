#pragma once

#include <string>

#include "combat/heroes/effects/Effect.h"
#include "core/BigNumber.h"
#include "match/entities/CombatTypes.h"

namespace qv {

class Label;

/// The floating number of a hit.
class EffectTextDamaged final : public Effect {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void SetTextDamage(BigNumber damage, DamageType damageType);
    /// Keeps the colour and the size.
    void SetTextDamage(const std::string& info);

    Ref<Label> m_TextDamage;
};

}  // namespace qv
