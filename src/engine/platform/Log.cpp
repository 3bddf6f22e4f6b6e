/*
 * Passes each log line to the registered listeners under one lock, or to standard error when there
 * are none. A LogSink registers the address of its own listener and removes it when destroyed, so
 * it must stay in place while it lives.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace qv {
namespace {

struct Sinks {
    // Recursive, so that a listener which logs re-enters Write on its thread instead of
    // deadlocking.
    std::recursive_mutex mutex;
    std::vector<const LogSink::Listener*> listeners;
};

// Never destroyed: a worker thread may log while the process exits.
Sinks& AllSinks() {
    static Sinks& sinks = *new Sinks;
    return sinks;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    Sinks& sinks = AllSinks();
    const std::scoped_lock lock(sinks.mutex);
    if (sinks.listeners.empty()) fmt::print(stderr, "{}: {}\n", NameOf(level), text);
    for (const LogSink::Listener* listener : sinks.listeners) (*listener)(level, text);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

const char* Log::NameOf(LogLevel level) {
    // Indexed by the enumerator's value, so the order must match LogLevel.
    constexpr const char* NAMES[] = {"info", "error", "fault"};
    return NAMES[static_cast<int>(level)];
}

LogSink::LogSink(Listener listener) : m_Listener(std::move(listener)) {
    const std::scoped_lock lock(AllSinks().mutex);
    AllSinks().listeners.push_back(&m_Listener);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(AllSinks().mutex);
    std::erase(AllSinks().listeners, &m_Listener);
}

}  // namespace qv
