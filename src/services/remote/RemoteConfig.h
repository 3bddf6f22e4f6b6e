#pragma once

#include <map>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/scene/Callback.h"

namespace qv {

using RemoteValues = std::map<std::string, double>;

enum class DependencyStatus { UNAVAILABLE, AVAILABLE };

/// How a fetch of the remote values ended.
struct FetchResult {
    enum class Status { SUCCESS, FAILURE, THROTTLED, PENDING };

    Status status = Status::PENDING;
    bool isCanceled = false;
    /// Empty unless the fetch met an error.
    std::string error;
    DateTime fetchTime;
    DateTime throttledUntil;
    RemoteValues values;
};

/// The remote-value service: `Engine::Get<RemoteConfig>()`. Its values come from `remote-config.json` in the player's
/// folder, read on another thread and reported on the main one. Without that file a fetch succeeds with no values.
class RemoteConfig {
public:
    void CheckDependencies(const Callback<DependencyStatus>& report);
    void SetDefaults(RemoteValues defaults) { m_Defaults = std::move(defaults); }
    void Fetch(Callback<FetchResult> report);
    /// Lays the fetched values over the defaults.
    void Activate(const FetchResult& result) { m_Active = result.values; }
    double GetValue(const std::string& key) const;

private:
    RemoteValues m_Defaults;
    RemoteValues m_Active;
};

}  // namespace qv
