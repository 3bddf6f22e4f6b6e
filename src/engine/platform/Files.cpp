/*
 * Reads a file whole, and replaces one by writing a draft beside it and renaming the draft over
 * it. The rename swaps the name in one step, so a failure before it leaves the old contents in
 * place.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace qv::Files {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) return false;
        // `write` may take fewer bytes than it was offered, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category(), path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void Replace(const std::string& path, std::string_view contents) {
    const std::string draft = path + ".new";
    // `O_EXCL` below refuses an existing file, so a draft left behind by an interrupted run has to
    // go first.
    std::remove(draft.c_str());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path);

    const bool isWritten = WriteAll(descriptor, contents);
    // Closing comes first, so that the descriptor is released even after a failed write, and
    // because some write errors are only reported then.
    if (close(descriptor) == 0 && isWritten && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Kept now, because `remove` may overwrite `errno`.
    const int reason = errno;
    std::remove(draft.c_str());
    throw std::system_error(reason, std::generic_category(), path);
}

}  // namespace qv::Files
