#include "server/AccountBook.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/platform/Database.h"
#include "engine/platform/Files.h"
#include "engine/platform/MessagePack.h"
#include "engine/scene/Json.h"
#include "services/account/Credentials.h"

namespace qv {
namespace {

/// 1: accounts with random ids. The server before knew no accounts, and keyed each backup and entry by a hash of its
/// owner's token.
constexpr int SCHEMA_VERSION = 1;

// The slow hash, at one of the costs that current advice gives for scrypt: 16 MB a hash.
constexpr std::uint64_t SCRYPT_COST = 1 << 14;
constexpr std::uint64_t SCRYPT_BLOCK_SIZE = 8;
constexpr std::uint64_t SCRYPT_LANES = 5;
constexpr std::uint64_t SCRYPT_MEMORY_LIMIT = 64 << 20;
constexpr std::size_t HASH_BYTES = 32;
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t PEPPER_BYTES = 32;
constexpr std::size_t SESSION_BYTES = 32;

/// The accounts of an older server are found by their claim key, so that key cannot have a salt of its own; the
/// pepper still makes it the server's alone.
constexpr std::string_view CLAIM_SALT = "quorvane claim";

/// A session ends this long after it was last used; its end moves on at most once a day.
constexpr std::chrono::seconds SESSION_LIFETIME = std::chrono::days(30);
constexpr std::chrono::seconds SESSION_RENEWAL = std::chrono::days(1);
/// An account's oldest sessions end when it opens more than this many.
constexpr int SESSIONS_PER_ACCOUNT = 10;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("No random bytes are available");
    }
    return bytes;
}

std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::basic_string_view(Bytes(bytes), bytes.size()), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string Sha256(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(text), text.size(), digest.data());
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SchemaVersion(Database& database) {
    Statement row = database.Prepare("PRAGMA user_version");
    row.Step();
    return static_cast<int>(row.Integer(0));
}

bool HasRows(Database& database, const char* table) {
    Statement row = database.Prepare(fmt::format("SELECT EXISTS(SELECT 1 FROM {})", table));
    row.Step();
    return row.Integer(0) != 0;
}

std::string ReplacedEverywhere(std::string bytes, const std::string& from, const std::string& to) {
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

/// The name that an older server's account signed in with, from its entry's or its backed-up profile's: the game
/// joins the first and last part of the name with a blank, and so ends a name of one part with a blank of its own.
std::string NameSignedInWith(const std::string& text) {
    if (!text.empty() && text.find(' ') == text.size() - 1) return text.substr(0, text.size() - 1);
    return text;
}

/// The name in an older server's entry or backup record; empty when it holds none.
std::string NameIn(std::string_view table, const std::string& record) {
    try {
        const Json fields = MessagePack::Decode(record);
        const Json profile = table == "players" ? Json() : Json::Parse(fields["data"].AsString());
        const Json& name = table == "players" ? fields["fn"] : profile["fbnm"];
        return name.IsString() ? NameSignedInWith(name.AsString()) : "";
    } catch (const DataError&) {
        return "";
    }
}

}  // namespace

AccountBook::AccountBook(Database& database, const std::string& dataFolder) : m_Database(database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, name TEXT NOT NULL, salt BLOB NOT NULL, "
        "hash BLOB NOT NULL);"
        "CREATE INDEX IF NOT EXISTS account_names ON accounts(name);"
        "CREATE TABLE IF NOT EXISTS sessions(hash BLOB PRIMARY KEY, id TEXT NOT NULL, ends INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS account_sessions ON sessions(id, ends);"
        "CREATE TABLE IF NOT EXISTS claims(name TEXT NOT NULL, hash BLOB NOT NULL, id TEXT NOT NULL, "
        "PRIMARY KEY(name, hash))");

    const std::string pepperPath = dataFolder + "/" + PEPPER_FILE;
    if (const auto text = Files::Read(pepperPath)) {
        const auto pepper = FromHex(std::string_view(*text).substr(0, 2 * PEPPER_BYTES));
        if (!pepper || pepper->size() != PEPPER_BYTES) throw std::runtime_error(pepperPath + ": not a pepper");
        m_Pepper = *pepper;
    } else if (HasRows(database, "accounts") || HasRows(database, "claims")) {
        // A new pepper would leave every account without a way in.
        throw std::runtime_error(pepperPath + ": missing, and the accounts cannot be signed in to without it");
    } else {
        m_Pepper = RandomBytes(PEPPER_BYTES);
        Files::Replace(pepperPath, Hex(m_Pepper) + "\n");
    }
    if (SchemaVersion(database) < SCHEMA_VERSION) Migrate();
}

