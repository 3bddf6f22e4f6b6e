/*
 * Stands between the screens and AdsManager and decides when an advert is suitable. Two cooldowns,
 * one for reward offers and one for interstitials, count down in OnUpdate and are renewed as
 * adverts are shown. ShowRewardAds keeps the caller's action and type until the video reports
 * success, and OnWatchVideoSuccess then runs the action and logs the type.
 */
#include "meta/adverts/RewardAdsManager.h"

#include "core/events/EventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "meta/adverts/AdsManager.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(RewardAdsManager);

void RewardAdsManager::OnCreate() {
    if (!ClaimInstance()) return;
    EventManager::StartListening(Event::UPDATE_REMOTE_CONFIGS, this, &RewardAdsManager::UpdateRemoteConfigs);
}

void RewardAdsManager::OnUpdate() {
    // The outer test makes CHECK_BONUS fire once, on the frame that uses up the cooldown, and not
    // on every frame after it.
    if (m_CurrentCooldownTime > 0) {
        m_CurrentCooldownTime -= Time::Delta();
        if (m_CurrentCooldownTime <= 0) EventManager::TriggerEvent(Event::CHECK_BONUS);
    }
    if (m_CurrentInterstitialCooldownTime > 0) m_CurrentInterstitialCooldownTime -= Time::Delta();
}

void RewardAdsManager::Init() {
    m_CurrentInterstitialCooldownTime = FIRST_INTERSTITIAL_COOLDOWN;
    ResetIgnoreRewardTime();
    RefreshCooldown();
}

void RewardAdsManager::Setup(double rewardCooldown) {
    m_RewardCooldownTime = rewardCooldown;
    RefreshCooldown();
    ResetIgnoreRewardTime();
}

void RewardAdsManager::ShowRewardAds(WatchVideoRewardType type, Action onSuccess, Action onFail) {
    Log::Info("ShowRewardAds");
    // One request is held at a time, so a new call replaces the earlier action and type. Both are
    // stored before the video starts because its success handler reads them.
    m_WatchVideoSuccess = std::move(onSuccess);
    m_WatchVideoType = type;
    if (IsRewardAdsLoaded()) {
        AdsManager::Instance()->ShowRewardVideo({this, [this] { OnWatchVideoSuccess(); }}, nullptr);
    } else {
        GUIManager::Instance()->ShowErrorNetworkVideoMessage(std::move(onFail));
    }
    // Applies even when no video was loaded and the message appeared instead.
    RefreshCooldownInterstital();
    ResetIgnoreRewardTime();
}

void RewardAdsManager::OnWatchVideoSuccess() {
    if (!m_WatchVideoSuccess) return;
    // Copied first because the action may call ShowRewardAds and change m_WatchVideoType before
    // the log is written.
    const WatchVideoRewardType type = m_WatchVideoType;
    m_WatchVideoSuccess();
    AnalysticManager::Instance()->LogWatchVideo(type);
}

bool RewardAdsManager::IsRewardAdsLoaded() const {
    // Without an AdsManager the answer is false, as the right side isn't evaluated.
    return AdsManager::HasInstance() && AdsManager::Instance()->IsReadyToShowRewardVideo();
}

bool RewardAdsManager::IsGoodToShowReward() const {
    return m_CurrentCooldownTime <= 0 && ProfileManager::MyProfile()->lv >= m_StartRewardLevel;
}

bool RewardAdsManager::IsGoodToShowInterstitial() const {
    const auto profile = ProfileManager::MyProfile();
    // The advert service is asked last, after the purchase, cooldown and level have all allowed an
    // interstitial.
    return !profile->IsRemoveAds() && m_CurrentInterstitialCooldownTime <= 0 &&
           profile->lv >= m_StartInterstitalLevel && IsInterstitialLoaded();
}

bool RewardAdsManager::IsInterstitialLoaded() const {
    return AdsManager::HasInstance() && AdsManager::Instance()->IsReadyToShowInterstitial();
}

// Checks nothing itself; IsGoodToShowInterstitial is the place to ask beforehand.
void RewardAdsManager::ShowInterstitial(Action onClosed) {
    AdsManager::Instance()->ShowInterstitial(std::move(onClosed));
    RefreshCooldownInterstital();
}

}  // namespace qv
