/*
 * Keeps a health bar at an offset from its parent object and counts down the time it stays
 * visible. Show refills the countdown, and the late update hides the bar once it runs out.
 */
#include "ui/shell/hud/InGameHealthBar.h"

#include "engine/scene/Time.h"
#include "match/entities/IngameObject.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

REGISTER_COMPONENT(InGameHealthBar);

void InGameHealthBar::Describe(Fields& fields) {
    fields("m_HPProgressBar", m_HPProgressBar);
}

void InGameHealthBar::OnLateUpdate() {
    m_HideTime -= Time::Delta();
    if (m_ParentObject) {
        m_HPProgressBar->SetProgress(m_ParentObject->GetCurrentHPProgress());
        Self().SetPosition(m_ParentObject->Self().DrawPosition() + offset);
    }
    if (m_HideTime <= 0) Hide();
}

void InGameHealthBar::Show() {
    // The time is set, not added up: a second hit after 3 seconds brings it back to 5.
    m_HideTime = SHOWN_SECONDS;
    m_HPProgressBar->Self().SetActive(true);
}

void InGameHealthBar::Hide() {
    m_HPProgressBar->Self().SetActive(false);
}

void InGameHealthBar::Despawn() {
    Self().Destroy();
}

}  // namespace qv
