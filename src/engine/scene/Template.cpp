#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/Engine.h"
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
    static std::map<std::string_view, Shorthand::Expand> shorthands;
    return shorthands;
}

Ref<Node> Wake(Node& root, Ref<Node> parent) {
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
    root.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    root.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Wake(root, parent);
}

Ref<Node> Template::InstantiateInactive(Ref<Node> parent) const {
    Node& root = TemplateBuilder::Build(Entry());
    root.SetActive(false);
    return Wake(root, parent);
}

const Node& Template::Prototype() const {
    TemplateEntry& entry = Entry();
    if (!entry.prototype) entry.prototype = &TemplateBuilder::Build(entry);
    return *entry.prototype;
}

void Codec<Template>::Read(const Json& json, Template& value, const DataContext&) {
    value = json.IsNull() ? Template() : Template::Require(json.AsString());
}

void Codec<Template>::ReadPattern(const Json& json, std::vector<Template>& list, const DataContext&) {
    list = Template::InFolder(json.AsString());
}

Shorthand::Shorthand(const char* key, Expand expand) {
    if (!Shorthands().emplace(key, expand).second)
        throw std::logic_error(std::string("two shorthands are named ") + key);
}

Shorthand::Expand Shorthand::Find(std::string_view key) {
    const auto found = Shorthands().find(key);
    return found == Shorthands().end() ? nullptr : found->second;
}

}  // namespace qv
