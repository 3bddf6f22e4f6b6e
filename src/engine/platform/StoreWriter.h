#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Database.h"
#include "engine/platform/Store.h"

namespace qv {

/// Carries the store's changes to its file on a thread of its own. Frames that queue up behind a slow or failing disk
/// are joined into one transaction, so the file always holds the state at the end of some frame.
class StoreWriter {
public:
    /// A failure opens the file at `path` again for the next attempt, but never makes a new one.
    StoreWriter(std::string path, Database database);
    ~StoreWriter();

    /// No value deletes the entry.
    void Record(std::string_view key, std::optional<StoreValue> value);
    void EndFrame();
    /// Keeps trying what is queued for a few seconds from now at most, and ends the thread.
    void Finish();
    /// Drops what is queued and ends the thread at once; only an attempt already under way may still land.
    void Abandon();
    std::vector<std::string> TakeFailures();
    /// Of the latest attempt.
    StoreFault Fault();

private:
    using Changes = std::map<std::string, std::optional<StoreValue>>;
    using Clock = std::chrono::steady_clock;

    struct Failure {
        StoreFault fault;
        std::string reason;
    };

    void Run();
    /// After `giveUp`, if any, it waits for no lock.
    std::optional<Failure> Write(const Changes& changes, std::optional<Clock::time_point> giveUp);

    const std::string m_Path;
    std::optional<Database> m_Database;
    Changes m_ThisFrame;

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    Changes m_Queued;
    std::vector<std::string> m_Failures;
    StoreFault m_Fault = StoreFault::NONE;
    /// Set when a quit asks for the last write.
    std::optional<Clock::time_point> m_GiveUp;
    bool m_IsAbandoned = false;
    std::thread m_Thread;
};

}  // namespace qv
