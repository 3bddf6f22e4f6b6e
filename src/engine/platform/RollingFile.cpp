#include "engine/platform/RollingFile.h"

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr std::size_t MAX_BYTES = 2 << 20;
constexpr std::size_t OLD_FILES = 1;
/// Room taken on the disk ahead of the lines, beyond the file's end. A disk that fills up then still takes the lines
/// that tell of it.
constexpr off_t RESERVE = 64 << 10;
/// Less room than this left ahead, and more is taken.
constexpr off_t LOW_RESERVE = 16 << 10;
constexpr off_t BLOCK_BYTES = 512;

// Where the disk has no room to give, the reserve that is left must do.
void KeepReserve(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0 || status.st_blocks * BLOCK_BYTES - status.st_size >= LOW_RESERVE) return;
    const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return;
    fallocate(file, FALLOC_FL_KEEP_SIZE, status.st_size, RESERVE);
    close(file);
}

}  // namespace

RollingFile::RollingFile(const std::string& path)
    : m_Path(path), m_Sink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MAX_BYTES, OLD_FILES)) {
    m_Sink->set_pattern("%v");
}

void RollingFile::AppendLine(std::string_view line) {
    KeepReserve(m_Path);
    m_Sink->log(spdlog::details::log_msg("", spdlog::level::info, {line.data(), line.size()}));
    m_Sink->flush();
}

}  // namespace qv
