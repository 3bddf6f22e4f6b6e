#pragma once

#include <string>

#include "core/managers/SingleInstance.h"
#include "engine/scene/Callback.h"
#include "meta/online/analytics/FirebaseAnalyticsManager.h"
#include "meta/online/analytics/FirebaseRemoteConfigManager.h"

namespace qv {

/// Starts the analytics and remote-value services, announces the fetched values with "UpdateRemoteConfigs", and drops
/// analytics events until the services are ready.
class FirebaseManager final : public Component, public SingleInstance<FirebaseManager> {
public:
    void OnCreate() override;

    bool IsFirebaseReady() const { return IsLoaded; }
    /// The default until fetched values are active; 0 for an unknown key.
    double GetConfigValue(const std::string& key) const;
    void FetchData(Action onSuccess);

    void LogAnalyticsEvent(const std::string& name, const AnalyticsParameters& parameters);
    void LogAnalyticsEvent(const std::string& name, const std::string& parameter, double value);
    void SetUserProperty(const std::string& name, const std::string& value);

    bool IsLoaded = false;

private:
    void OnDependenciesChecked(DependencyStatus status);

    FirebaseAnalyticsManager m_FirebaseAnalyticsManager;
    FirebaseRemoteConfigManager m_FirebaseRemoteConfigManager;
    DependencyStatus dependencyStatus = DependencyStatus::UNAVAILABLE;
};

}  // namespace qv
