#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace qv {

/// FAULT is a defect in the game or its content; it fails whichever test caused it.
enum class LogLevel { INFO, ERROR, FAULT };

/// Writes to every living LogSink, or to standard error while there is none. Any thread may log.
namespace Log {

void Write(LogLevel level, const std::string& text);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);
const char* NameOf(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::INFO, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::ERROR, format, fmt::make_format_args(args...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::FAULT, format, fmt::make_format_args(args...));
}

}  // namespace Log

/// Hears the log for as long as it lives. Sinks are called one at a time.
class LogSink {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    explicit LogSink(Listener listener);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Listener m_Listener;
};

}  // namespace qv
