/*
 * Connects the game's advert calls to the advert service. OnCreate starts the service and
 * Subscribe ties its signals to the handlers below, which log and, where something must follow,
 * call the actions stored in the base class. For a rewarded video, ShowRewardVideoAd stores the
 * action and clears m_IsWatchSuccess; the ended or rewarded report sets the flag, and PayOut
 * queues the action from the rewarded or the closed report.
 */
#include "meta/adverts/IronSourceMediationController.h"

#include "core/events/EventManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "services/adverts/AdvertNetwork.h"

namespace qv {
namespace {

AdvertNetwork& Network() {
    return Engine::Get<AdvertNetwork>();
}

}  // namespace

REGISTER_COMPONENT(IronSourceMediationController);

void IronSourceMediationController::OnCreate() {
    Android_Key = Engine::Get<Settings>().advertKey;
    // Kept because RequestRewardVideoAd starts the service again with the same key.
    m_ApplicationKey = Android_Key;
    Network().EnableClientSideCallbacks();
    Network().ValidateIntegration();
    Log::Info("Engine version {}", Device::VersionName());
    // Comes before Start, so the service has the id when it begins.
    Network().SetUserId(AdvertNetwork::InstallationId());
    Network().Start(m_ApplicationKey, {AdvertUnit::REWARDED_VIDEO, AdvertUnit::INTERSTITIAL});
    // The handlers are attached before the first load, so its result is heard.
    Subscribe();
    Network().LoadInterstitial();
}

void IronSourceMediationController::OnAppPause(bool paused) {
    Network().SetPaused(paused);
}

void IronSourceMediationController::InitInterstitialAd(Action onClosed, Action onLoadFailed, Action onLoadSucceeded) {
    // Stores the actions before loading, since the load can end in a report that calls one of
    // them.
    AdsMediationController::InitInterstitialAd(std::move(onClosed), std::move(onLoadFailed),
                                               std::move(onLoadSucceeded));
    Log::Info("Init interstitial");
    Network().LoadInterstitial();
}

void IronSourceMediationController::ShowInterstitialAd() {
    Log::Info("Show interstitial");
    Network().ShowInterstitial();
}

void IronSourceMediationController::RequestInterstitialAd() {
    Log::Info("Request interstitial");
    Network().LoadInterstitial();
}

bool IronSourceMediationController::IsInterstitialLoaded() const {
    return Network().IsInterstitialReady();
}

void IronSourceMediationController::InitRewardVideoAd(Action onClosed, Action onLoadFailed) {
    AdsMediationController::InitRewardVideoAd(std::move(onClosed), std::move(onLoadFailed));
    // Loads nothing here: OnCreate has already started the service with the rewarded unit, and
    // IsRewardVideoLoaded asks it whether a video is available.
    Log::Info("Init rewarded video");
}

void IronSourceMediationController::RequestRewardVideoAd() {
    Log::Info("Request rewarded video");
    // A video is asked for by starting the rewarded unit again rather than by a load call like the
    // interstitial's.
    Network().Start(m_ApplicationKey, {AdvertUnit::REWARDED_VIDEO});
    Network().SetNetworkStateTracking(true);
}

void IronSourceMediationController::ShowRewardVideoAd(Action onSuccess, Action onFailed) {
    AdsMediationController::ShowRewardVideoAd(std::move(onSuccess), std::move(onFailed));
    Log::Info("Show rewarded video");
    // Cleared before the video starts, so that the end of an earlier one can't count for this one.
    m_IsWatchSuccess = false;
    Network().ShowRewardedVideo();
}

bool IronSourceMediationController::IsRewardVideoLoaded() const {
    return Network().IsRewardedVideoAvailable();
}

void IronSourceMediationController::Subscribe() {
    using Adapter = IronSourceMediationController;
    // Binds this object in front and leaves the signal's own arguments open, so one helper serves
    // handlers with no argument, an AdvertError or an AdvertReward.
    const auto listen = [this](auto& signal, auto handler) { signal.Add(this, std::bind_front(handler, this)); };

    AdvertNetwork& network = Network();
    listen(network.interstitialReady, &Adapter::InterstitialAdReadyEvent);
    listen(network.interstitialLoadFailed, &Adapter::InterstitialAdLoadFailedEvent);
    listen(network.interstitial.started, &Adapter::InterstitialAdShowSucceededEvent);
    listen(network.interstitial.showFailed, &Adapter::InterstitialAdShowFailedEvent);
    listen(network.interstitial.clicked, &Adapter::InterstitialAdClickedEvent);
    listen(network.interstitial.opened, &Adapter::InterstitialAdOpenedEvent);
    listen(network.interstitial.closed, &Adapter::InterstitialAdClosedEvent);
    listen(network.video.opened, &Adapter::RewardedVideoAdOpenedEvent);
    listen(network.video.closed, &Adapter::RewardedVideoAdClosedEvent);
    listen(network.video.started, &Adapter::RewardedVideoAdStartedEvent);
    listen(network.video.ended, &Adapter::RewardedVideoAdEndedEvent);
    listen(network.rewarded, &Adapter::RewardedVideoAdRewardedEvent);
    listen(network.video.showFailed, &Adapter::RewardedVideoAdShowFailedEvent);
    listen(network.video.clicked, &Adapter::RewardedVideoAdClickedEvent);
}

// The exchange empties the stored action as it is queued, so a video pays at most once even though
// two reports can lead here. The action itself runs on the next frame, outside the service's
// signal.
void IronSourceMediationController::PayOut() {
    EventManager::AddEventNextFrame(std::exchange(m_WatchVideoSuccessCallback, nullptr));
}

void IronSourceMediationController::InterstitialAdReadyEvent() {
    Log::Info("Interstitial ready");
}

void IronSourceMediationController::InterstitialAdLoadFailedEvent(const AdvertError& error) {
    Log::Info("Interstitial failed to load, code {}: {}", error.code, error.description);
    // Leads to AdsManager's retry timer, not to an immediate request.
    m_InterstitialAdLoadFailCallback();
}

void IronSourceMediationController::InterstitialAdShowSucceededEvent() {
    Log::Info("Interstitial shown");
    m_InterstitialAdLoadSuccessCallback();
}

void IronSourceMediationController::InterstitialAdShowFailedEvent(const AdvertError& error) {
    Log::Info("Interstitial failed to show, code {}: {}", error.code, error.description);
    // The screen that asked for it goes on only when it has closed.
    m_InterstitialAdCloseCallback();
}

void IronSourceMediationController::InterstitialAdClickedEvent() {
    Log::Info("Interstitial clicked");
}

void IronSourceMediationController::InterstitialAdOpenedEvent() {
    Log::Info("Interstitial opened");
}

void IronSourceMediationController::InterstitialAdClosedEvent() {
    Log::Info("Interstitial closed");
    // AdsManager answers by asking for the next interstitial and queuing the action of the screen
    // that showed this one.
    m_InterstitialAdCloseCallback();
}

void IronSourceMediationController::RewardedVideoAdOpenedEvent() {
    Log::Info("Rewarded video opened");
}

void IronSourceMediationController::RewardedVideoAdClosedEvent() {
    Log::Info("Rewarded video closed");
    // Needs both an unpaid action and a finished video. If the player leaves early, neither the
    // ended nor the rewarded report has set the flag, so nothing is paid. After a payout in the
    // rewarded handler the action is empty, and this goes to the other branch as well.
    if (m_WatchVideoSuccessCallback && m_IsWatchSuccess) {
        Log::Info("Do Callback Success");
        PayOut();
    } else {
        Log::Info("Don't have any callback");
    }
    // Runs whether or not the video paid, because the next one has to be requested either way.
    m_CloseRewardVideoCallback();
}

void IronSourceMediationController::RewardedVideoAdStartedEvent() {
    Log::Info("Rewarded video started");
}

void IronSourceMediationController::RewardedVideoAdEndedEvent() {
    Log::Info("Rewarded video ended");
    // Marks the video as finished without paying; the payout is left to the rewarded or the closed
    // report.
    m_IsWatchSuccess = true;
}

void IronSourceMediationController::RewardedVideoAdRewardedEvent(const AdvertReward& reward) {
    Log::Info("Rewarded video rewarded, amount {}, name {}", reward.amount, reward.name);
    m_IsWatchSuccess = true;
    // A handheld device is paid here, without waiting for the close. Elsewhere the flag set above
    // lets RewardedVideoAdClosedEvent pay, so the reward comes once the video has closed.
    if (Engine::Get<Device>().m_IsHandheld && m_WatchVideoSuccessCallback) {
        Log::Info("Watch video Success Callback!");
        PayOut();
    }
}

void IronSourceMediationController::RewardedVideoAdShowFailedEvent(const AdvertError& error) {
    Log::Info("Rewarded video failed to show, code {}: {}", error.code, error.description);
    // Treated like a failed load: AdsManager sets its cooldown and asks for a video again when it
    // runs out.
    m_LoadRewardVideoFailedCallback();
}

void IronSourceMediationController::RewardedVideoAdClickedEvent() {
    Log::Info("Rewarded video clicked");
}

}  // namespace qv
