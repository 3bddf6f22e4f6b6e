/*
 * Applies a pad's effect when a collider with the player tag enters it. Action looks up the
 * current hero, then changes the hero and the HUD panel together.
 */
#include "match/items/Pickup.h"

#include "combat/heroes/Character.h"
#include "core/Keys.h"
#include "engine/platform/Log.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "ui/shell/hud/UI_Player.h"

namespace qv {
namespace {

constexpr int HEAL_PERCENT = 15;

}  // namespace

REGISTER_COMPONENT(Pickup);
REGISTER_COMPONENT(HealthP);

void Pickup::OnFirstFrame() {
    // The panel may be missing and is then left out, while the hero is still affected.
    if (const auto panels = Node::FindAll<UI_Player>(); !panels.empty()) uI_Player = panels.front();
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Keys::Tags_Player)) return;
    Log::Info("Picked up {}", EnumName(m_ItemType));
    Action();
}

// Needs a running match with a hero, as both are used unchecked.
void Pickup::Action() {
    // A revive replaces the hero.
    Char = IngameManager::Instance()->CurrentCharacter();
    switch (m_ItemType) {
        case IngameItemType::HEALTH:
            if (uI_Player) uI_Player->timer = 0;
            Char->AddHPPercent(HEAL_PERCENT);
            break;
        case IngameItemType::SHIELD:
            if (uI_Player) {
                uI_Player->sTimer = 0;
                // The same value goes to the panel and the hero, to keep the two in step.
                uI_Player->m_TargetShield += static_cast<float>(m_Value);
            }
            Char->AddShieldPoint(m_Value);
            break;
        case IngameItemType::DAMAGE:
            if (uI_Player) uI_Player->sTimer = uI_Player->timer = 0;
            Char->OnHit(m_Value);
            break;
        default: break;
    }
}

// Replaces the base handler without calling it, so Action never runs from a touch, whoever the
// toucher is.
void HealthP::OnTriggerEnter(Collider& other) {
    Log::Info("hit obj : {}", other.Self().Name());
}

}  // namespace qv
