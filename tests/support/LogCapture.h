#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace qv {

/// Collects the lines logged at one level while it lives.
class LogCapture {
public:
    explicit LogCapture(LogLevel wanted)
        : m_Sink([this, wanted](LogLevel level, const std::string& text) {
              if (level == wanted) lines.push_back(text);
          }) {}

    std::vector<std::string> lines;

private:
    LogSink m_Sink;
};

/// While it lives, a fault is collected and does not fail the test.
class ExpectedFaults : public LogCapture {
public:
    ExpectedFaults() : LogCapture(LogLevel::FAULT) { ++s_Living; }
    ~ExpectedFaults() { --s_Living; }

    static bool AreExpected() { return s_Living > 0; }

private:
    static inline std::atomic<int> s_Living = 0;
};

}  // namespace qv
