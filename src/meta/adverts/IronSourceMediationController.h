/*
 * Declares the adapter that stands between AdsManager and the advert service. The public overrides
 * carry requests to the service, and the private event handlers carry its reports back. The two
 * sides meet in the callbacks of the base class and in m_IsWatchSuccess, which decides whether a
 * closed video may pay.
 */
#pragma once

#include <string>

#include "meta/adverts/AdsMediationController.h"

namespace qv {

// Declared without a definition, which is enough because the handlers take them by reference.
struct AdvertError;
struct AdvertReward;

/// The adapter of the advert service: starts it, asks it for adverts, and turns its reports into the stored callbacks.
class IronSourceMediationController final : public AdsMediationController {
public:
    void OnCreate() override;
    void OnAppPause(bool paused) override;

    void InitInterstitialAd(Action onClosed, Action onLoadFailed, Action onLoadSucceeded) override;
    void ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() const override;

    void InitRewardVideoAd(Action onClosed, Action onLoadFailed) override;
    void RequestRewardVideoAd() override;
    void ShowRewardVideoAd(Action onSuccess, Action onFailed) override;
    bool IsRewardVideoLoaded() const override;

private:
    void Subscribe();
    // Callers check that a success action is stored before calling this, since it queues whatever
    // it finds.
    void PayOut();

    // The parameters of these handlers have to match the signals they are bound to in Subscribe.
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const AdvertError& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const AdvertError& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();

    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const AdvertReward& reward);
    void RewardedVideoAdShowFailedEvent(const AdvertError& error);
    void RewardedVideoAdClickedEvent();

    /// The setting "advertKey": a key is not content.
    std::string Android_Key;
    std::string IOS_Key;
    std::string m_ApplicationKey;
    // Describes the latest video: false from the moment it is shown until the service reports its
    // end or its reward.
    bool m_IsWatchSuccess = false;
};

}  // namespace qv
