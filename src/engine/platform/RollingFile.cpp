#include "engine/platform/RollingFile.h"

#include <spdlog/sinks/rotating_file_sink.h>

namespace qv {
namespace {

constexpr std::size_t MAX_BYTES = 2 << 20;
constexpr std::size_t OLD_FILES = 1;

}  // namespace

RollingFile::RollingFile(const std::string& path)
    : m_Sink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MAX_BYTES, OLD_FILES)) {
    m_Sink->set_pattern("%v");
}

void RollingFile::AppendLine(std::string_view line) {
    m_Sink->log(spdlog::details::log_msg("", spdlog::level::info, {line.data(), line.size()}));
    m_Sink->flush();
}

}  // namespace qv
