/*
 * Finds templates by name and makes nodes or single components from them. A Template is a handle
 * to a library entry, and using an empty one throws in Entry(). The Instantiate functions first
 * build the whole tree, then adjust its root, and only then wake it under the parent. Prototype
 * and ReadRootFields give access to the content without waking anything. Shorthands are kept in a
 * separate table, filled by Shorthand's constructor.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/detail/NodePlan.h"
#include "engine/scene/detail/SceneGraph.h"
#include "engine/scene/detail/TemplateBuilder.h"
#include "engine/scene/detail/TemplateLibrary.h"

namespace qv {
namespace {

TemplateLibrary& Library() {
    return Engine::Get<TemplateLibrary>();
}

// Filled before main, and constant after.
std::map<std::string_view, Shorthand::Expand>& Shorthands() {
    // Created on first use, so shorthands can register from any source file whatever the order of
    // static initialization. The map stores views, so the key text must outlive it.
    static std::map<std::string_view, Shorthand::Expand> shorthands;
    return shorthands;
}

/// Passes over references: a component read on its own has no nodes to link them to.
class NoLinks final : public ReferenceLinker {
public:
    void LinkOne(const std::string&, void*, Binder) override {}
    void LinkAll(const std::string&, void*, Binder) override {}
};

Ref<Node> Wake(Node& root, Ref<Node> parent) {
    // Taken before waking, so that it reads as empty if the node is destroyed meanwhile.
    const Ref<Node> instance = &root;
    Engine::Get<SceneGraph>().Wake({&root}, parent.Get());
    return instance;
}

}  // namespace

Template Template::Find(std::string_view name) {
    return Template(Library().Find(name));
}

Template Template::Require(std::string_view name) {
    if (const Template found = Find(name)) return found;
    throw DataError("no template " + Json(name).Dump());
}

std::vector<Template> Template::InFolder(std::string_view folder) {
    return Library().InFolder(folder);
}

Template Template::FromJson(const std::string& name, Json description) {
    return Template(&Library().Add({name, {}, name, "", std::move(description)}));
}

TemplateEntry& Template::Entry() const {
    if (!m_Entry) throw std::logic_error("used an empty Template");
    return *m_Entry;
}

const std::string& Template::Name() const {
    return Entry().name;
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    return Wake(TemplateBuilder::Build(Entry()), parent);
}

Ref<Node> Template::Instantiate(Vec3 position, Quat rotation, Ref<Node> parent) const {
    Node& root = TemplateBuilder::Build(Entry());
    // The given position and rotation are in world space and replace the root's own; its scale
    // stays as built.
    root.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    root.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Wake(root, parent);
}

Ref<Node> Template::InstantiateInactive(Ref<Node> parent) const {
    Node& root = TemplateBuilder::Build(Entry());
    // Must come before Wake, so that the root is already inactive when it joins the scene.
    root.SetActive(false);
    return Wake(root, parent);
}

const Node& Template::Prototype() const {
    TemplateEntry& entry = Entry();
    // Built once and kept on the entry, so later calls return the same node.
    if (!entry.prototype) entry.prototype = &TemplateBuilder::Build(entry);
    return *entry.prototype;
}

std::unique_ptr<Component> Template::ReadRootFields(bool (*isWanted)(const Component&)) const {
    // The same plan and the same reading of fields as building the root, in the order of its components.
    for (const ComponentPlan& plan : NodePlan::CachedOf(Entry()).components) {
        if (!plan.type->make) continue;
        std::unique_ptr<Component> component = plan.type->make();
        // Asked before the fields are read, so the choice can rest on the component's class but
        // not on its content.
        if (!isWanted(*component)) continue;
        try {
            NoLinks links;
            Fields fields(plan.fields, {DataForm::CONTENT, &links});
            component->Describe(fields);
            // Comes after Describe, which has to name the fields before the unknown ones can be
            // told apart.
            fields.RejectUnknown();
        } catch (const DataError& error) {
            // Rethrown with the place in the content that the failing field came from.
            throw plan.OriginOf(error.what()).Blame(error);
        }
        return component;
    }
    // Null when the root has no component that is wanted.
    return nullptr;
}

void Codec<Template>::Read(const Json& json, Template& value, const DataContext&) {
    // Null in the data means an empty Template, while a name that is not found throws.
    value = json.IsNull() ? Template() : Template::Require(json.AsString());
}

void Codec<Template>::ReadPattern(const Json& json, std::vector<Template>& list, const DataContext&) {
    list = Template::InFolder(json.AsString());
}

Shorthand::Shorthand(const char* key, Expand expand) {
    // An existing key is not replaced by emplace, so a second shorthand of the same name throws
    // instead of being lost.
    if (!Shorthands().emplace(key, expand).second)
        throw std::logic_error(std::string("two shorthands are named ") + key);
}

Shorthand::Expand Shorthand::Find(std::string_view key) {
    const auto found = Shorthands().find(key);
    return found == Shorthands().end() ? nullptr : found->second;
}

}  // namespace qv
