/*
 * Two triggers share the work: the wide one draws an item toward the courier, and the small one
 * hands it to PickUpItem on touch.
 */
#include "combat/heroes/couriers/CourierParts.h"

#include "combat/heroes/couriers/Courier.h"
#include "engine/world/Collider.h"
#include "match/items/IngameItem.h"

namespace qv {
namespace {

Ref<IngameItem> ItemOf(const Collider& collider) {
    return collider.Self().HasTag("Item") ? collider.GetComponent<IngameItem>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(CourierTriggerCollision);
REGISTER_COMPONENT(CourierPickUpMagnet);

void CourierTriggerCollision::Describe(Fields& fields) {
    fields("m_Character", m_Character);
}

void CourierTriggerCollision::OnTriggerEnter(Collider& other) {
    const auto item = ItemOf(other);
    if (!item || !item->IsForCouriers() || !m_Character) return;
    m_Character->PickUpItem(item);
    // Comes last, because PickUpItem still reads the item's type and amounts.
    item->Deactive();
}

void CourierPickUpMagnet::OnTriggerEnter(Collider& other) {
    const auto item = ItemOf(other);
    // Colliders without the item tag or the component end here.
    if (!item) return;
    if (item->IsBooster()) {
        item->WalkCouriercanPick(false);
    } else if (item->IsForCouriers()) {
        item->Absorb(GetNode());
    }
}

}  // namespace qv
