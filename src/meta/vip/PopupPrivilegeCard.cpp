/*
 * Fills a popup that shows one of two privilege cards. Setup picks the panel, then writes the
 * price of the shown card's product and the remaining days of both cards. The values are read
 * during that call, so a later change in the profile needs another Setup to appear.
 */
#include "meta/vip/PopupPrivilegeCard.h"

#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"

namespace qv {

REGISTER_COMPONENT(PopupPrivilegeCard);

void PopupPrivilegeCard::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("IsSenior", IsSenior);
    fields("m_SeniorPanel", m_SeniorPanel);
    fields("m_JuniorPanel", m_JuniorPanel);
    fields("m_TextSeniorPrice", m_TextSeniorPrice);
    fields("m_TextJuniorPrice", m_TextJuniorPrice);
    fields("m_SeniorRemainingDays", m_SeniorRemainingDays);
    fields("m_JuniorRemainingDays", m_JuniorRemainingDays);
}

void PopupPrivilegeCard::OnCreate() {
    m_ID = UIID::POPUP_PRIVILEGE_CARD;
    Init(false);
}

void PopupPrivilegeCard::Setup(bool isSenior) {
    IsSenior = isSenior;
    m_SeniorPanel->SetActive(isSenior);
    m_JuniorPanel->SetActive(!isSenior);

    const Ref<Label> price = isSenior ? m_TextSeniorPrice : m_TextJuniorPrice;
    const auto pack = GameData::Instance()->GetIAPPackageByProductID(isSenior ? SENIOR_PRODUCT : JUNIOR_PRODUCT);
    // A product that the game data does not know blanks the label, so no earlier price stays on
    // it.
    price->SetText(pack ? pack->GetPrice() : "");

    const auto profile = ProfileManager::MyProfile();
    m_JuniorRemainingDays->SetText(std::to_string(profile->GetJuniorRemaining()));
    m_SeniorRemainingDays->SetText(std::to_string(profile->GetSeniorRemaining()));
}

}  // namespace qv
