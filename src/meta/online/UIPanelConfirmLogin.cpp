/*
 * Shows the device's progress beside the account's and passes the player's choice to
 * ProfileManager. Both ways of showing the panel fill the server side first and then share
 * ShowDeviceSide, which fills the device side and decides which account button can be seen. A
 * choice is handed to ProfileManager, and then the panel switches itself off.
 */
#include "meta/online/UIPanelConfirmLogin.h"

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

std::string LevelText(int level) {
    return fmt::format("{} {}", GameData::Instance()->GetGameTextByID(Text::LEVEL), level);
}

// Both sides go through here, so that their figures are formatted alike and can be compared.
void ShowProgress(const PlayerProfile& profile, Label& level, Label& gems, Label& gold) {
    level.SetText(LevelText(profile.lv));
    gems.SetText(std::to_string(profile.cc));
    gold.SetText(profile.m_Coin.ToString2());
}

}  // namespace

REGISTER_COMPONENT(UIPanelConfirmLogin);

void UIPanelConfirmLogin::Describe(Fields& fields) {
    fields("m_LevelDevice", m_LevelDevice);
    fields("m_LevelServer", m_LevelServer);
    fields("m_TextGemDevice", m_TextGemDevice);
    fields("m_TextGemServer", m_TextGemServer);
    fields("m_TextGoldDevice", m_TextGoldDevice);
    fields("m_TextGoldServer", m_TextGoldServer);
    fields("m_ButtonDevice", m_ButtonDevice);
    fields("m_ButtonServerAccount", m_ButtonServerAccount);
    fields("m_ButtonNewAccount", m_ButtonNewAccount);
}

void UIPanelConfirmLogin::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonDevice, this, &UIPanelConfirmLogin::ConfirmDevice);
    GUIManager::AddClickEvent(m_ButtonServerAccount, this, &UIPanelConfirmLogin::ConfirmServer);
    GUIManager::AddClickEvent(m_ButtonNewAccount, this, &UIPanelConfirmLogin::ConfirmNewAccount);
}

// An account without a backup is shown as a fresh start: level 1, no gems and no gold.
void UIPanelConfirmLogin::ShowConfirm() {
    m_LevelServer->SetText(LevelText(1));
    m_TextGemServer->SetText("0");
    m_TextGoldServer->SetText("0");
    ShowDeviceSide(false);
}

// OnEnable calls ShowConfirm, which would overwrite these values if the panel were enabled after
// this call.
void UIPanelConfirmLogin::ShowConfirmServerAccountPopup() {
    const auto copy = ProfileManager::Instance()->GetCloudUser();
    if (!copy) return ShowConfirm();
    ShowProgress(*copy, *m_LevelServer, *m_TextGemServer, *m_TextGoldServer);
    ShowDeviceSide(true);
}

void UIPanelConfirmLogin::ConfirmServer() {
    ProfileManager::Instance()->ConfirmCloudAccount();
    Self().SetActive(false);
}

void UIPanelConfirmLogin::ConfirmDevice() {
    ProfileManager::Instance()->ConfirmLocalProfile();
    Self().SetActive(false);
}

void UIPanelConfirmLogin::ConfirmNewAccount() {
    ProfileManager::Instance()->ConfirmNewAccount();
    Self().SetActive(false);
}

// The two account buttons exclude each other: with a server copy the player can take it over,
// without one the offer is a new account. The device button is left as it is.
void UIPanelConfirmLogin::ShowDeviceSide(bool hasServerCopy) {
    ShowProgress(*ProfileManager::MyProfile(), *m_LevelDevice, *m_TextGemDevice, *m_TextGoldDevice);
    m_ButtonNewAccount->Self().SetActive(!hasServerCopy);
    m_ButtonServerAccount->Self().SetActive(hasServerCopy);
}

}  // namespace qv
