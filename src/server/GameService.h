#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/Database.h"
#include "engine/platform/FolderLock.h"
#include "engine/scene/Json.h"
#include "server/AccountBook.h"
#include "server/Leaderboard.h"
#include "server/RateLimiter.h"

namespace qv {

/// How much one address may write, and the whole store hold. A write beyond them is refused for a while, and the
/// answer says how long. A count of 0 sets no limit.
struct ServiceLimits {
    /// Accounts that have stored nothing before, per address and hour.
    int newAccountsPerHour = 10;
    /// Backups and leaderboard entries, per address and minute.
    int writesPerMinute = 120;
    /// What the database may grow to; 0 for no limit.
    std::int64_t storeBytes = std::int64_t{2} << 30;
    /// Refused sign-ins and tokens, per address and minute; refused sign-ins also per account name.
    int failuresPerMinute = 10;
};

/// Answers the game's requests: sign in and out, save and load a backup, write and read the leaderboards. Whatever it
/// has acknowledged is on the disk. Any thread may ask.
class GameService {
public:
    static constexpr const char* DATABASE_FILE = "server.sqlite";

    struct Answer {
        /// An HTTP status.
        int status = 200;
        /// MessagePack, or for a refusal its reason in plain text.
        std::string body;
        /// For a refusal that may be tried again: after how many seconds; 0 otherwise.
        int retryAfterSeconds = 0;
    };

    explicit GameService(const std::string& dataFolder, ServiceLimits limits = {});

    /// `token` is the session, opened by a sign-in, that proves the account whose backup or entry is touched, or that
    /// a sign-out ends; signing in and reading a leaderboard need none. `address` is the sender's, as the limits count
    /// it.
    Answer Handle(std::string_view request, std::string_view token, const std::string& address = "");

private:
    Json Dispatch(const Json& request, std::string_view token, const std::string& address);
    /// Opens a session of the account that the name and the proof sign in to: the one of that name whose proof it is,
    /// an older server's account of that name that the proof claims, or, for a name that no account has, a new one.
    Json SignIn(const Json& request, const std::string& address);
    void RefuseWhileFailing(const std::string& key, RateLimiter::Moment now);
    /// Ends the session that the token proves, so that a copy of it proves nothing from then on.
    Json SignOut(std::string_view token, const std::string& address);
    void Authorise(const Json& id, std::string_view token, const std::string& address);
    /// Refuses the write of `bytes` for the account when the address or the store is over its limit; otherwise
    /// counts it.
    void Admit(const std::string& id, const std::string& address, std::int64_t growth);
    bool IsKnown(const std::string& id);
    std::int64_t StoredBytes();
    Json SaveGame(const Json& backup, const std::string& address);
    Json LoadGame(const std::string& id);
    Json PushLeaderboard(const Json& entry, const std::string& address);
    Json ReadLeaderboard(const Json& request);

    FolderLock m_Lock;
    std::mutex m_Mutex;
    /// Sign-ins take their turns, so that two of one new name cannot both open an account; the slow hashing of their
    /// proofs holds no other request up.
    std::mutex m_SignInMutex;
    /// Those under way, the one hashing and those waiting for their turn. Each holds a thread of the front, and with it
    /// every connection that the thread watches, so only a few may wait.
    std::atomic<int> m_SignIns = 0;
    Database m_Database;
    Leaderboard m_Leaderboard;
    AccountBook m_Accounts;
    ServiceLimits m_Limits;
    RateLimiter m_NewAccounts;
    RateLimiter m_Writes;
    /// By address, and by account name.
    RateLimiter m_Failures;
};

}  // namespace qv
