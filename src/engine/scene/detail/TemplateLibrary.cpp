/*
 * Loads the templates under a fixed set of asset folders when the library is built, and answers
 * lookups by name and folder from then on. AddFile turns a file into one or several entries, which
 * Add stores and indexes by name. Find narrows namesakes down to one, while InFolder goes through
 * the entries in the order they were added. Folders are compared in lower case, template names as
 * they are written.
 */
#include "engine/scene/detail/TemplateLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Assets.h"

namespace qv {
namespace {

constexpr const char* TEMPLATE_FOLDERS[] = {"templates", "rooms", "ui", "scenes"};

std::vector<std::string> FoldersOf(std::string_view path) {
    std::string lower(path);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return SplitPath(lower);
}

// Folders must appear in the wanted order, but others may lie between them: {"rooms", "cave"} fits
// rooms/north/cave and not cave/rooms. An empty `wanted` fits every entry.
bool LiesUnder(const TemplateEntry& entry, const std::vector<std::string>& wanted) {
    auto next = entry.folders.begin();
    for (const std::string& folder : wanted) {
        next = std::find(next, entry.folders.end(), folder);
        if (next == entry.folders.end()) return false;
        ++next;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> steps;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        if (!step.empty()) steps.emplace_back(step);
        // The last step has no slash behind it, so the count is capped at what is left.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return steps;
}

bool TemplateEntry::IsBase() const {
    return std::ranges::find(folders, "base") != folders.end();
}

TemplateLibrary::TemplateLibrary() {
    for (const char* folder : TEMPLATE_FOLDERS) {
        for (const std::string& path : Assets::List(folder)) AddFile(path);
    }
}

void TemplateLibrary::AddFile(const std::string& path) {
    const std::filesystem::path file(path);
    Json json = Assets::ReadJson(path);
    Json* several = json.Find("templates");
    if (!several) {
        Add({file.stem(), FoldersOf(file.parent_path().string()), Assets::Describe(path), "", std::move(json)});
        return;
    }
    if (json.Size() != 1 || !several->IsObject()) {
        throw DataError("\"templates\" must be an object, and stand alone").InFile(Assets::Describe(path));
    }
    // The file's own name counts as a folder here: "Row" in ui/Shop.json answers to "Row",
    // "shop/Row" and "ui/shop/Row".
    const std::vector<std::string> folders = FoldersOf((file.parent_path() / file.stem()).string());
    for (auto& [name, description] : several->Members()) {
        Add({name, folders, Assets::Describe(path), name, std::move(description)});
    }
}

TemplateEntry& TemplateLibrary::Add(TemplateEntry entry) {
    // A deque leaves its elements in place when it grows at the end, so the pointers in the index
    // stay good.
    TemplateEntry& added = m_Entries.emplace_back(std::move(entry));
    m_ByName.emplace(added.name, &added);
    return added;
}

TemplateEntry* TemplateLibrary::Find(std::string_view name, const TemplateEntry* asking) {
    const size_t nameStart = name.rfind('/') + 1;
    // Most names asked about bear no template at all; those cost no splitting of folders.
    const auto [first, end] = m_ByName.equal_range(name.substr(nameStart));
    if (first == end) return nullptr;
    const std::vector<std::string> folders = FoldersOf(name.substr(0, nameStart));
    std::vector<TemplateEntry*> found;
    for (auto each = first; each != end; ++each) {
        if (LiesUnder(*each->second, folders)) found.push_back(each->second);
    }
    // A preference never empties the choice: if it would pass over everything that is left,
    // everything stays. The earlier ones weigh more, so a base template in the asking entry's file
    // wins over an ordinary one in another file.
    const auto preferOthers = [&found](const auto& isPassedOver) {
        if (!std::ranges::all_of(found, isPassedOver)) std::erase_if(found, isPassedOver);
    };
    preferOthers([asking](const TemplateEntry* entry) { return entry == asking; });
    preferOthers([asking](const TemplateEntry* entry) { return asking && entry->file != asking->file; });
    preferOthers([](const TemplateEntry* entry) { return entry->IsBase(); });
    if (found.size() > 1) {
        throw DataError(fmt::format("\"{}\" names a template in both {} and {}", name, found[0]->file, found[1]->file));
    }
    return found.empty() ? nullptr : found.front();
}

std::vector<Template> TemplateLibrary::InFolder(std::string_view folder) {
    const std::vector<std::string> folders = FoldersOf(folder);
    std::vector<Template> found;
    for (TemplateEntry& entry : m_Entries) {
        if (!entry.IsBase() && LiesUnder(entry, folders)) found.push_back(Template(&entry));
    }
    return found;
}

}  // namespace qv
