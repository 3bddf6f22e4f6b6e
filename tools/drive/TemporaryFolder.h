#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace qv {

/// A new, empty folder that is removed with all it holds when this ends.
class TemporaryFolder {
public:
    TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "quorvane-XXXXXX") {
        if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

}  // namespace qv
