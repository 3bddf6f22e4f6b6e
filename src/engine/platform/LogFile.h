#pragma once

#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/RollingFile.h"

namespace qv {

/// Keeps the log in a file for as long as it lives, each line with its time and level.
class LogFile {
public:
    explicit LogFile(std::string path);

private:
    void Write(LogLevel level, const std::string& text);

    std::string m_Path;
    std::optional<RollingFile> m_File;
    LogSink m_Sink;
};

}  // namespace qv
