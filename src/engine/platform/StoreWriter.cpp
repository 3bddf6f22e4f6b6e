#include "engine/platform/StoreWriter.h"

#include <chrono>
#include <utility>

namespace qv {
namespace {

constexpr std::chrono::milliseconds RETRY_GAP{500};

}  // namespace

StoreWriter::StoreWriter(Database database) : m_Database(std::move(database)), m_Thread([this] { Run(); }) {}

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
        m_IsFinishing = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
}

std::vector<std::string> StoreWriter::TakeFailures() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Failures, {});
}

void StoreWriter::Run() {
    bool isFailing = false;
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_IsFinishing || !m_Queued.empty(); });
        if (m_Queued.empty()) return;
        const bool isLastAttempt = m_IsFinishing;
        Changes changes = std::exchange(m_Queued, {});

        lock.unlock();
        const auto failure = Write(changes);
        lock.lock();

        if (failure && isLastAttempt) {
            m_Failures.push_back("The latest progress could not be saved: " + *failure);
            return;
        }
        if (failure) {
            if (!isFailing) m_Failures.push_back("Saving failed and will be tried again: " + *failure);
            m_Queued.merge(changes);
            m_Wake.wait_for(lock, RETRY_GAP, [this] { return m_IsFinishing; });
        }
        isFailing = failure.has_value();
    }
}

std::optional<std::string> StoreWriter::Write(const Changes& changes) {
    try {
        m_Database.Transact([&] {
            m_Database.Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
            for (const auto& [key, value] : changes) {
                Statement statement = m_Database.Prepare(value ? "INSERT OR REPLACE INTO entries VALUES(?, ?)"
                                                               : "DELETE FROM entries WHERE key = ?");
                statement.Bind(key);
                if (value) std::visit([&](const auto& held) { statement.Bind(held); }, *value);
                statement.Step();
            }
        });
    } catch (const DatabaseError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace qv
