/*
 * Serves adverts from a local placeholder screen and reports their course through signals. Show
 * and LoadInterstitial only post work to Background; Open then either reports a failure or plays
 * an AdvertScreen, and Close reports the end once that screen is done. m_Showing holds the unit on
 * screen from Open to Close and keeps a second advert from starting. A unit can be served only
 * after Start has named it, and only while the settings allow adverts.
 */
#include "services/adverts/AdvertNetwork.h"

#include "engine/platform/Background.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Template.h"
#include "services/account/Credentials.h"
#include "services/adverts/AdvertScreen.h"

namespace qv {
namespace {

constexpr const char* INSTALLATION_ID_KEY = "installationId";

const AdvertError NO_ADVERT{1, "No advert is available"};
const AdvertError BUSY{2, "Another advert is showing"};
const AdvertReward REWARD{1, "reward"};

}  // namespace

std::string AdvertNetwork::InstallationId() {
    Store& store = Engine::Get<Store>();
    // The identifier is made at the first request and then read back from the store, so later
    // calls agree for as long as the store keeps it.
    if (!store.Has(INSTALLATION_ID_KEY)) store.SetString(INSTALLATION_ID_KEY, Credentials::RandomId());
    return store.GetString(INSTALLATION_ID_KEY);
}

void AdvertNetwork::ValidateIntegration() const {
    if (!Engine::Get<Settings>().adverts) Log::Info("Adverts are turned off in the settings");
}

void AdvertNetwork::Start(const std::string& applicationKey, const std::set<AdvertUnit>& units) {
    m_ApplicationKey = applicationKey;
    // Units add up over several calls, while the application key is replaced by the latest.
    m_StartedUnits.insert(units.begin(), units.end());
}

void AdvertNetwork::LoadInterstitial() {
    Engine::Get<Background>().Post({this, [this] {
                                        // Checked when the posted work runs, so two loads
                                        // requested together report interstitialReady once. A
                                        // failed load leaves the flag false, and a later call
                                        // tries again.
                                        if (m_IsInterstitialReady) return;
                                        m_IsInterstitialReady = CanServe(AdvertUnit::INTERSTITIAL);
                                        m_IsInterstitialReady ? interstitialReady() : interstitialLoadFailed(NO_ADVERT);
                                    }});
}

bool AdvertNetwork::CanServe(AdvertUnit unit) const {
    return m_StartedUnits.contains(unit) && Engine::Get<Settings>().adverts;
}

void AdvertNetwork::Show(AdvertUnit unit) {
    Engine::Get<Background>().Post({this, [this, unit] { Open(unit); }});
}

void AdvertNetwork::Open(AdvertUnit unit) {
    // The advert that is running answers for both requests.
    if (m_Showing == unit) return;
    Reports& reports = ReportsOf(unit);
    if (m_Showing) return reports.showFailed(BUSY);
    const bool isVideo = unit == AdvertUnit::REWARDED_VIDEO;
    // The exchange spends the loaded interstitial, so each showing needs a new LoadInterstitial. A
    // request refused as BUSY has returned above and keeps it. A rewarded video needs no loading,
    // only a unit that can be served.
    if (isVideo ? !IsRewardedVideoAvailable() : !std::exchange(m_IsInterstitialReady, false)) {
        return reports.showFailed(NO_ADVERT);
    }

    const Ref<AdvertScreen> screen = Template::Require("services/AdvertScreen").Make<AdvertScreen>();
    // The lambda may hold this reference after Open returns, because it refers to a member of the
    // network and not to a local.
    screen->Play(isVideo, {this, [&reports] { reports.clicked(); }},
                 {this, [this, unit](bool isWatched) { Close(unit, isWatched); }});
    m_Showing = unit;
    reports.opened();
    reports.started();
}

void AdvertNetwork::Close(AdvertUnit unit, bool isWatched) {
    m_Showing.reset();
    Reports& reports = ReportsOf(unit);
    // A full watch reports ended, then the reward if there is one, then closed, so a listener that
    // settles accounts on closed already knows the outcome. An early close reports closed alone.
    if (isWatched) reports.ended();
    if (isWatched && unit == AdvertUnit::REWARDED_VIDEO && m_ReportsRewards) rewarded(REWARD);
    reports.closed();
}

}  // namespace qv
