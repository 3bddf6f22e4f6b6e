/*
 * Holds the effects that differ from the plain one in how they are placed or how long they live. A
 * bound effect has no countdown while its owner and point exist, and falls back to the base
 * countdown once they are gone.
 */
#include "combat/heroes/effects/EffectKinds.h"

#include "combat/heroes/Character.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

constexpr Vec3 OUT_OF_SIGHT{2000, 2000, 2000};

}  // namespace

REGISTER_COMPONENT(EffectBind);
REGISTER_COMPONENT(EffectBlood);
REGISTER_COMPONENT(EffectTarget);

void EffectBind::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields("m_Offset", m_Offset);
}

void EffectBind::OnEnable() {
    Effect::OnEnable();
    m_WasBound = false;
}

void EffectBind::SetOwner(Ref<Creature> owner) {
    m_Owner = owner;
    // Tells a lost owner from one not set yet: without it, an effect fresh from its pool would
    // start to age before it is bound.
    m_WasBound = static_cast<bool>(owner);
}

void EffectBind::OnRunning() {
    if (m_Owner && m_BindingPoint) {
        Self().SetPosition(m_BindingPoint->Position() + m_Offset);
    } else if (m_WasBound) {
        // Nobody is left to end it.
        Effect::OnRunning();
    }
}

void EffectTarget::OnUpdate() {
    const auto match = IngameManager::Instance();
    const auto hero = match ? match->CurrentCharacter() : nullptr;
    m_PlayerTarget = hero ? hero->m_Target : nullptr;
    // The marker is parked far away rather than ended, and returns with the next living target.
    Self().SetPosition(m_PlayerTarget && !m_PlayerTarget->IsDead() ? m_PlayerTarget->Position() : OUT_OF_SIGHT);
}

}  // namespace qv
