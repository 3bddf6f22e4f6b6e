#include "engine/platform/LogFile.h"

#include <cstdio>

#include "engine/platform/Clock.h"

namespace qv {

LogFile::LogFile(std::string path)
    : m_Path(std::move(path)), m_Sink([this](LogLevel level, const std::string& text) { Write(level, text); }) {}

void LogFile::Write(LogLevel level, const std::string& text) {
    const std::string line = fmt::format("{} {} {}", Clock().LocalNow().ToIsoString(), Log::NameOf(level), text);
    try {
        if (!m_File) m_File.emplace(m_Path);
        m_File->AppendLine(line);
    } catch (const std::exception&) {
        // The log cannot report its own failure, and a full disk must not stop the game.
        m_File.reset();
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace qv
