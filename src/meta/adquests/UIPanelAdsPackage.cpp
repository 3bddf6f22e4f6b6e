/*
 * Runs one ladder row, from showing the current step to paying for it. Setup stores the ladder and
 * draws the step, and OnUpdate then switches between waiting, ready and finished on each frame. A
 * press goes through OnWatch to RewardAdsManager, whose success action comes back through
 * OnWatchSuccess to OnBuySuccess, which pays the step, moves the ladder on and saves.
 */
#include "meta/adquests/UIPanelAdsPackage.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/adverts/RewardAdsManager.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsPackage.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

std::string TextOf(int id) {
    return GameData::Instance()->GetGameTextByID(id);
}

}  // namespace

REGISTER_COMPONENT(UIPanelAdsPackage);

void UIPanelAdsPackage::Describe(Fields& fields) {
    fields("m_UIItemReward", m_UIItemReward);
    fields("m_TextDescription", m_TextDescription);
    fields("m_TextTimeToNextDay", m_TextTimeToNextDay);
    fields("m_TextCooldownTime", m_TextCooldownTime);
    fields("m_TextLimit", m_TextLimit);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_PanelWaiting", m_PanelWaiting);
    fields("m_PanelTicked", m_PanelTicked);
}

void UIPanelAdsPackage::Expose(Operations& operations) {
    operations("OnWatch", [this] { OnWatch(); });
}

void UIPanelAdsPackage::Setup(std::shared_ptr<AdsPackage> ladder) {
    // A null ladder is accepted: the reward and limit keep what they last showed, and OnWatch does
    // nothing.
    m_AdsPackage = std::move(ladder);
    UpdateItemReward();
    UpdateText();
}

void UIPanelAdsPackage::UpdateItemReward() {
    if (!m_AdsPackage) return;
    m_AdsSalePackage = m_AdsPackage->GetCurrentAdsSalePackage();
    m_UIItemReward->Setup(m_AdsSalePackage.ip);
    m_TextLimit->SetText(fmt::format("{} {}", TextOf(Text::DAILY_LIMIT), m_AdsPackage->GetLimitedProgress()));
}

void UIPanelAdsPackage::UpdateText() {
    m_DailyRewardText = TextOf(Text::RESETS_IN);
    m_TextDescription->SetText(TextOf(Text::END_BONUS_OFFER));
}

void UIPanelAdsPackage::OnUpdate() {
    // Stands before the null check, so the countdown to the new day runs even without a ladder.
    m_TextTimeToNextDay->SetText(
        fmt::format("{} {}", m_DailyRewardText, ProfileManager::MyProfile()->GetTimeToNewDay()));
    if (!m_AdsPackage) return;
    // Waiting comes before finished: during a wait both the tick and the button are hidden, even
    // if no step is left. Otherwise the tick and the button are opposites, so one of the three is
    // visible at a time.
    if (m_AdsPackage->IsWaitingTime()) {
        m_PanelTicked->SetActive(false);
        m_ButtonWatch->Self().SetActive(false);
        m_PanelWaiting->SetActive(true);
        m_TextCooldownTime->SetText(m_AdsPackage->GetCurrentReloadTime());
    } else {
        m_PanelWaiting->SetActive(false);
        const bool isDone = m_AdsPackage->IsBoughtAllPackage();
        m_PanelTicked->SetActive(isDone);
        m_ButtonWatch->Self().SetActive(!isDone);
    }
}

// Expects a ladder, which OnBuySuccess has checked. The redraw must follow the advance, or the row
// would still show the paid step.
void UIPanelAdsPackage::BoughtPackage() {
    m_AdsPackage->BoughtPackage();
    UpdateItemReward();
}

void UIPanelAdsPackage::OnWatch() {
    if (!m_AdsPackage || !m_AdsPackage->IsReadyToWatch()) return;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::ADS_PACKAGE,
                                                {this, [this] { OnWatchSuccess(); }});
}

void UIPanelAdsPackage::OnWatchSuccess() {
    OnBuySuccess();
}

// A step is paid only while the ladder waits for it, so a second report of one video pays nothing.
void UIPanelAdsPackage::OnBuySuccess() {
    if (!m_AdsPackage || !m_AdsPackage->IsReadyToWatch()) return;
    m_AdsSalePackage = m_AdsPackage->GetCurrentAdsSalePackage();
    // Copied because BoughtPackage overwrites m_AdsSalePackage with the ladder's next current
    // step, while the effect below must show the one just paid.
    const ItemPackage reward = m_AdsSalePackage.ip;
    ProfileManager::ProcessItemPack(reward);
    BoughtPackage();
    // Saved after both the payment and the advance, so the stored profile holds the two together.
    ProfileManager::Instance()->SaveData(false);
    GameManager::Instance()->BlowRewardEffect(reward, reward.GetAmount(), m_ButtonWatch->Self().Position());
    AnalysticManager::Instance()->LogWatchAdsPackage(m_AdsPackage->GetPackageName(),
                                                     m_AdsPackage->GetTotalBoughtPackage());
}

}  // namespace qv
