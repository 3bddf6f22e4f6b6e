#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/scene/Callback.h"

namespace qv {

enum class AdvertUnit { REWARDED_VIDEO, INTERSTITIAL };

/// Why an advert could not be loaded or shown.
struct AdvertError {
    int code = 0;
    std::string description;
};

/// What the network says a watched video was worth.
struct AdvertReward {
    int amount = 0;
    std::string name;
};

/// The advert service: `Engine::Get<AdvertNetwork>()`. Its adverts are a placeholder of a few seconds, and it contacts
/// nobody. It reports on a later frame than the call that caused the report.
class AdvertNetwork final : public Object {
public:
    /// A random identifier that this installation keeps.
    static std::string InstallationId();

    /// Without them a watched video reports no reward.
    void EnableClientSideCallbacks() { m_ReportsRewards = true; }
    void SetUserId(std::string id) { m_UserId = std::move(id); }
    const std::string& UserId() const { return m_UserId; }
    void SetNetworkStateTracking(bool isOn) { m_TracksNetworkState = isOn; }
    /// Logs what would keep adverts from showing.
    void ValidateIntegration() const;
    /// Starting a unit again is harmless.
    void Start(const std::string& applicationKey, const std::set<AdvertUnit>& units);
    /// An advert's time stands still while the app is paused.
    void SetPaused(bool paused) { m_IsPaused = paused; }
    bool IsPaused() const { return m_IsPaused; }

    bool IsRewardedVideoAvailable() const { return CanServe(AdvertUnit::REWARDED_VIDEO); }
    void ShowRewardedVideo() { Show(AdvertUnit::REWARDED_VIDEO); }

    void LoadInterstitial();
    bool IsInterstitialReady() const { return m_IsInterstitialReady; }
    void ShowInterstitial() { Show(AdvertUnit::INTERSTITIAL); }

    /// What both formats report.
    struct Reports {
        Signal<> opened;
        Signal<> started;
        Signal<> clicked;
        /// Not for one that was closed early.
        Signal<> ended;
        Signal<> closed;
        Signal<const AdvertError&> showFailed;
    };

    Reports video;
    Signal<const AdvertReward&> rewarded;
    Reports interstitial;
    Signal<> interstitialReady;
    Signal<const AdvertError&> interstitialLoadFailed;

private:
    bool CanServe(AdvertUnit unit) const;
    Reports& ReportsOf(AdvertUnit unit) { return unit == AdvertUnit::REWARDED_VIDEO ? video : interstitial; }
    void Show(AdvertUnit unit);
    void Open(AdvertUnit unit);
    void Close(AdvertUnit unit, bool isWatched);

    std::string m_ApplicationKey;
    std::string m_UserId;
    std::set<AdvertUnit> m_StartedUnits;
    std::optional<AdvertUnit> m_Showing;
    bool m_IsInterstitialReady = false;
    bool m_ReportsRewards = false;
    bool m_TracksNetworkState = false;
    bool m_IsPaused = false;
};

}  // namespace qv
