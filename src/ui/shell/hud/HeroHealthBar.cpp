/*
 * Keeps a hero's health and shield bars above the character for a limited time. Setup supplies the
 * character, Show starts the countdown, and OnLateUpdate follows the hero until it runs out.
 */
#include "ui/shell/hud/HeroHealthBar.h"

#include "combat/heroes/Character.h"
#include "engine/scene/Time.h"
#include "ui/shell/hud/InGameHealthBar.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

REGISTER_COMPONENT(HeroHealthBar);

void HeroHealthBar::Describe(Fields& fields) {
    fields("m_HPBar", m_HPBar);
    fields("m_ShieldBar", m_ShieldBar);
}

void HeroHealthBar::OnLateUpdate() {
    if (!m_Character) return;
    Follow();
    m_HideTime -= Time::Delta();
    if (m_HideTime <= 0) Hide();
}

void HeroHealthBar::Setup(Ref<Character> character) {
    m_Character = character;
    // The height is read once, here; later moves of the marker have no effect.
    offset.y = character->m_HealthBarPos->Position().y;
}

void HeroHealthBar::Show() {
    // Showing a visible bar again restarts its full time.
    m_HideTime = InGameHealthBar::SHOWN_SECONDS;
    Self().SetActive(true);
    if (m_Character) Follow();
}

void HeroHealthBar::Hide() {
    Self().SetActive(false);
}

void HeroHealthBar::Follow() {
    m_HPBar->SetProgress(m_Character->GetCurrentHPProgress());
    m_ShieldBar->SetProgress(m_Character->GetShieldProgress());
    Self().SetPosition(m_Character->Self().DrawPosition() + offset);
}

}  // namespace qv
