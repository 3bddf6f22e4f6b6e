#include "engine/platform/StoreWriter.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <utility>

namespace qv {
namespace {

constexpr std::chrono::milliseconds RETRY_GAP{500};
/// How long a quit waits, from the moment it asks, for a disk that refuses the last write.
constexpr std::chrono::seconds QUIT_PATIENCE{3};

/// SQLite tells the last system error that it met, which after a journal it could not make is the one of its try to
/// open that journal for reading only: "No such file or directory". The folder and the file themselves say why they
/// take nothing.
int SystemErrorOf(const DatabaseError& error, const std::string& path) {
    const int code = error.Code() & 0xFF;
    if (code != SQLITE_CANTOPEN && code != SQLITE_READONLY && code != SQLITE_PERM) return error.SystemError();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const std::filesystem::path& place :
         {folder.empty() ? std::filesystem::path(".") : folder, std::filesystem::path(path)}) {
        if (access(place.c_str(), W_OK) != 0 && errno != ENOENT) return errno;
    }
    return error.SystemError();
}

StoreFault FaultOf(const DatabaseError& error, int system) {
    const int code = error.Code() & 0xFF;
    switch (code) {
        case SQLITE_FULL: return StoreFault::NO_SPACE;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreFault::IN_USE;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return StoreFault::NO_PERMISSION;
        default: break;
    }
    // Other codes say only which step failed; the system says why.
    switch (system) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return StoreFault::NO_SPACE;
        case EACCES:
        case EPERM:
        case EROFS: return StoreFault::NO_PERMISSION;
        default: break;
    }
    return code == SQLITE_CANTOPEN ? StoreFault::NO_PERMISSION : StoreFault::DISK_ERROR;
}

}  // namespace

StoreWriter::StoreWriter(std::string path, Database database)
    : m_Path(std::move(path)), m_Database(std::move(database)), m_Thread([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    Finish();
}

void StoreWriter::Record(std::string_view key, std::optional<StoreValue> value) {
    m_ThisFrame.insert_or_assign(std::string(key), std::move(value));
}

void StoreWriter::EndFrame() {
    if (m_ThisFrame.empty()) return;
    const std::lock_guard lock(m_Mutex);
    // A merge keeps the receiver's value of a shared key, which here is the newer one.
    m_ThisFrame.merge(m_Queued);
    m_Queued = std::exchange(m_ThisFrame, {});
    m_Wake.notify_one();
}

void StoreWriter::Finish() {
    if (!m_Thread.joinable()) return;
    {
        const std::lock_guard lock(m_Mutex);
        m_GiveUp = Clock::now() + QUIT_PATIENCE;
    }
    m_Wake.notify_one();
    m_Thread.join();
}

void StoreWriter::Abandon() {
    m_ThisFrame.clear();
    {
        const std::lock_guard lock(m_Mutex);
        m_IsAbandoned = true;
        m_Queued.clear();
    }
    Finish();
}

std::vector<std::string> StoreWriter::TakeFailures() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Failures, {});
}

StoreFault StoreWriter::Fault() {
    const std::lock_guard lock(m_Mutex);
    return m_Fault;
}

void StoreWriter::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_GiveUp || !m_Queued.empty(); });
        if (m_Queued.empty() || m_IsAbandoned) return;
        const std::optional<Clock::time_point> giveUp = m_GiveUp;
        Changes changes = std::exchange(m_Queued, {});

        lock.unlock();
        const auto failure = Write(changes, giveUp);
        lock.lock();

        const StoreFault before = std::exchange(m_Fault, failure ? failure->fault : StoreFault::NONE);
        if (!failure) continue;
        if (m_IsAbandoned) return;
        m_Queued.merge(changes);
        if (m_GiveUp && Clock::now() >= *m_GiveUp) {
            m_Failures.push_back("The latest progress could not be saved: " + failure->reason);
            return;
        }
        if (before == StoreFault::NONE) {
            m_Failures.push_back("Saving failed and will be tried again: " + failure->reason);
        } else if (before != failure->fault) {
            m_Failures.push_back("Saving still fails, now because: " + failure->reason);
        }
        if (m_GiveUp) {
            m_Wake.wait_until(lock, std::min(Clock::now() + RETRY_GAP, *m_GiveUp));
        } else {
            m_Wake.wait_for(lock, RETRY_GAP, [this] { return m_GiveUp.has_value(); });
        }
    }
}

std::optional<StoreWriter::Failure> StoreWriter::Write(const Changes& changes,
                                                       std::optional<Clock::time_point> giveUp) {
    try {
        if (!m_Database) m_Database.emplace(m_Path, Database::Opening::EXISTING);
        // Once a quit waits, no lock is waited for beyond its patience.
        const auto left = giveUp ? std::chrono::duration_cast<std::chrono::milliseconds>(*giveUp - Clock::now())
                                 : Database::LOCK_WAIT;
        m_Database->SetLockWait(std::clamp(left, std::chrono::milliseconds(0), Database::LOCK_WAIT));
        m_Database->Transact([&] {
            m_Database->Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
            for (const auto& [key, value] : changes) {
                Statement statement = m_Database->Prepare(value ? "INSERT OR REPLACE INTO entries VALUES(?, ?)"
                                                                : "DELETE FROM entries WHERE key = ?");
                statement.Bind(key);
                if (value) std::visit([&](const auto& held) { statement.Bind(held); }, *value);
                statement.Step();
            }
        });
    } catch (const DatabaseError& error) {
        // A connection made while the folder was read-only stays read-only after it is writable again.
        m_Database.reset();
        const int system = SystemErrorOf(error, m_Path);
        return Failure{FaultOf(error, system), system ? fmt::format("{} ({})", error.what(), std::strerror(system))
                                                      : std::string(error.what())};
    }
    return std::nullopt;
}

}  // namespace qv