void AccountBook::Migrate() {
    struct Moved {
        std::string from;
        std::string to;
        std::string claimKey;
    };
    std::vector<Moved> moves;
    for (Statement rows = m_Database.Prepare("SELECT id FROM backups UNION SELECT id FROM players"); rows.Step();) {
        moves.push_back({rows.Text(0), Credentials::RandomId(), ""});
    }
    // The old id is the hash of the proof, so its key is that of the proof, and a slow hash each: the threads share
    // them out.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    {
        std::vector<std::jthread> workers;
        for (std::size_t first = 0; first < threads; ++first) {
            workers.emplace_back([this, &moves, first, threads] {
                for (std::size_t i = first; i < moves.size(); i += threads) {
                    moves[i].claimKey = SlowHash(moves[i].from, CLAIM_SALT);
                }
            });
        }
    }

    m_Database.Transact([&] {
        for (const Moved& move : moves) {
            // The claim is only for the name that made the old proof, so that guesses at it count against that
            // name; the entry's name comes first, as the one that the board showed.
            std::string name;
            // Every copy of the old id goes, the profile's own inside its backup included. Both ids are of one
            // length, so each MessagePack string keeps its size.
            for (const char* table : {"players", "backups"}) {
                Statement row = m_Database.Prepare(fmt::format("SELECT record FROM {} WHERE id = ?", table));
                if (!row.Bind(move.from).Step()) continue;
                if (name.empty()) name = NameIn(table, row.Text(0));
                m_Database.Prepare(fmt::format("UPDATE {} SET id = ?, record = ? WHERE id = ?", table))
                    .Bind(move.to)
                    .BindBytes(ReplacedEverywhere(row.Text(0), move.from, move.to))
                    .Bind(move.from)
                    .Step();
            }
            m_Database.Prepare("INSERT INTO claims VALUES(?, ?, ?)")
                .Bind(name)
                .BindBytes(move.claimKey)
                .Bind(move.to)
                .Step();
        }
        m_Database.Execute(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION));
    });
    // The old ids must not linger in free pages or the journal.
    if (!moves.empty()) m_Database.Execute("PRAGMA wal_checkpoint(TRUNCATE); VACUUM; PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string AccountBook::SlowHash(std::string_view secret, std::string_view salt) const {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> peppered{};
    unsigned int pepperedBytes = 0;
    HMAC(EVP_sha256(), m_Pepper.data(), static_cast<int>(m_Pepper.size()), Bytes(secret), secret.size(),
         peppered.data(), &pepperedBytes);
    std::string hash(HASH_BYTES, '\0');
    if (EVP_PBE_scrypt(reinterpret_cast<const char*>(peppered.data()), pepperedBytes, Bytes(salt), salt.size(),
                       SCRYPT_COST, SCRYPT_BLOCK_SIZE, SCRYPT_LANES, SCRYPT_MEMORY_LIMIT,
                       reinterpret_cast<unsigned char*>(hash.data()), hash.size()) != 1) {
        throw std::runtime_error("A proof could not be hashed");
    }
    return hash;
}

AccountBook::Verifier AccountBook::MakeVerifier(std::string_view proof) const {
    std::string salt = RandomBytes(SALT_BYTES);
    std::string hash = SlowHash(proof, salt);
    return {std::move(salt), std::move(hash)};
}

bool AccountBook::Matches(const Verifier& verifier, std::string_view proof) const {
    const std::string hash = SlowHash(proof, verifier.salt);
    return hash.size() == verifier.hash.size() && CRYPTO_memcmp(hash.data(), verifier.hash.data(), hash.size()) == 0;
}

std::string AccountBook::ClaimKeyOf(std::string_view proof) const {
    return SlowHash(Credentials::AccountId(proof), CLAIM_SALT);
}

