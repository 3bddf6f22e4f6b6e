/*
 * Drives the advert adapter: it starts it, passes on requests to show adverts and keeps new ones
 * loading. OnCreate registers this object's handlers with the adapter, whose reports then come
 * back as calls to them. A failed load sets m_AdsLoadingCooldown, and OnUpdate asks again when
 * that has run out. A closed advert leads to a request at once.
 */
#include "meta/adverts/AdsManager.h"

#include "core/events/EventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "meta/adverts/IronSourceMediationController.h"
#include "meta/adverts/RewardAdsManager.h"

namespace qv {

REGISTER_COMPONENT(AdsManager);

void AdsManager::Describe(Fields& fields) {
    fields("m_IronsourceMediationController", m_IronsourceMediationController);
}

void AdsManager::OnCreate() {
    // Without the claim nothing is started, so a further instance can't reset the cooldowns or
    // replace the adapter's callbacks.
    if (!ClaimInstance()) return;
    RewardAdsManager::Instance()->Init();
    Log::Info("Use mediation platform =============== {}", EnumName(AdsMediationType::ADMOB));
    StartAdapter();
}

void AdsManager::OnUpdate() {
    if (m_AdsTime > 0) m_AdsTime -= Time::Delta();
    // The timer fires once and then rests at or below 0. Set to 10 with frames of 0.5, it reaches
    // 0 on the 20th frame, which sends both requests; the 21st returns here.
    if (m_AdsLoadingCooldown <= 0) return;
    m_AdsLoadingCooldown -= Time::Delta();
    if (m_AdsLoadingCooldown > 0) return;
    RequestRewardBasedVideo();
    RequestInterstitial();
}

void AdsManager::StartAdapter() {
    AdsMediationController& adapter = *m_IronsourceMediationController;
    // Either format is enough to switch the shared adapter on, and doing it for both changes
    // nothing more.
    for (const AdsConfig* config : {&m_RewardVideoAdsConfig, &m_InterstitialAdsConfig}) {
        if (config->adsMediationType != AdsMediationType::ADMOB) continue;
        adapter.IsActive = true;
        adapter.Self().SetActive(true);
    }
    if (!adapter.IsInited) adapter.Init();
    adapter.InitInterstitialAd({this, [this] { OnAdClosed(); }}, {this, [this] { OnInterstitialAdFailedToLoad(); }},
                               {this, [this] { OnInterstitialAdSuccessToLoad(); }});
    adapter.InitRewardVideoAd({this, [this] { HandleRewardBasedVideoClosed(); }},
                              {this, [this] { HandleRewardBasedVideoFailedToLoad(); }});
}

bool AdsManager::IsRewardVideoLoaded() const {
    return GetSelectedRewardVideosMediation()->IsRewardVideoLoaded();
}

void AdsManager::RequestRewardBasedVideo() {
    // The loaded check lets the timer and the close handler both call this without asking twice
    // for a video that is already there.
    if (!IsRewardVideoLoaded()) GetSelectedRewardVideosMediation()->RequestRewardVideoAd();
}

void AdsManager::ShowRewardVideo(Action onSuccess, Action onFailed) {
    // With no video loaded neither action is stored or called, so RewardAdsManager tests for one
    // first and shows a message instead.
    if (IsRewardVideoLoaded()) ShowSelectedRewardVideo(std::move(onSuccess), std::move(onFailed));
}

void AdsManager::ShowSelectedRewardVideo(Action onSuccess, Action onFailed) {
    GetSelectedRewardVideosMediation()->ShowRewardVideoAd(std::move(onSuccess), std::move(onFailed));
}

void AdsManager::HandleRewardBasedVideoClosed() {
    // Besides the request below, this arms a second attempt, which does nothing if a video has
    // loaded by then.
    m_AdsLoadingCooldown = m_MaxLoadingCooldown;
    RequestRewardBasedVideo();
}

bool AdsManager::IsInterstitialAdLoaded() const {
    return GetSelectedInterstitialMediation()->IsInterstitialLoaded();
}

void AdsManager::RequestInterstitial() {
    if (!IsInterstitialAdLoaded()) GetSelectedInterstitialMediation()->RequestInterstitialAd();
}

void AdsManager::ShowInterstitial(Action onClosed, bool /*isInMatch*/) {
    m_InterstitialAdsClosedCallback = std::move(onClosed);
    ShowSelectedInterstitialAd();
}

void AdsManager::ShowSelectedInterstitialAd() {
    GetSelectedInterstitialMediation()->ShowInterstitialAd();
}

void AdsManager::OnAdClosed() {
    RequestInterstitial();
    // Put off to the next frame, so the action runs after the adapter's report has returned. An
    // empty action is skipped.
    if (m_InterstitialAdsClosedCallback) EventManager::AddEventNextFrame(m_InterstitialAdsClosedCallback);
}

void AdsManager::SetupBannerAds() {
    GetSelectedBannerAdsMediation()->InitBannerAds();
}

void AdsManager::ShowBannerAds() {
    GetSelectedBannerAdsMediation()->ShowBannerAds();
}

void AdsManager::HideBannerAds() {
    GetSelectedBannerAdsMediation()->HideBannerAds();
}

Ref<AdsMediationController> AdsManager::GetSelectedInterstitialMediation() const {
    return m_IronsourceMediationController;
}

Ref<AdsMediationController> AdsManager::GetSelectedRewardVideosMediation() const {
    return m_IronsourceMediationController;
}

Ref<AdsMediationController> AdsManager::GetSelectedBannerAdsMediation() const {
    return m_IronsourceMediationController;
}

// Starting from 6, six calls are refused while the count falls to 0, and the seventh is granted.
// The count then stays at 0, so later calls are granted too until something changes it.
bool AdsManager::IsGoodToShowOffer() {
    if (m_NumberShowOffer == 0) return true;
    if (m_NumberShowOffer > 0) --m_NumberShowOffer;
    return false;
}

}  // namespace qv
