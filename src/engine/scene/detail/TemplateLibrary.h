#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace qv {

struct NodePlan;

/// One template as it was written, with what has been derived from it so far.
struct TemplateEntry {
    std::string name;
    /// In lower case.
    std::vector<std::string> folders;
    /// For errors: the file, and the place in it.
    std::string file, place;
    Json description;
    std::shared_ptr<const NodePlan> plan;
    Ref<Node> prototype;

    bool IsBase() const;
};

/// Finds templates by name among the files under assets/.
class TemplateLibrary {
public:
    TemplateLibrary();

    /// `asking` is left out, so that a template may extend a namesake in another folder.
    TemplateEntry* Find(std::string_view name, const TemplateEntry* asking = nullptr);
    std::vector<Template> InFolder(std::string_view folder);
    TemplateEntry& Add(TemplateEntry entry);

private:
    void AddFile(const std::string& path);

    std::deque<TemplateEntry> m_Entries;
    std::multimap<std::string, TemplateEntry*, std::less<>> m_ByName;
};

/// "A/B" as {"A", "B"}.
std::vector<std::string> SplitPath(std::string_view path);

}  // namespace qv
