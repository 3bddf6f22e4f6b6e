#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qv {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "Cannot make the folder " + folder);

    m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot open the folder " + folder);
    // A file system that has no locks fails in another way, and is used without one.
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_Descriptor);
        throw std::runtime_error("Another copy is already running on the folder " + folder);
    }
}

FolderLock::~FolderLock() {
    close(m_Descriptor);
}

}  // namespace qv
