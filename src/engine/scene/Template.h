#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

struct TemplateEntry;

/// A tree of nodes described under assets/; in content, its name. See docs/content.md.
/// It is valid for as long as the engine lives.
class Template {
public:
    Template() = default;

    /// By its name, after as many of its folders as are needed: "Beetle", "UI/PopupFuse". Empty if there is none.
    static Template Find(std::string_view name);
    /// Throws a DataError if there is none.
    static Template Require(std::string_view name);
    /// All under a folder ("bullets", "BossMode/Data"; "" for every one), in order of file and place in the file.
    /// Those under a folder named "base" are left out: they are incomplete by design.
    static std::vector<Template> InFolder(std::string_view folder);
    /// From a description in code, for tests and tools.
    static Template FromJson(const std::string& name, Json description);

    explicit operator bool() const { return m_Entry != nullptr; }
    bool operator==(const Template&) const = default;
    /// Without its folders. An instance is named the same.
    const std::string& Name() const;

    /// The template's transform becomes the local one. Bad content throws a DataError.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
    /// Placed in the world before any hook runs.
    Ref<Node> Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = nullptr) const;
    /// Switched off, so that no hook has run yet.
    Ref<Node> InstantiateInactive(Ref<Node> parent = nullptr) const;

    /// Instantiates it and answers the root's T.
    template <class T>
    Ref<T> Make(Ref<Node> parent = nullptr) const {
        return Instantiate(parent)->template GetComponent<T>();
    }

    /// A copy that is never active, from which fields can be read. Instances do not come from it.
    const Node& Prototype() const;
    template <class T>
    Ref<T> Read() const {
        return Prototype().template GetComponent<T>();
    }

    /// The root's first T, as Read finds it, but with only its own fields read: no node is built, its references stay
    /// empty and OnBuild does not run. Null if the root has none. For plain values, such as an id, of many templates.
    template <class T>
    std::unique_ptr<T> ReadFields() const {
        std::unique_ptr<Component> found =
            ReadRootFields([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
        return std::unique_ptr<T>(static_cast<T*>(found.release()));
    }

private:
    friend class Scenes;
    friend class TemplateLibrary;
    friend class TemplatePlanner;
    explicit Template(TemplateEntry* entry) : m_Entry(entry) {}
    TemplateEntry& Entry() const;
    std::unique_ptr<Component> ReadRootFields(bool (*isWanted)(const Component&)) const;

    TemplateEntry* m_Entry = nullptr;
};

template <>
struct Codec<Template> {
    static void Read(const Json& json, Template& value, const DataContext&);
    /// A list of templates may be given as the name of their folder.
    static void ReadPattern(const Json& json, std::vector<Template>& list, const DataContext&);
    static bool IsFilled(const Template& value) { return static_cast<bool>(value); }
};

/// A lower-case key of a node that stands for component fields. `expand` is given the key's value and
/// writes what it means into `node`: `node.Slot("Model").Set("m_Model", value)`.
struct Shorthand {
    using Expand = void (*)(const Json& value, Json& node);

    /// At namespace scope: `const Shorthand MODEL_SHORTHAND("model", ...);`
    Shorthand(const char* key, Expand expand);
    static Expand Find(std::string_view key);
};

}  // namespace qv
