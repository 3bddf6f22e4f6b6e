#pragma once

#include <string>

namespace qv {

/// Keeps a second copy of the program out of a folder. The lock ends with the process, however that ends.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws when another copy holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Descriptor = -1;
};

}  // namespace qv
