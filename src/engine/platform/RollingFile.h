#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace qv {

/// A file of lines that cannot grow without bound: when "game.log" is full it becomes "game.1.log", replacing the
/// last one. It keeps some room on the disk ahead of its lines, so that a disk which fills up still takes the next
/// few. Opening and writing throw when the disk fails.
class RollingFile {
public:
    explicit RollingFile(const std::string& path);

    void AppendLine(std::string_view line);

private:
    std::string m_Path;
    std::shared_ptr<spdlog::sinks::sink> m_Sink;
};

}  // namespace qv
