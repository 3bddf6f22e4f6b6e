#pragma once

#include <string>

#include "engine/scene/Callback.h"
#include "services/remote/RemoteConfig.h"

namespace qv {

/// Registers the remote settings' defaults, and fetches and activates their current values.
class FirebaseRemoteConfigManager final : public Object {
public:
    /// The remote settings' built-in values, in force until a fetch succeeds.
    static const RemoteValues& DefaultConfigs();
    /// A setting's built-in value; 0 for an unknown key.
    static double DefaultValue(const std::string& key);

    void SetupDefaultConfigs();
    void SetupDefaultConfigs(const RemoteValues& defaults);
    void FetchData(Action onSuccess);
    void FetchComplete(const FetchResult& result);
    double GetValues(const std::string& key) const;

    DependencyStatus dependencyStatus = DependencyStatus::UNAVAILABLE;

private:
    Action m_FetchSuccessCallback;
};

}  // namespace qv
