/*
 * Mounts a tmpfs of fixed size on a temporary folder, and remounts or fills it to bring about
 * write errors. The first question whether this can be done also moves the process to its own
 * mount namespace, so it comes before any mount.
 */
#include "support/SmallDisk.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace qv {
namespace {

// Passed on a remount too, so the size limit stays the same.
const std::string OPTIONS = fmt::format("size={}k", SmallDisk::KILOBYTES);

void Mount(const char* source, const std::string& target, const char* type, unsigned long flags) {
    if (mount(source, target.c_str(), type, flags, OPTIONS.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "mount " + target);
    }
}

}  // namespace

std::optional<std::string> WhyNoSmallDisk() {
    // A namespace of its own keeps the mounts out of every other process's sight, and leaves none behind after a crash.
    static const std::optional<std::string> reason = []() -> std::optional<std::string> {
        // Runs once per process, and later calls get the stored answer. It moves the calling
        // thread; threads started before it stay in the old namespace.
        if (unshare(CLONE_NEWNS) != 0) return fmt::format("this process may not mount ({})", std::strerror(errno));
        // A new namespace can still share mount events with the old one, so propagation is turned
        // off from the root down.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return fmt::format("this process's mounts cannot be made private ({})", std::strerror(errno));
        }
        return std::nullopt;
    }();
    return reason;
}

SmallDisk::SmallDisk() {
    if (const auto reason = WhyNoSmallDisk()) throw std::runtime_error(*reason);
    Mount("tmpfs", Path(), "tmpfs", 0);
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files are open. It runs before `m_Folder` is destroyed, so the
    // folder is no longer a mount point by then.
    umount2(Path().c_str(), MNT_DETACH);
}

void SmallDisk::SetReadOnly(bool isReadOnly) {
    Mount(nullptr, Path(), nullptr, MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0));
}

void SmallDisk::SetFull(bool isFull) {
    const std::string filler = m_Folder / "filler";
    if (!isFull) {
        std::filesystem::remove(filler);
        return;
    }
    std::ofstream file(filler, std::ios::binary | std::ios::app);
    const std::string block(4096, '\0');
    // The loop ends when a write fails for want of room. Flushing each block brings that failure
    // out at once, after at most 512 blocks of 4096 bytes.
    while (file.write(block.data(), static_cast<std::streamsize>(block.size())) && file.flush()) {
    }
}

}  // namespace qv
