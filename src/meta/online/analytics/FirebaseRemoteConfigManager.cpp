/*
 * Gives the remote config service its defaults, starts fetches and activates what they bring.
 * FetchData stores the caller's action and starts the fetch, whose result arrives in
 * FetchComplete; that runs the action only on success, after the new values are active. The
 * built-in table can also be read without the service, through DefaultValue.
 */
#include "meta/online/analytics/FirebaseRemoteConfigManager.h"

#include "core/Keys.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace qv {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const RemoteValues& FirebaseRemoteConfigManager::DefaultConfigs() {
    static const RemoteValues defaults = {
        {Keys::key_remote_interstitial, 0},
        {Keys::key_remote_interstitial_time, 240},
        {Keys::key_remote_blood, 0},
        {Keys::key_remote_level_length, 0},
        {Keys::key_remote_difficulty_point, 100},
        {Keys::key_remote_difficulty_point1, 100},
        {Keys::key_remote_difficulty_point2, 100},
        {Keys::key_remote_difficulty_point3, 100},
        {Keys::key_remote_hp_point, 100},
        {Keys::key_remote_hp_point1, 100},
        {Keys::key_remote_hp_point2, 100},
        {Keys::key_remote_hp_point3, 100},
        {Keys::key_remote_epicbox_adquest_time, 30},
        {"test", 30},
    };
    return defaults;
}

double FirebaseRemoteConfigManager::DefaultValue(const std::string& key) {
    const auto found = DefaultConfigs().find(key);
    // The interstitial time answers 240, for example, and a key that is not in the table answers
    // 0.
    return found == DefaultConfigs().end() ? 0 : found->second;
}

void FirebaseRemoteConfigManager::SetupDefaultConfigs() {
    SetupDefaultConfigs(DefaultConfigs());
}

void FirebaseRemoteConfigManager::SetupDefaultConfigs(const RemoteValues& defaults) {
    // An empty table is not passed on, so the service keeps whatever defaults it had.
    if (!defaults.empty()) Engine::Get<RemoteConfig>().SetDefaults(defaults);
}

void FirebaseRemoteConfigManager::FetchData(Action onSuccess) {
    // Stored before the fetch starts, because FetchComplete takes no action of its own. There is
    // one slot: a second call replaces the action of a fetch still under way.
    m_FetchSuccessCallback = std::move(onSuccess);
    Engine::Get<RemoteConfig>().Fetch({this, [this](const FetchResult& result) { FetchComplete(result); }});
}

void FirebaseRemoteConfigManager::FetchComplete(const FetchResult& result) {
    // This part merely logs how the call ended; what happens next depends on the status below.
    if (result.isCanceled) {
        Log::Info("Fetch canceled.");
    } else if (!result.error.empty()) {
        Log::Info("Fetch encountered an error.");
        Log::Error("{}", result.error);
    } else {
        Log::Info("Fetch completed successfully!");
    }

    switch (result.status) {
        case FetchResult::Status::SUCCESS:
            // Activation comes before the action, so that the action already reads the fetched
            // values.
            Engine::Get<RemoteConfig>().Activate(result);
            Log::Info("Remote data loaded and ready (last fetch time {0}).", result.fetchTime.ToString());
            m_FetchSuccessCallback();
            break;
        case FetchResult::Status::THROTTLED:
            Log::Info("Fetch throttled until {}", result.throttledUntil.ToString());
            break;
        case FetchResult::Status::FAILURE: Log::Info("Fetch failed for unknown reason"); break;
        case FetchResult::Status::PENDING: Log::Info("Latest Fetch call still pending."); break;
    }
}

double FirebaseRemoteConfigManager::GetValues(const std::string& key) const {
    return Engine::Get<RemoteConfig>().GetValue(key);
}

}  // namespace qv
