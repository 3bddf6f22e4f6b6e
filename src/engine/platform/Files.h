#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small files of the player's folder, read and written whole. A failure throws an error that names the file.
namespace qv::Files {

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// A reader finds either the old contents or the new. Only the file's owner may read it.
void Replace(const std::string& path, std::string_view contents);

}  // namespace qv::Files
