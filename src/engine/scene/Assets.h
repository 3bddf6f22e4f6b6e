#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Json.h"

namespace qv {

/// The content folders. A path such as "tables/Enemy.json" is looked for in each root, the last root first.
namespace Assets {

/// share/quorvane beside the program's folder; it holds assets/ and derived/.
std::filesystem::path ShareFolder();
/// What the build made: rasterised icons and fonts.
const std::filesystem::path& DerivedFolder();

bool Exists(const std::string& path);
/// These throw a DataError that names the file.
std::filesystem::path Locate(const std::string& path);
std::string ReadText(const std::string& path);
Json ReadJson(const std::string& path);

/// Every file with the extension under a folder and its subfolders, sorted, as paths for the calls above.
std::vector<std::string> List(const std::string& folder, const std::string& extension = ".json");
/// The name to give in an error: "assets/tables/Enemy.json".
std::string Describe(const std::string& path);

}  // namespace Assets

}  // namespace qv
