/*
 * Throws a dropped item upward, brings it down and tests once, at rest, whether the hero can reach
 * it. An item without a path is despawned through Deactive.
 */
#include "match/items/MiscItem.h"

#include "combat/heroes/Character.h"
#include "core/utility/Utilss.h"
#include "engine/scene/Random.h"
#include "engine/world/Body.h"
#include "engine/world/Physics.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

constexpr float BURST_LEAN = 0.2f;
constexpr float WEAKEST_BURST = 8;
constexpr float STRONGEST_BURST = 12;

}  // namespace

REGISTER_COMPONENT(MiscItem);

void MiscItem::Describe(Fields& fields) {
    IngameItem::Describe(fields);
    fields("m_Item", m_Item);
    fields("m_Rigidbody", m_Rigidbody);
}

void MiscItem::OnFixedUpdate() {
    m_Rigidbody->AddForce(Physics::GRAVITY * m_Rigidbody->m_Mass * m_Rigidbody->m_Mass);
    // In the air the position does not yet tell where the item will lie.
    if (!m_Rigidbody->IsResting()) return;
    walkCouriercanPick = true;
    if (m_IsPathChecked) return;
    m_IsPathChecked = true;
    const auto match = IngameManager::Instance();
    const auto hero = match ? match->CurrentCharacter() : nullptr;
    if (hero && !Utilss::HasPath(Position(), hero->Position())) Deactive();
}

void MiscItem::BlowUp() {
    // Leans at most 0.2 to each side for 1 upward. Normalizing leaves the strength to the second
    // draw, from 8 to 12.
    const Vec3 direction{Random::Range(-BURST_LEAN, BURST_LEAN), 1, Random::Range(-BURST_LEAN, BURST_LEAN)};
    m_Rigidbody->AddImpulse(Normalized(direction) * Random::Range(WEAKEST_BURST, STRONGEST_BURST));
}

void MiscItem::ResetVelocity() {
    m_Rigidbody->Stop();
}

}  // namespace qv
