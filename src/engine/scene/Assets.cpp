/*
 * Asset paths are resolved against the engine's list of roots, where a later root overrides an
 * earlier one file by file. Exists, Locate and the readers all go through Search, so they agree on
 * which copy counts, and List gives paths that fit them.
 */
#include "engine/scene/Assets.h"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/scene/Engine.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

const std::vector<fs::path>& Roots() {
    return Engine::Current().Options().assetRoots;
}

std::optional<fs::path> Search(const std::string& path) {
    for (size_t i = Roots().size(); i-- > 0;) {
        // With an error code, a root that lacks the file or cannot be read counts as a miss
        // instead of throwing.
        std::error_code ignored;
        if (fs::is_regular_file(Roots()[i] / path, ignored)) return Roots()[i] / path;
    }
    return std::nullopt;
}

}  // namespace

fs::path Assets::ShareFolder() {
    // The link leads to the running program, so the working directory does not matter:
    // /opt/game/bin/play gives /opt/game/share/quorvane.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quorvane";
}

const fs::path& Assets::DerivedFolder() {
    static const fs::path folder = ShareFolder() / "derived";
    return folder;
}

bool Assets::Exists(const std::string& path) {
    return Search(path).has_value();
}

fs::path Assets::Locate(const std::string& path) {
    if (const std::optional<fs::path> found = Search(path)) return *found;
    throw DataError("no such file").InFile(Describe(path));
}

std::string Assets::ReadText(const std::string& path) {
    const std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw DataError("cannot be read").InFile(Describe(path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json Assets::ReadJson(const std::string& path) {
    try {
        return Json::Parse(ReadText(path));
    } catch (const DataError& error) {
        throw error.InFile(Describe(path));
    }
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
    // The set sorts the paths and keeps one entry for a file that several roots hold.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missingFolder;
        // A root without this folder gives an iterator already at its end, so it adds nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (entry.path().extension() == extension) paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Assets::Describe(const std::string& path) {
    return "assets/" + path;
}

}  // namespace qv
