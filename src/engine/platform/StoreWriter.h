#pragma once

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
    explicit StoreWriter(Database database);
    ~StoreWriter();

    /// No value deletes the entry.
    void Record(std::string_view key, std::optional<StoreValue> value);
    void EndFrame();
    /// Makes a last attempt at what is queued, and ends the thread.
    void Finish();
    std::vector<std::string> TakeFailures();

private:
    using Changes = std::map<std::string, std::optional<StoreValue>>;

    void Run();
    /// Answers the reason of a failure.
    std::optional<std::string> Write(const Changes& changes);

    Database m_Database;
    Changes m_ThisFrame;

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    Changes m_Queued;
    std::vector<std::string> m_Failures;
    bool m_IsFinishing = false;
    std::thread m_Thread;
};

}  // namespace qv
