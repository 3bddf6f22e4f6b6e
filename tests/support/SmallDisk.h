#pragma once

#include <optional>
#include <string>

#include "drive/TemporaryFolder.h"

namespace qv {

/// A file system of its own, of a few hundred kilobytes, on a temporary folder while it lives. Its mount is private to
/// this process. Only a process that may mount can make one: see `WhyNoSmallDisk`.
class SmallDisk {
public:
    static constexpr int KILOBYTES = 2048;

    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& Path() const { return m_Folder.Path(); }
    std::string operator/(const std::string& name) const { return m_Folder / name; }

    /// Nothing that holds a file open for writing may be on it when it turns read-only.
    void SetReadOnly(bool isReadOnly);
    /// Takes all the room that is left, or gives it back.
    void SetFull(bool isFull);

private:
    TemporaryFolder m_Folder;
};

/// Empty when this process can make a `SmallDisk`; otherwise why not, for a test to skip with.
std::optional<std::string> WhyNoSmallDisk();

}  // namespace qv
