/*
 * Sells one step of an offer for gold, gems or a watched video. Setup stores the step, and
 * OnUpdate then redraws the tile each frame from its state, currency and price, so a change of
 * state needs no redraw call. Both ways of paying meet in OnBuySuccess, which grants the items and
 * calls back. The tile sets itself only to ACTIVE, in Setup; the other states come from outside
 * through SetState.
 */
#include "meta/adquests/UIAdsPackage.h"

#include "core/registries/SoundManager.h"
#include "core/registries/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/adverts/RewardAdsManager.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItemPackage.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(UIAdsPackage);

void UIAdsPackage::Describe(Fields& fields) {
    fields("m_UIItem", m_UIItem);
    fields("m_TextPrice", m_TextPrice);
    fields("m_TextTime", m_TextTime);
    fields("m_ButtonBuy", m_ButtonBuy);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_ImageCurrency", m_ImageCurrency);
    fields("m_Ticked", m_Ticked);
    fields("m_PanelWaitingTime", m_PanelWaitingTime);
}

void UIAdsPackage::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonBuy, this, &UIAdsPackage::OnBuy);
    GUIManager::AddClickEvent(m_ButtonWatch, this, &UIAdsPackage::OnWatch);
}

void UIAdsPackage::Setup(const AdsSalePackage& step, Action onBought) {
    m_AdsSalePackage = step;
    m_UIItem->Setup(step.ip);
    m_Currency = step.cy;
    m_Price = step.p;
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    if (m_Currency == Currency::GOLD) m_ImageCurrency->SetSprite(sprites->m_GoldIcon);
    if (m_Currency == Currency::GEM) m_ImageCurrency->SetSprite(sprites->m_GemIcon);
    m_OnBuyCallback = std::move(onBought);
    // Overrides any earlier state, so a caller that wants the step locked, waiting or bought must
    // call SetState after Setup.
    m_AdsPackageState = AdsPackageState::ACTIVE;
}

void UIAdsPackage::SetWaitingTime(const std::string& text) {
    m_TextTime->SetText(text);
}

bool UIAdsPackage::IsPayable() const {
    const auto profile = ProfileManager::MyProfile();
    switch (m_Currency) {
        case Currency::GOLD: return profile->IsEnoughGold(BigNumber(m_Price));
        case Currency::GEM: return profile->IsEnoughtGem(m_Price);
        // A video step has no price to test, so it can't pass through OnBuy.
        default: return false;
    }
}

void UIAdsPackage::OnUpdate() {
    const bool isPriced = m_Currency == Currency::GOLD || m_Currency == Currency::GEM;
    const bool isVideo = m_Currency == Currency::ADS;
    const bool isActive = m_AdsPackageState == AdsPackageState::ACTIVE;
    const bool isLocked = m_AdsPackageState == AdsPackageState::LOCKED;
    if (m_AdsPackageState != AdsPackageState::WAITING) m_TextPrice->SetText(std::to_string(m_Price));
    // A locked step still shows its button, but greyed out, because only ACTIVE makes it
    // interactable. Waiting and bought steps hide both buttons and show the panel or the tick
    // instead.
    m_ButtonBuy->Self().SetActive(isPriced && (isActive || isLocked));
    m_ButtonBuy->SetInteractable(isActive && IsPayable());
    m_ButtonWatch->Self().SetActive(isVideo && (isActive || isLocked));
    m_ButtonWatch->SetInteractable(isActive);
    m_PanelWaitingTime->SetActive(m_AdsPackageState == AdsPackageState::WAITING);
    m_Ticked->SetActive(m_AdsPackageState == AdsPackageState::BOUGHT);
}

// The tile may be tapped twice before it changes state, so the price is tested again at each tap.
void UIAdsPackage::OnBuy() {
    // The button's look dates from the last update, so the state and the balance are tested afresh
    // before anything is taken.
    if (m_AdsPackageState != AdsPackageState::ACTIVE || !IsPayable()) return;
    const auto profile = ProfileManager::MyProfile();
    if (m_Currency == Currency::GOLD) profile->ConsumeGold(BigNumber(m_Price));
    if (m_Currency == Currency::GEM) profile->ConsumeGem(m_Price);
    OnBuySuccess();
}

void UIAdsPackage::OnWatch() {
    if (m_AdsPackageState != AdsPackageState::ACTIVE || m_Currency != Currency::ADS) return;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::ADS_PACKAGE,
                                                {this, [this] {
                                                     // The report comes after the video, when the state
                                                     // may have changed since the tap. Once the step has
                                                     // left ACTIVE, a further report grants nothing.
                                                     if (m_AdsPackageState != AdsPackageState::ACTIVE) return;
                                                     SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_REWAWRD);
                                                     ProfileManager::MyProfile()->NotifyMission(
                                                         MissionTargetID::WATCH_VIDEO, "1");
                                                     OnBuySuccess();
                                                 }});
}

void UIAdsPackage::OnBuySuccess() {
    // The items are granted before the callback runs, so whatever it does to the tile's state
    // comes after the payout.
    ProfileManager::ProcessItemPack(m_AdsSalePackage.ip);
    if (m_OnBuyCallback) m_OnBuyCallback();
}

}  // namespace qv
