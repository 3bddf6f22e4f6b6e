/*
 * Counts down an effect's life in each update, keeps it on its owner while it follows one, and
 * returns it to the pool when the time is up.
 */
#include "combat/heroes/effects/Effect.h"

#include "core/pools/PrefabManager.h"
#include "engine/scene/Time.h"
#include "match/entities/Creature.h"

namespace qv {

REGISTER_COMPONENT(Effect);

void Effect::Describe(Fields& fields) {
    fields("m_DefaultLifeTime", m_DefaultLifeTime);
}

void Effect::OnRunning() {
    if (IsFollow && m_Owner) Self().SetPosition(m_Owner->Position());
    m_LifeTime -= Time::Delta();
    if (m_LifeTime <= 0) Deactive();
}

void Effect::Deactive() {
    IsFollow = false;
    m_Owner = nullptr;
    // A node that is already inactive is not despawned again.
    if (Self().IsActive()) PrefabManager::Instance()->DespawnPool(GetNode());
}

}  // namespace qv
