/*
 * Turns one encoded request into one encoded answer: Handle decodes it, Dispatch picks the
 * operation by the request's "type", and whatever the operation throws becomes a status and a
 * reason. A backup or a leaderboard entry passes Authorise, then Admit, and only then reaches the
 * store. Every operation but a sign-in runs wholly under m_Mutex. A sign-in holds m_SignInMutex
 * throughout and takes m_Mutex for two short stretches, before and after the slow hashing; whoever
 * needs both must take them in that order. The backups, the boards and the accounts share the one
 * database.
 */
#include "server/GameService.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/platform/Log.h"
#include "engine/platform/MessagePack.h"
#include "server/HttpStatus.h"
#include "server/ScoreRules.h"
#include "services/account/Credentials.h"

namespace qv {
namespace {

// A request for more is cut down to this, not refused.
constexpr int MAX_PAGE_SIZE = 100;
// Measured on the entry as encoded for the store, not on the request that brought it.
constexpr std::size_t MAX_ENTRY_BYTES = 2048;
constexpr std::size_t MAX_COUNTRY_BYTES = 16;
/// The game's name field takes 24 characters of up to four bytes each.
constexpr std::size_t MAX_NAME_BYTES = 96;

// The position is the board's number: "p3" stands at 2, which is Leaderboard::Board::score 2 and
// the column p3. Another order here would serve the wrong boards.
constexpr std::array<std::string_view, Leaderboard::SCORES> RANKED_FIELDS{"p1", "p2", "p3", "p4"};
constexpr std::array ENTRY_TEXTS{"fid", "fn", "cc"};
constexpr std::array ENTRY_COUNTS{"st", "vip", "lv", "sc", "ek", "bk", "pc", "spc", "cce", "hres", "nres"};
constexpr std::array ENTRY_LISTS{"ucpd", "eqi", "cu"};
// Any 64-bit integer fits here as far as its kind goes; only the first four are ranked.
constexpr std::array ENTRY_SCORES{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"};

/// 2: the board holds only entries that the game can make; the server before ranked any score, and an older folder
/// may hold a forged one at the top of every board. Version 1 is the accounts'.
constexpr int CHECKED_BOARD_VERSION = 2;

/// Sign-ins under way at once, the one hashing included; one more is turned away at once, to try again shortly. A slow
/// hash takes a fraction of a second, so a player waits no longer than a few of them.
constexpr int MOST_SIGN_INS = 3;
constexpr int BUSY_SIGN_IN_RETRY_SECONDS = 2;

/// A full store is not emptied soon: the game need not ask again within the hour.
constexpr int FULL_STORE_RETRY_SECONDS = 3600;

// Thrown by any operation to end the request with a status of its own. It is no std::exception, so
// only Handle's own clause for it catches it. The reason is kept as a bare pointer: give it string
// literals.
struct Refusal {
    int status;
    const char* reason;
    int retryAfterSeconds = 0;
};

Database OpenDatabase(const std::string& dataFolder) {
    const std::string path = dataFolder + "/" + GameService::DATABASE_FILE;
    try {
        Database database(path);
        // With a write-ahead log, FULL syncs the log at each commit. The promise that an
        // acknowledged write is on the disk rests on it; NORMAL could lose the last commits in a
        // power cut.
        database.Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS backups(id TEXT PRIMARY KEY, record BLOB NOT NULL)");
        return database;
    } catch (const DatabaseError& error) {
        // Whoever runs the server must learn which file to look at.
        throw std::runtime_error(path + ": " + error.what());
    }
}

/// The bytes of the record that `table` holds for the account, 0 for none.
std::int64_t RecordBytes(Database& database, const char* table, const std::string& id) {
    // A table's name cannot be bound as a parameter, so it is written into the query: pass fixed
    // names only. The length of a blob is its bytes.
    Statement row = database.Prepare(fmt::format("SELECT length(record) FROM {} WHERE id = ?", table));
    return row.Bind(id).Step() ? row.Integer(0) : 0;
}

std::string TextOrEmpty(const Json& value) {
    return value.IsNull() ? std::string() : value.AsString();
}

// Must fit an int: 3000000000 is refused, not cut short. Negative numbers pass, so a caller that
// wants none tests for them as well, as ReadLeaderboard does.
bool IsCount(const Json& value) {
    return value.IsInteger() && std::in_range<int>(value.AsInt64());
}

bool IsListOfCounts(const Json& value) {
    const auto holdsCounts = [](const Json& item) {
        return item.IsObject() && std::ranges::all_of(item.Members(), IsCount, &Json::Member::value);
    };
    return value.IsArray() && std::ranges::all_of(value.Items(), holdsCounts);
}

/// Every other player's game will read this entry, and one member of the wrong kind would cost them the whole page.
void CheckEntry(const Json& entry) {
    // Looks only at the members that are there, so a missing one goes unnoticed here. A key on
    // none of the lists falls through to the last test and is refused: "p10" with an integer
    // passes, "p11" does not.
    for (const auto& [key, value] : entry.Members()) {
        const auto isOneOf = [&key](const auto& names) { return std::ranges::find(names, key) != names.end(); };
        const bool fits = isOneOf(ENTRY_TEXTS)    ? value.IsString() || value.IsNull()
                          : isOneOf(ENTRY_COUNTS) ? IsCount(value)
                          : isOneOf(ENTRY_LISTS)  ? IsListOfCounts(value) || value.IsNull()
                                                  : isOneOf(ENTRY_SCORES) && value.IsInteger();
        if (!fits) throw DataError("not a member of a leaderboard entry").Under(key);
    }
}

/// Counts itself in for as long as it lives.
struct Counted {
    // Adding and reading are one step, so two threads never see the same number: with none under
    // way, four at once get 0, 1, 2 and 3.
    explicit Counted(std::atomic<int>& count) : count(count), before(count.fetch_add(1)) {}
    ~Counted() { --count; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    std::atomic<int>& count;
    /// How many were counted in before it.
    int before;
};

Json Success() {
    return Json::MakeObject({{"status", 0}});
}

}  // namespace

// The members are made in the order of their declaration: the folder is locked before the database
// in it is opened, and the database is open before the boards and the accounts that use it. They
// go in reverse, so the lock is let go after the database is closed.
GameService::GameService(const std::string& dataFolder, ServiceLimits limits)
    : m_Lock(dataFolder),
      m_Database(OpenDatabase(dataFolder)),
      m_Leaderboard(m_Database),
      m_Accounts(m_Database, dataFolder),
      m_Limits(limits),
      m_NewAccounts(limits.newAccountsPerHour, std::chrono::hours(1)),
      m_Writes(limits.writesPerMinute, std::chrono::minutes(1)),
      m_Failures(limits.failuresPerMinute, std::chrono::minutes(1)) {
    // SQLite keeps this number in the database file, and it is 0 in a new one. A new folder
    // therefore goes through the check too, with no entries to drop, and is marked as checked.
    Statement version = m_Database.Prepare("PRAGMA user_version");
    version.Step();
    if (version.Integer(0) >= CHECKED_BOARD_VERSION) return;
    // A record that cannot even be decoded is dropped like one that breaks the rules. An exception
    // of another kind stops the start and leaves the version as it was.
    const int dropped = m_Leaderboard.Keep([](const std::string& record) {
        try {
            const Json entry = MessagePack::Decode(record);
            CheckEntry(entry);
            ScoreRules::Check(entry);
            return true;
        } catch (const DataError&) {
            return false;
        }
    });
    if (dropped > 0) Log::Info("{} leaderboard entries with scores that the game cannot make were taken off", dropped);
    // Raised only after the entries are gone. If the server stops in between, the next start
    // checks again, and the entries that passed before pass once more.
    m_Database.Execute(fmt::format("PRAGMA user_version = {}", CHECKED_BOARD_VERSION));
}

GameService::Answer GameService::Handle(std::string_view request, std::string_view token, const std::string& address) {
    try {
        return {HttpStatus::OK, MessagePack::Encode(Dispatch(MessagePack::Decode(request), token, address))};
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.reason, refusal.retryAfterSeconds};
    } catch (const DataError& error) {
        // The sender's mistake, so the sender is told what was wrong. The clause below keeps the
        // details of any other failure in the log and sends back only a general reason.
        return {HttpStatus::BAD_REQUEST, error.what()};
    } catch (const std::exception& error) {
        Log::Error("The server could not answer: {}", error.what());
        return {HttpStatus::INTERNAL_ERROR, "storage failure"};
    }
}

Json GameService::Dispatch(const Json& request, std::string_view token, const std::string& address) {
    const std::string& type = request["type"].AsString();
    // Must come before the lock: SignIn locks m_Mutex itself, and a std::mutex may not be locked
    // twice by one thread.
    if (type == "SIGN_IN") return SignIn(request, address);
    const std::lock_guard lock(m_Mutex);
    if (type == "SIGN_OUT") return SignOut(token, address);
    if (type == "SAVE_GAME2") {
        // The id that is authorised must be the very member that the operation then uses: "id" for
        // a backup, "fid" for a leaderboard entry.
        Authorise(request["data"]["id"], token, address);
        return SaveGame(request["data"], address);
    }
    if (type == "LOAD_GAME2") {
        Authorise(request["id"], token, address);
        return LoadGame(request["id"].AsString());
    }
    if (type == "PUSH_LEADERBOARD2") {
        Authorise(request["data"]["fid"], token, address);
        return PushLeaderboard(request["data"], address);
    }
    // Needs no session, but does need the lock: asking for a rank may fill the board's kept order.
    if (type == "READ_LEADERBOARD2") return ReadLeaderboard(request);
    throw DataError("unknown type of request");
}

// Works in three steps: under m_Mutex it asks the limits and reads what is known of the name,
// without it the proof is hashed, and under it again the account is claimed or opened and the
// session started.
Json GameService::SignIn(const Json& request, const std::string& address) {
    const std::string& name = request["name"].AsString();
    const std::string& proof = request["proof"].AsString();
    if (name.empty() || name.size() > MAX_NAME_BYTES) throw DataError("not a name").Under("name");
    if (!Credentials::IsWellFormedToken(proof)) throw DataError("not a proof").Under("proof");
    // A request without this member may open an account.
    const Json* mayOpenValue = request.Find("mayOpen");
    const bool mayOpen = !mayOpenValue || mayOpenValue->AsBool();

    // A flood of sign-ins, right or wrong, would otherwise take every thread of the front, and no player would be
    // answered at all.
    const Counted signIn(m_SignIns);
    // Those that found 0, 1 or 2 before them go on: one hashes and two wait. A refused one is
    // counted out again as the exception leaves.
    if (signIn.before >= MOST_SIGN_INS) {
        throw Refusal{HttpStatus::UNAVAILABLE, "too many sign-ins at once: try again shortly",
                      BUSY_SIGN_IN_RETRY_SECONDS};
    }
    // Held to the end, so what is read of the name below still holds after the hashing: no other
    // sign-in can open an account or take a claim meanwhile.
    const std::lock_guard turn(m_SignInMutex);
    std::vector<AccountBook::Account> named;
    bool hasClaims = false;
    {
        const std::lock_guard lock(m_Mutex);
        const auto now = RateLimiter::Moment::clock::now();
        RefuseWhileFailing(address, now);
        // The prefix keeps a name's count apart from the addresses' counts in the same limiter.
        RefuseWhileFailing("name:" + name, now);
        if (const int wait = m_Writes.SecondsToWait(address, now)) {
            throw Refusal{HttpStatus::TOO_MANY_REQUESTS, "too many writes from this address", wait};
        }
        named = m_Accounts.AccountsNamed(name);
        hasClaims = m_Accounts.HasClaims(name);
    }

    std::optional<std::string> id;
    // From here to the next lock m_Mutex is free and other requests run, so these three calls must
    // not come to use the database or anything else that it guards.
    for (const AccountBook::Account& account : named) {
        if (m_Accounts.Matches(account.verifier, proof)) id = account.id;
    }
    std::string claimKey;
    std::optional<AccountBook::Verifier> verifier;
    if (!id && hasClaims) claimKey = m_Accounts.ClaimKeyOf(proof);
    // Covers both later uses: TakeClaim is called only when there are claims, and Open is reached
    // only when no account has the name. A name with accounts but no claims needs no new verifier.
    if (!id && (hasClaims || named.empty())) verifier = m_Accounts.MakeVerifier(proof);

    const std::lock_guard lock(m_Mutex);
    if (!id && hasClaims) id = m_Accounts.TakeClaim(claimKey, name, *verifier);
    // Reached by a wrong proof for a taken name and by an unknown name that may not be opened;
    // both get the same answer and count against the address and the name.
    if (!id && (!named.empty() || !mayOpen)) {
        const auto now = RateLimiter::Moment::clock::now();
        m_Failures.Take(address, now);
        m_Failures.Take("name:" + name, now);
        throw Refusal{HttpStatus::FORBIDDEN, "the passphrase is not that of this name"};
    }
    if (!id) {
        const auto now = RateLimiter::Moment::clock::now();
        if (const int wait = m_NewAccounts.SecondsToWait(address, now)) {
            throw Refusal{HttpStatus::TOO_MANY_REQUESTS, "too many new accounts from this address", wait};
        }
        m_NewAccounts.Take(address, now);
        id = m_Accounts.Open(name, *verifier);
    }
    // A sign-in that succeeds counts as a write of its address; one refused above counts as a
    // failure instead.
    m_Writes.Take(address, RateLimiter::Moment::clock::now());
    return Json::MakeObject({{"id", *id}, {"session", m_Accounts.StartSession(*id)}, {"status", 0}});
}

// Only asks; the callers count a failure once they have found one. While the wait lasts, even a
// right proof or token is refused.
void GameService::RefuseWhileFailing(const std::string& key, RateLimiter::Moment now) {
    if (const int wait = m_Failures.SecondsToWait(key, now)) {
        throw Refusal{HttpStatus::TOO_MANY_REQUESTS, "too many refused sign-ins: wait", wait};
    }
}

Json GameService::SignOut(std::string_view token, const std::string& address) {
    if (token.empty()) throw Refusal{HttpStatus::UNAUTHORIZED, "sign in first"};
    const auto now = RateLimiter::Moment::clock::now();
    RefuseWhileFailing(address, now);
    // A session that has ended already is answered as one that never was: the game takes both for signed out.
    if (!Credentials::IsWellFormedToken(token) || !m_Accounts.EndSession(token)) {
        m_Failures.Take(address, now);
        throw Refusal{HttpStatus::UNAUTHORIZED, "sign in first"};
    }
    return Success();
}

void GameService::Authorise(const Json& id, std::string_view token, const std::string& address) {
    const std::string& account = id.AsString();
    if (token.empty()) throw Refusal{HttpStatus::UNAUTHORIZED, "sign in first"};
    const auto now = RateLimiter::Moment::clock::now();
    RefuseWhileFailing(address, now);
    const auto owner = Credentials::IsWellFormedToken(token) ? m_Accounts.AccountOf(token) : std::nullopt;
    // A missing token is not counted as a failure, a wrong one is. A good session of another
    // account gets 403 below and is not counted either.
    if (!owner) {
        m_Failures.Take(address, now);
        throw Refusal{HttpStatus::UNAUTHORIZED, "sign in first"};
    }
    if (*owner != account) throw Refusal{HttpStatus::FORBIDDEN, "not your account"};
}

void GameService::Admit(const std::string& id, const std::string& address, std::int64_t growth) {
    const auto now = RateLimiter::Moment::clock::now();
    if (const int wait = m_Writes.SecondsToWait(address, now)) {
        throw Refusal{HttpStatus::TOO_MANY_REQUESTS, "too many writes from this address", wait};
    }
    // All the limits are asked before any is charged, so a refused write uses up none of them.
    const bool isNew = !IsKnown(id);
    if (const int wait = isNew ? m_NewAccounts.SecondsToWait(address, now) : 0) {
        throw Refusal{HttpStatus::TOO_MANY_REQUESTS, "too many new accounts from this address", wait};
    }
    // `growth` is the new record's size less that of the one it replaces. A full store still takes
    // 480 bytes in place of 500, as the growth is -20.
    if (m_Limits.storeBytes > 0 && growth > 0 && StoredBytes() + growth > m_Limits.storeBytes) {
        throw Refusal{HttpStatus::UNAVAILABLE, "the server's store is full", FULL_STORE_RETRY_SECONDS};
    }
    m_Writes.Take(address, now);
    if (isNew) m_NewAccounts.Take(address, now);
}

bool GameService::IsKnown(const std::string& id) {
    Statement row = m_Database.Prepare(
        "SELECT EXISTS(SELECT 1 FROM backups WHERE id = ?1) OR EXISTS(SELECT 1 FROM players WHERE id = ?1) OR "
        "EXISTS(SELECT 1 FROM accounts WHERE id = ?1)");
    row.Bind(id).Step();
    return row.Integer(0) != 0;
}

// Pages on the free list are left out, since SQLite fills them again before the file grows: 1000
// pages of 4096 bytes with 200 free count as 3276800 bytes.
std::int64_t GameService::StoredBytes() {
    Statement row = m_Database.Prepare(
        "SELECT (page_count - freelist_count) * page_size FROM pragma_page_count(), pragma_freelist_count(), "
        "pragma_page_size()");
    row.Step();
    return row.Integer(0);
}

Json GameService::SaveGame(const Json& backup, const std::string& address) {
    const std::string& id = backup["id"].AsString();
    const float playTime = backup["playTime"].IsNull() ? 0.0f : backup["playTime"].AsFloat();
    // Built anew from these three members, so anything else in the request is not stored.
    const Json record = Json::MakeObject({{"id", id}, {"data", backup["data"].AsString()}, {"playTime", playTime}});
    const std::string bytes = MessagePack::Encode(record);
    Admit(id, address, static_cast<std::int64_t>(bytes.size()) - RecordBytes(m_Database, "backups", id));
    m_Database.Prepare("INSERT OR REPLACE INTO backups VALUES(?, ?)").Bind(id).BindBytes(bytes).Step();
    return Success();
}

Json GameService::LoadGame(const std::string& id) {
    Statement row = m_Database.Prepare("SELECT record FROM backups WHERE id = ?");
    try {
        // An account without a backup is no error: its data is null and the status still 0.
        return Json::MakeObject(
            {{"data", row.Bind(id).Step() ? MessagePack::Decode(row.Text(0)) : Json()}, {"status", 0}});
    } catch (const DataError&) {
        // Thrown as another kind of error because Handle would answer a DataError with 400, as if
        // the request were at fault.
        throw std::runtime_error("the backup of " + id + " is damaged");
    }
}

Json GameService::PushLeaderboard(const Json& entry, const std::string& address) {
    CheckEntry(entry);
    ScoreRules::Check(entry);
    Leaderboard::Entry row{entry["fid"].AsString(), TextOrEmpty(entry["cc"]), {}, MessagePack::Encode(entry)};
    if (row.record.size() > MAX_ENTRY_BYTES || row.country.size() > MAX_COUNTRY_BYTES) {
        throw Refusal{HttpStatus::TOO_LARGE, "the entry is too large"};
    }
    // A score that the entry lacks stays 0 and is ranked as such. CheckEntry has made sure that
    // those present are integers.
    for (int score = 0; score < Leaderboard::SCORES; ++score) {
        if (const Json* value = entry.Find(RANKED_FIELDS[score])) row.scores[score] = value->AsInt64();
    }
    Admit(row.id, address, static_cast<std::int64_t>(row.record.size()) - RecordBytes(m_Database, "players", row.id));
    m_Leaderboard.Submit({row});
    return Success();
}

Json GameService::ReadLeaderboard(const Json& request) {
    const auto field = std::ranges::find(RANKED_FIELDS, request["field"].AsString());
    if (field == RANKED_FIELDS.end()) throw DataError("no leaderboard is ranked by this field");
    // SQLite reads a negative LIMIT as no limit at all, so a size of -1 would fetch the whole
    // board.
    if (!IsCount(request["size"]) || request["size"].AsInt() < 0) throw DataError("the size is not a count");

    Leaderboard::Board board{static_cast<int>(field - RANKED_FIELDS.begin())};
    // A null country becomes the empty text here just as in PushLeaderboard, so players without
    // one share a board.
    if (!request["global"].AsBool()) board.country = TextOrEmpty(request["cc"]);

    Json records = Json::MakeArray();
    for (const std::string& record : m_Leaderboard.Page(board, std::min(request["size"].AsInt(), MAX_PAGE_SIZE))) {
        records.Push(MessagePack::Decode(record));
    }
    // Counted over the whole board, not the page: a player in place 250 gets "250" along with the
    // best 100 records.
    const auto rank = m_Leaderboard.RankOf(board, TextOrEmpty(request["id"]));

    Json reply = Json::MakeObject();
    reply.Set("records", std::move(records));
    reply.Set("status", 0);
    reply.Set("rank", rank ? std::to_string(*rank) : "");
    return reply;
}

}  // namespace qv
