/*
 * Small displays that read the player's profile and write it into labels. Gold, dust and the
 * energy countdown are polled each frame, so they need no event when a value changes. The energy
 * amount is different: it is rewritten only when `Keys::key_energy_time` is triggered.
 */
#include "ui/shell/menu/CurrencyBars.h"

#include "core/Keys.h"
#include "core/events/EventManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(UIGoldBar);
REGISTER_COMPONENT(UIDustBar);
REGISTER_COMPONENT(UIEnergyBar);
REGISTER_COMPONENT(UIEffectGold);

void UIGoldBar::Describe(Fields& fields) {
    fields("m_TextGold", m_TextGold);
}

void UIGoldBar::OnUpdate() {
    m_TextGold->SetText(ProfileManager::MyProfile()->m_Coin.ToString3());
}

void UIDustBar::Describe(Fields& fields) {
    fields("m_TextDust", m_TextDust);
}

void UIDustBar::OnUpdate() {
    m_TextDust->SetText(std::to_string(ProfileManager::MyProfile()->dst));
}

void UIEnergyBar::Describe(Fields& fields) {
    fields("m_TextTimeToNextAdd", m_TextTimeToNextAdd);
    fields("m_TextEnergy", m_TextEnergy);
    fields("m_ButtonAdd", m_ButtonAdd);
}

void UIEnergyBar::Expose(Operations& operations) {
    operations("OpenEnergy", [] { GUIManager::Instance()->ShowUIPopup(UIID::POPUP_OUT_OF_ENERGY, false); });
}

void UIEnergyBar::OnCreate() {
    EventManager::StartListening(Keys::key_energy_time, this, &UIEnergyBar::UpdateEnergy);
    // Fills the text at once, as the listener above writes it only at the next event.
    UpdateEnergy();
}

void UIEnergyBar::UpdateEnergy() {
    m_TextEnergy->SetText(ProfileManager::MyProfile()->GetCurrentEnergyProgress());
}

// Runs each frame. At full energy both the countdown and the add button are hidden and the time is
// not asked for; below it both come back.
void UIEnergyBar::UpdateTimeToNextAdd() {
    const auto profile = ProfileManager::MyProfile();
    const bool isRefilling = !profile->IsMaxEnergy();
    m_TextTimeToNextAdd->Self().SetActive(isRefilling);
    m_ButtonAdd->Self().SetActive(isRefilling);
    if (isRefilling) m_TextTimeToNextAdd->SetText(profile->GetTimeToNextAddEnergy());
}

void UIEffectGold::Describe(Fields& fields) {
    // The base's fields are described along with the label.
    Effect::Describe(fields);
    fields("m_TextGold", m_TextGold);
}

void UIEffectGold::SetupAmount(const BigNumber& amount) {
    m_TextGold->SetText(amount.ToString3());
}

}  // namespace qv
