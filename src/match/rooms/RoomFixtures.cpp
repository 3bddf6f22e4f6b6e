/*
 * Lets things in a room react to the hero's touch or to the room being cleared. The triggers
 * ignore colliders without the player's tag, and each looks up the current match when it needs it.
 * One-time effects record that they are used before they call the match.
 */
#include "match/rooms/RoomFixtures.h"

#include "combat/heroes/Character.h"
#include "core/Keys.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

/// The hero, if its teleport is charged.
Ref<Character> ChargedHero() {
    const auto match = IngameManager::Instance();
    const auto hero = match ? match->CurrentCharacter() : nullptr;
    // A time of exactly 0 is not charged yet. Without a match or a hero the result is empty, so
    // callers need one test.
    return hero && hero->GetTeleportChargeTime() < 0 ? hero : nullptr;
}

}  // namespace

REGISTER_COMPONENT(RoomEndPoint);
REGISTER_COMPONENT(Teleporter);
REGISTER_COMPONENT(LaserGate);
REGISTER_COMPONENT(DronePod);

void RoomEndPoint::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Keys::Tags_Player)) return;
    Self().SetActive(false);
    IngameManager::Instance()->StartNewRoom();
}

void Teleporter::Describe(Fields& fields) {
    fields("m_OtherGate", m_OtherGate);
    fields("m_ReadyGlow", m_ReadyGlow);
}

void Teleporter::OnUpdate() {
    if (m_ReadyGlow) m_ReadyGlow->SetActive(static_cast<bool>(ChargedHero()));
}

void Teleporter::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Keys::Tags_Player)) return;
    if (const auto hero = ChargedHero()) Transport(hero->GetNode(), m_OtherGate);
}

void Teleporter::Transport(Ref<Node> obj, Ref<Node> des) {
    // Comes before the move, because the hero lands on the other pad, which would send it straight
    // back if it still found it charged.
    IngameManager::Instance()->CurrentCharacter()->AddChargeTeleportTime();
    obj->SetPosition(des->Position());
}

void LaserGate::Describe(Fields& fields) {
    fields("m_Collider", m_Collider);
    fields("m_LaserAnimator", m_LaserAnimator);
}

void LaserGate::Expose(Operations& operations) {
    // Until the clip calls this, the collider stays on: Open only starts the clip.
    operations("SwitchOff", [this] { m_Collider->SetEnabled(false); });
}

void LaserGate::Open() {
    m_LaserAnimator->SetTrigger("Open");
}

void DronePod::Describe(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields("m_Offer", m_Offer);
}

void DronePod::OnUpdate() {
    const auto match = IngameManager::Instance();
    if (m_Phase != Phase::ASLEEP || !match || !match->IsClearRoom) return;
    m_Phase = Phase::AWAKE;
    m_Animator->SetTrigger("Open");
    m_Offer->SetActive(true);
}

// Staying counts, not just entering, so a hero already on the pod when it wakes gets the offer.
void DronePod::OnTriggerStay(Collider& other) {
    if (m_Phase != Phase::AWAKE || !other.HasTag(Keys::Tags_Player)) return;
    const auto match = IngameManager::Instance();
    // Leaves the pod awake, so the offer is not used up.
    if (match->IsEndGame) return;
    m_Phase = Phase::SPENT;
    m_Offer->SetActive(false);
    match->ShowDronePickupPopup();
}

}  // namespace qv
