/*
 * Declares the central advert object and the settings it reads for each format. Showing, loading
 * and failure handling for rewarded videos and interstitials run side by side but share a single
 * retry timer. The adapter is reached through the GetSelected getters, which return it as its base
 * type, so a choice between networks would be made there.
 */
#pragma once

#include <string>

#include "core/managers/SingleInstance.h"
#include "engine/scene/Callback.h"

namespace qv {

class AdsMediationController;
class IronSourceMediationController;

// StartAdapter compares a format's setting with ADMOB to decide whether to switch the adapter on.
enum class AdsMediationType { ADMOB = 0, IRON = 1 };

/// The settings of one advert format.
struct AdsConfig {
    double maxAdsTime = 120;
    double minAdsTime = 30;
    int remainingSkipAds = 1;
    AdsMediationType adsMediationType = AdsMediationType::ADMOB;

    /// With one network there is nothing to draw.
    void DiceMediationType() {}
};

/// Owns the advert network's adapter: starts it, shows its adverts, and asks for new ones after a failure or a close.
class AdsManager final : public Component, public SingleInstance<AdsManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool IsRewardVideoLoaded() const;
    bool IsReadyToShowRewardVideo() const { return IsRewardVideoLoaded(); }
    void RequestRewardBasedVideo();
    void ShowRewardVideo(Action onSuccess, Action onFailed);
    void ShowSelectedRewardVideo(Action onSuccess, Action onFailed);
    void HandleRewardBasedVideoClosed();
    // Sets the timer and asks for nothing itself; a request made here could fail at once and
    // repeat without a pause.
    void HandleRewardBasedVideoFailedToLoad() { m_AdsLoadingCooldown = m_MaxLoadingCooldown; }
    void UpdateMaxCooldownRewardVideo() {}

    bool IsInterstitialAdLoaded() const;
    bool IsReadyToShowInterstitial() const { return IsInterstitialAdLoaded(); }
    void RequestInterstitial();
    void ShowInterstitial(Action onClosed, bool isInMatch = false);
    void ShowSelectedInterstitialAd();
    void OnAdClosed();
    // Uses the same timer as the video handler, so a failure of either format restarts the wait
    // for both, and the retry asks for whichever isn't loaded.
    void OnInterstitialAdFailedToLoad() { m_AdsLoadingCooldown = m_MaxLoadingCooldown; }
    void OnInterstitialAdSuccessToLoad() {}

    void SetupBannerAds();
    void ShowBannerAds();
    void HideBannerAds();

    Ref<AdsMediationController> GetSelectedInterstitialMediation() const;
    Ref<AdsMediationController> GetSelectedRewardVideosMediation() const;
    Ref<AdsMediationController> GetSelectedBannerAdsMediation() const;

    /// Each refusal counts towards the next offer.
    bool IsGoodToShowOffer();
    // Brings the next offer nearer: with 6 refusals left, an amount of 2 leaves 4.
    void ConsumeNumberShowOffer(int amount) { m_NumberShowOffer -= amount; }
    void ConsumeNumberShowInterstitial(int amount) { m_RemainingSkipInterstital -= amount; }
    void SetSkipTime(int amount) { m_SkipTime = amount; }

    // Time left until the next retry; 0 or less means that none is pending.
    double m_AdsLoadingCooldown = 0;
    // In the unit of Time::Delta, since that is what OnUpdate subtracts.
    double m_MaxLoadingCooldown = 10;
    double m_AdsTime = 0;
    int m_CountingShownAds = 0;
    int m_MaxShowOffer = 6;
    int m_NumberShowOffer = 6;
    int m_RemainingSkipInterstital = 1;
    int m_SkipTime = 0;
    std::string m_AdsConfigString = "iviviio";
    std::string m_DefaultAdsString = "iviviio";
    AdsConfig m_RewardVideoAdsConfig;
    AdsConfig m_InterstitialAdsConfig;
    AdsConfig m_BannerAdsConfig;

private:
    void StartAdapter();

    // Replaced by each ShowInterstitial, so it belongs to the latest request.
    Action m_InterstitialAdsClosedCallback;
    Ref<IronSourceMediationController> m_IronsourceMediationController;
};

}  // namespace qv
