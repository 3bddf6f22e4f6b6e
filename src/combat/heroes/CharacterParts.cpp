/*
 * Small components that link the hero's nodes to its Character. The hit box passes hits and buffs
 * on unfiltered, since immunity and reductions are the hero's business, and it hands touched items
 * over. The magnet needs no hero: it draws items to its own node, and collecting is left to the
 * hit box.
 */
#include "combat/heroes/CharacterParts.h"

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"
#include "match/items/IngameItem.h"

namespace qv {
namespace {

constexpr float CONTACT_DAMAGE_SECONDS = 0.75f;

Ref<IngameItem> ItemOf(const Collider& collider) {
    return collider.Self().HasTag("Item") ? collider.GetComponent<IngameItem>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(CharacterAnimator);
REGISTER_COMPONENT(CharacterTriggerCollision);
REGISTER_COMPONENT(CharacterPickUpMagnet);

void CharacterAnimator::Describe(Fields& fields) {
    fields("m_Character", m_Character);
}

void CharacterAnimator::Expose(Operations& operations) {
    operations("ReadyShoot", [this] { ReadyShoot(); });
}

void CharacterAnimator::ReadyShoot() {
    if (m_Character) m_Character->IsReadyShoot = true;
}

void CharacterTriggerCollision::Describe(Fields& fields) {
    fields("m_Character", m_Character);
}

// A new enemy hurts at once, whatever the timer says. An item is deactivated only after the hero
// has read its values.
void CharacterTriggerCollision::OnTriggerEnter(Collider& other) {
    if (other.Self().HasTag("Enemy")) {
        TakeContactDamage(other);
    } else if (const auto item = ItemOf(other)) {
        m_Character->PickUpItem(item);
        item->Deactive();
    }
}

// Each touching collider takes its share off the timer, so with two of them the 0.75 seconds pass
// in about half the time.
void CharacterTriggerCollision::OnTriggerStay(Collider& other) {
    m_TimeChecker -= Time::Delta();
    if (m_TimeChecker <= 0 && other.Self().HasTag("Enemy")) TakeContactDamage(other);
}

// Restarting the timer here also spaces out the hits after OnTriggerEnter. IMPACT is the source
// for which the hero's bonusImpactDamageReduction counts.
void CharacterTriggerCollision::TakeContactDamage(Collider& enemyCollider) {
    m_TimeChecker = CONTACT_DAMAGE_SECONDS;
    if (const auto enemy = enemyCollider.GetComponent<Enemy>()) OnHit(enemy->GetDamage(), {}, DamageType2::IMPACT);
}

LandType CharacterTriggerCollision::GetLandType() const {
    return m_Character->GetLandType();
}

int CharacterTriggerCollision::GetSubType() const {
    return m_Character->GetSubType();
}

void CharacterTriggerCollision::OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) {
    m_Character->OnHit(damage, stats, damageType, source);
}

int CharacterTriggerCollision::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    return m_Character->ApplyBuff(buff);
}

void CharacterPickUpMagnet::OnTriggerEnter(Collider& other) {
    if (const auto item = ItemOf(other)) item->Absorb(GetNode());
}

}  // namespace qv
