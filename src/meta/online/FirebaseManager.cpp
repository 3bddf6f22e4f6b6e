/*
 * Checks the service's dependencies once at creation, and on success opens the gate `IsLoaded`,
 * sets the default remote values and fetches the current ones. Analytics calls pass only while
 * that gate is open and are otherwise discarded, not kept for later.
 */
#include "meta/online/FirebaseManager.h"

#include "core/events/EventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace qv {

REGISTER_COMPONENT(FirebaseManager);

void FirebaseManager::OnCreate() {
    // A second instance stops here, so the dependency check is not started twice.
    if (!ClaimInstance()) return;
    Log::Info("Start Config");
    Engine::Get<RemoteConfig>().CheckDependencies(
        {this, [this](DependencyStatus status) { OnDependenciesChecked(status); }});
}

double FirebaseManager::GetConfigValue(const std::string& key) const {
    // Not gated by `IsLoaded`, unlike the analytics calls.
    return m_FirebaseRemoteConfigManager.GetValues(key);
}

void FirebaseManager::FetchData(Action onSuccess) {
    m_FirebaseRemoteConfigManager.FetchData(std::move(onSuccess));
}

void FirebaseManager::LogAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (IsLoaded) m_FirebaseAnalyticsManager.LogEvent(name, parameters);
}

void FirebaseManager::LogAnalyticsEvent(const std::string& name, const std::string& parameter, double value) {
    if (IsLoaded) m_FirebaseAnalyticsManager.LogEvent(name, parameter, value);
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsLoaded) m_FirebaseAnalyticsManager.SetUserProperty(name, value);
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (dependencyStatus != DependencyStatus::AVAILABLE) {
        Log::Error("Analytics and remote values are off for this run: {}", EnumName(status));
        // `IsLoaded` stays false, so no defaults are set and no fetch is started.
        return;
    }
    IsLoaded = true;
    // Set before the fetch, so that readers find defaults while it is still running.
    m_FirebaseRemoteConfigManager.SetupDefaultConfigs();
    FetchData({this, [] {
                   Log::Info("Fetch Remote Success");
                   EventManager::TriggerEvent(Event::UPDATE_REMOTE_CONFIGS);
               }});
}

}  // namespace qv
