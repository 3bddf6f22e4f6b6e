/*
 * Gives adapters a common interface in which showing and loading do nothing by default and the
 * callbacks are stored for later. The Init functions keep the long-lived callbacks, while
 * ShowRewardVideoAd takes a new pair for each video. An adapter overrides what its network
 * supports and calls the stored actions when the network reports.
 */
#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

/// The base of an advert network's adapter: the actions that `AdsManager` asks for, and the callbacks that report back.
class AdsMediationController : public Component {
public:
    virtual void Init() { IsInited = true; }

    virtual void InitBannerAds() {}
    virtual void RequestBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}

    // An override has to call this version too, or the actions are lost and a report would have
    // nothing to run.
    virtual void InitInterstitialAd(Action onClosed, Action onLoadFailed, Action onLoadSucceeded) {
        m_InterstitialAdCloseCallback = std::move(onClosed);
        m_InterstitialAdLoadFailCallback = std::move(onLoadFailed);
        m_InterstitialAdLoadSuccessCallback = std::move(onLoadSucceeded);
    }
    virtual void ShowInterstitialAd() {}
    virtual void RequestInterstitialAd() {}
    // An adapter without interstitials stays "not loaded", so requests keep reaching its empty
    // RequestInterstitialAd.
    virtual bool IsInterstitialLoaded() const { return false; }

    virtual void InitRewardVideoAd(Action onClosed, Action onLoadFailed) {
        m_CloseRewardVideoCallback = std::move(onClosed);
        m_LoadRewardVideoFailedCallback = std::move(onLoadFailed);
    }
    virtual void RequestRewardVideoAd() {}
    // Overwrites the pair of the previous video.
    virtual void ShowRewardVideoAd(Action onSuccess, Action onFailed) {
        m_WatchVideoSuccessCallback = std::move(onSuccess);
        m_WatchVideoFailCallback = std::move(onFailed);
    }
    virtual bool IsRewardVideoLoaded() const { return false; }

    bool IsActive = false;
    // Tested by AdsManager before it calls Init; an override of Init has to set it as well.
    bool IsInited = false;

protected:
    Action m_InterstitialAdCloseCallback;
    Action m_InterstitialAdLoadFailCallback;
    Action m_InterstitialAdLoadSuccessCallback;
    Action m_WatchVideoSuccessCallback;
    Action m_WatchVideoFailCallback;
    Action m_CloseRewardVideoCallback;
    Action m_LoadRewardVideoFailedCallback;
};

}  // namespace qv