std::vector<AccountBook::Account> AccountBook::AccountsNamed(const std::string& name) {
    std::vector<Account> accounts;
    Statement rows = m_Database.Prepare("SELECT id, salt, hash FROM accounts WHERE name = ? ORDER BY rowid");
    for (rows.Bind(name); rows.Step();) accounts.push_back({rows.Text(0), {rows.Text(1), rows.Text(2)}});
    return accounts;
}

bool AccountBook::HasClaims(const std::string& name) {
    Statement row = m_Database.Prepare("SELECT EXISTS(SELECT 1 FROM claims WHERE name = ?)");
    row.Bind(name).Step();
    return row.Integer(0) != 0;
}

std::optional<std::string> AccountBook::TakeClaim(const std::string& key, const std::string& name,
                                                  const Verifier& verifier) {
    Statement row = m_Database.Prepare("SELECT id FROM claims WHERE name = ? AND hash = ?");
    if (!row.Bind(name).BindBytes(key).Step()) return std::nullopt;
    std::string id = row.Text(0);
    m_Database.Transact([&] {
        m_Database.Prepare("DELETE FROM claims WHERE name = ? AND hash = ?").Bind(name).BindBytes(key).Step();
        Insert(id, name, verifier);
    });
    return id;
}

std::string AccountBook::Open(const std::string& name, const Verifier& verifier) {
    std::string id = Credentials::RandomId();
    Insert(id, name, verifier);
    return id;
}

void AccountBook::Insert(const std::string& id, const std::string& name, const Verifier& verifier) {
    m_Database.Prepare("INSERT INTO accounts VALUES(?, ?, ?, ?)")
        .Bind(id)
        .Bind(name)
        .BindBytes(verifier.salt)
        .BindBytes(verifier.hash)
        .Step();
}

bool AccountBook::IsAccount(const std::string& id) {
    Statement row = m_Database.Prepare("SELECT EXISTS(SELECT 1 FROM accounts WHERE id = ?)");
    row.Bind(id).Step();
    return row.Integer(0) != 0;
}

std::string AccountBook::StartSession(const std::string& id) {
    const std::string token = Hex(RandomBytes(SESSION_BYTES));
    const std::int64_t now = SecondsNow();
    m_Database.Transact([&] {
        m_Database.Prepare("DELETE FROM sessions WHERE id = ? AND ends <= ?").Bind(id).Bind(now).Step();
        m_Database
            .Prepare(
                "DELETE FROM sessions WHERE hash IN (SELECT hash FROM sessions WHERE id = ? ORDER BY ends DESC "
                "LIMIT -1 OFFSET ?)")
            .Bind(id)
            .Bind(SESSIONS_PER_ACCOUNT - 1)
            .Step();
        m_Database.Prepare("INSERT INTO sessions VALUES(?, ?, ?)")
            .BindBytes(Sha256(token))
            .Bind(id)
            .Bind(now + SESSION_LIFETIME.count())
            .Step();
    });
    return token;
}

std::optional<std::string> AccountBook::AccountOf(std::string_view token) {
    // The token is random and as long as a key, so a fast hash keeps it as safely as a slow one would; and looking
    // up the hash tells a sender nothing about how near a guess came.
    const std::string hash = Sha256(token);
    Statement row = m_Database.Prepare("SELECT id, ends FROM sessions WHERE hash = ?");
    if (!row.BindBytes(hash).Step()) return std::nullopt;
    const std::int64_t now = SecondsNow();
    const std::int64_t ends = row.Integer(1);
    if (ends <= now) {
        m_Database.Prepare("DELETE FROM sessions WHERE hash = ?").BindBytes(hash).Step();
        return std::nullopt;
    }
    if (ends - now < (SESSION_LIFETIME - SESSION_RENEWAL).count()) {
        m_Database.Prepare("UPDATE sessions SET ends = ? WHERE hash = ?")
            .Bind(now + SESSION_LIFETIME.count())
            .BindBytes(hash)
            .Step();
    }
    return row.Text(0);
}

bool AccountBook::EndSession(std::string_view token) {
    const std::string hash = Sha256(token);
    Statement row = m_Database.Prepare("SELECT ends FROM sessions WHERE hash = ?");
    if (!row.BindBytes(hash).Step()) return false;
    const bool wasLive = row.Integer(0) > SecondsNow();
    m_Database.Prepare("DELETE FROM sessions WHERE hash = ?").BindBytes(hash).Step();
    return wasLive;
}

}  // namespace qv
