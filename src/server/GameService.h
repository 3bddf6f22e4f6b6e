#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/Database.h"
#include "engine/platform/FolderLock.h"
#include "engine/scene/Json.h"
#include "server/Leaderboard.h"

namespace qv {

/// Answers the game's four requests: save and load a backup, write and read the leaderboards. Whatever it has
/// acknowledged is on the disk. Any thread may ask.
class GameService {
public:
    static constexpr const char* DATABASE_FILE = "server.sqlite";

    struct Answer {
        /// An HTTP status.
        int status = 200;
        /// MessagePack, or for a refusal its reason in plain text.
        std::string body;
    };

    explicit GameService(const std::string& dataFolder);

    /// `token` proves the account whose backup or entry is touched; reading a leaderboard needs none.
    Answer Handle(std::string_view request, std::string_view token);

private:
    Json Dispatch(const Json& request, std::string_view token);
    Json SaveGame(const Json& backup);
    Json LoadGame(const std::string& id);
    Json PushLeaderboard(const Json& entry);
    Json ReadLeaderboard(const Json& request);

    FolderLock m_Lock;
    std::mutex m_Mutex;
    Database m_Database;
    Leaderboard m_Leaderboard;
};

}  // namespace qv
