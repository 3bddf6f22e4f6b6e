#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/managers/SingleInstance.h"
#include "engine/scene/Callback.h"
#include "meta/online/RankType.h"
#include "meta/online/server/RankingProfile.h"
#include "meta/online/server/ServerRecords.h"

namespace qv {

class ServerConnector;

/// The game's way to the game server: backs the profile up, restores it, and writes and reads the leaderboards. A
/// request that fails is logged, and its callback is not called.
class SynchronizeManager final : public Component, public SingleInstance<SynchronizeManager> {
public:
    using BackupCallback = Callback<const std::optional<UserDataObject>&>;
    using PushCallback = Callback<const std::optional<TamselClient::Response>&>;
    /// A page, and the player's own rank.
    using RankingCallback = Callback<const std::vector<RankingProfile>&, int>;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// When the profile in use belongs to that account, it is uploaded first: the copy that comes back replaces it.
    void FindPlayerProfileByID(BackupCallback callback, const std::string& id);
    void FetchPlayerProfile(BackupCallback callback);
    void PushPlayerProfile(PushCallback callback);
    void FetchRankingProfile(RankingCallback callback, const std::string& code, bool global, RankType type);
    void PushRanking();

    Ref<ServerConnector> connector;
    int size = 50;

private:
    Routine UploadThenFetch(BackupCallback callback, std::string id);
    void Fetch(BackupCallback callback, const std::string& id);

    RoutineHandle m_Upload;
};

}  // namespace qv
