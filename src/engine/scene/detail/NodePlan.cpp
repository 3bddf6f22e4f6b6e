/*
 * Turns a template's description into a NodePlan, the tree of nodes, components and fields worked
 * out before anything is built. For each node, its overlays are first joined by the templates that
 * they extend, bases first; then parameters are filled in, and then every key is laid over the
 * plan, so that the later overlay wins. Children are only collected as overlays on the way, and
 * each is worked out by a fresh Planner: by recursion in NodePlan::Of, or from a stack, a few
 * nodes at a time, in PlanInSteps. At adds the place and file to a DataError on its way out.
 */
#include "engine/scene/detail/NodePlan.h"

#include <algorithm>
#include <map>

#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/detail/TemplateLibrary.h"

namespace qv {
namespace {

/// One description of a node; later ones are laid over earlier ones.
struct Overlay {
    Json json;
    Origin origin;
};

using Overlays = std::vector<Overlay>;
/// The templates being worked out, outermost first.
using Trail = std::vector<const TemplateEntry*>;

// A child as its parent's overlays describe it, in their order. Its own bases and parameters are
// not looked at until its turn comes.
struct ChildOverlays {
    std::string name;
    Overlays overlays;
};

/// Remembers which component classes derive from which, since asking is slow.
class Kinship {
public:
    // The order of the pair matters: Derives(a, b) and Derives(b, a) are two entries.
    bool Derives(const ComponentType* derived, const ComponentType* base) {
        const auto [known, isNew] = m_Known.try_emplace({derived, base});
        if (isNew) known->second = base->catchesPointer(derived->throwPointer);
        return known->second;
    }

private:
    std::map<std::pair<const ComponentType*, const ComponentType*>, bool> m_Known;
};

/// What each shorthand made of each phrase it was given ("rect": "top 984 480 0 96"). A shorthand writes only into
/// the fresh node that it is handed, so a phrase always means the same, and screens repeat a few phrases many times.
class Expansions {
public:
    // Answers a copy of what is remembered, because Apply moves children out of the Json it is
    // given. Values that are not strings are expanded afresh each time.
    Json Of(Shorthand::Expand expand, const Json& value) {
        Json expanded = Json::MakeObject();
        if (!value.IsString()) {
            expand(value, expanded);
            return expanded;
        }
        const auto known = m_Known.find({expand, value.AsString()});
        if (known != m_Known.end()) return known->second;
        expand(value, expanded);
        m_Known.emplace(std::pair{expand, value.AsString()}, expanded);
        return expanded;
    }

private:
    std::map<std::pair<Shorthand::Expand, std::string>, Json, std::less<>> m_Known;
};

template <class Work>
void At(const Origin& origin, std::string_view key, Work work) {
    // Only a DataError gets its place added; other exceptions pass through unchanged. An empty key
    // blames the origin itself.
    try {
        work();
    } catch (const DataError& error) {
        throw origin.Under(key).Blame(error);
    }
}

/// Puts the parameters' values in; false if `json` is a parameter that is null.
bool Substitute(Json& json, const Json& parameters) {
    if (json.IsObject()) {
        std::vector<Json::Member> kept;
        for (Json::Member& member : json.Members()) {
            // A member whose whole value is a null parameter is dropped, as if it had not been
            // written. A null written out in the content stays, since it removes a component or
            // child. In a list, the null parameter stays as a null item.
            if (Substitute(member.value, parameters)) kept.push_back(std::move(member));
        }
        json.Members() = std::move(kept);
    } else if (json.IsArray()) {
        for (Json& item : json.Items()) Substitute(item, parameters);
    } else if (json.IsString() && json.AsString().find('$') != std::string::npos) {
        std::string text = json.AsString();
        // "$size" alone takes the parameter's value with its type, while "${size}" is replaced
        // inside the text: with size = 12 the first becomes the number 12, and "${size}px" becomes
        // "12px".
        if (const Json* whole = text.front() == '$' ? parameters.Find(text.substr(1)) : nullptr) {
            json = *whole;
            return !json.IsNull();
        }
        for (const auto& [name, value] : parameters.Members()) {
            const std::string mark = "${" + name + "}";
            const std::string spelt = value.IsString() ? value.AsString() : value.Dump();
            // Moves on past the inserted text, so a value that contains its own mark cannot loop
            // forever. Marks that name no parameter stay as they are, which lets "${index}" last
            // until ApplyChildren fills it in.
            for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += spelt.size()) {
                text.replace(at, mark.size(), spelt);
            }
        }
        json = text;
    }
    return true;
}

void ApplyParameters(Overlays& overlays) {
    Json parameters = Json::MakeObject();
    for (auto& [json, origin] : overlays) {
        // An overlay sets a parameter by a plain key of that name, but only one declared by an
        // overlay before it: if a base has "params": {"size": 10}, "size": 12 in the extending
        // template gives 12. The key is erased because ApplyKey would not know it.
        for (auto& [name, value] : parameters.Members()) {
            if (const Json* given = json.Find(name)) value = *given;
            json.Erase(name);
        }
        At(origin, "params", [&] {
            if (!json.Find("params")) return;
            for (const auto& [name, value] : json["params"].Members()) parameters.Set(name, value);
        });
        json.Erase("params");
    }
    if (parameters.Size() == 0) return;

    // A template may hand its own parameters on to the one that it extends.
    for (Json::Member& member : parameters.Members()) {
        // Each pass follows one more link: "$b" becomes "$c", then the value of c. The limit on
        // passes ends parameters that name each other.
        for (size_t pass = 0; pass < overlays.size(); ++pass) {
            Json value = member.value;
            Substitute(value, parameters);
            if (value == member.value) break;
            member.value = std::move(value);
        }
    }
    // Only now, when all values are final, so that the texts of a base get what the extending
    // template gave.
    for (Overlay& overlay : overlays) Substitute(overlay.json, parameters);
}

/// Appends what `overlay` extends, then the overlay itself.
void AppendWithBases(Overlay overlay, Trail trail, Overlays& overlays) {
    // Throws here, with the overlay's own place, if the description is not an object.
    At(overlay.origin, "", [&] { overlay.json.Members(); });
    const Json extends = overlay.json["extends"];
    overlay.json.Erase("extends");
    At(overlay.origin, "extends", [&] {
        if (extends.IsNull()) return;
        // The trail is passed by value and so holds only the way down to this template. Two bases
        // may share a base of their own; only a template that comes back to itself is refused.
        trail.push_back(overlay.origin.entry);
        // Several bases are laid down in the order listed, so the later ones win over the earlier.
        for (const Json& name : extends.IsArray() ? extends.Items() : std::vector{extends}) {
            const TemplateEntry* base = Engine::Get<TemplateLibrary>().Find(name.AsString(), overlay.origin.entry);
            if (!base) throw DataError("no template " + name.Dump());
            if (std::ranges::count(trail, base) > 0) throw DataError(name.Dump() + " inherits from itself");
            AppendWithBases({base->description, {base, base->place}}, trail, overlays);
        }
    });
    overlays.push_back(std::move(overlay));
}

/// Works out one node from its overlays, then its children.
class Planner {
public:
    NodePlan Plan(std::string name, Overlays written, int depth) {
        std::vector<ChildOverlays> children;
        NodePlan plan = PlanAlone(std::move(name), std::move(written), depth, children);
        for (ChildOverlays& child : children) {
            // A planner serves one node only, as PlanAlone moves its results out of it.
            plan.children.push_back(Planner().Plan(child.name, std::move(child.overlays), depth + 1));
        }
        return plan;
    }

    /// The node without its children, whose overlays it hands back to be worked out in turn.
    NodePlan PlanAlone(std::string name, Overlays written, int depth, std::vector<ChildOverlays>& children) {
        constexpr int DEEPEST = 48;
        m_Plan.name = std::move(name);
        // There must be at least one overlay; the last one written stands as the node's origin.
        m_Plan.origin = written.back().origin;
        // Trails start empty at each node, so they miss a template whose child extends another
        // that has the first as a child again. The depth stops that.
        if (depth > DEEPEST) throw m_Plan.origin.Blame(DataError("the template contains itself"));
        Overlays overlays;
        for (Overlay& overlay : written) AppendWithBases(std::move(overlay), {}, overlays);
        // Must come before Apply, which would throw on the keys that give parameters.
        ApplyParameters(overlays);
        for (Overlay& overlay : overlays) Apply(overlay.json, overlay.origin);
        children = std::move(m_Children);
        return std::move(m_Plan);
    }

private:
    // The descriptions are the planner's own copies: each child's is moved out to it, not copied again per level.
    void Apply(Json& json, const Origin& origin) {
        // Each key gets its own At, so an error names the key that caused it.
        for (auto& [key, value] : json.Members()) At(origin, key, [&] { ApplyKey(key, value, origin); });
    }

    void ApplyKey(const std::string& key, Json& value, const Origin& origin) {
        if (key[0] >= 'A' && key[0] <= 'Z') return ApplyComponent(key, value, origin.Under(key));
        if (key == "tag") return FromJson(value, m_Plan.tag);
        if (key == "active") return FromJson(value, m_Plan.isActive);
        if (key == "position") return FromJson(value, m_Plan.position);
        if (key == "rotation") return FromJson(value, m_Plan.rotation);
        if (key == "scale") return FromJson(value, m_Plan.scale);
        if (key == "attach") return FromJson(value, m_Plan.attachTo);
        if (key == "layer") {
            m_Plan.layer = Layers::IndexOf(value.AsString());
        } else if (key == "children") {
            for (auto& [name, child] : value.Members()) ApplyChildren(name, child, origin.Under(name));
        } else if (const Shorthand::Expand expand = Shorthand::Find(key)) {
            // The expansion goes through Apply like written content, so it may set several
            // components, or use other shorthands.
            Json expanded = Engine::Get<Expansions>().Of(expand, value);
            Apply(expanded, origin);
        } else {
            throw DataError("unknown key");
        }
    }

    void ApplyComponent(const std::string& key, const Json& value, const Origin& origin) {
        // "Sprite#2" is split into the type "Sprite" and the instance "#2"; without a mark the
        // instance is empty.
        const size_t mark = std::min(key.find('#'), key.size());
        const ComponentType* type = ComponentType::Find(key.substr(0, mark));
        if (!type) throw DataError("unknown component");
        const std::string instance = key.substr(mark);

        Kinship& kinship = Engine::Get<Kinship>();
        std::vector<ComponentPlan>& components = m_Plan.components;
        // Related classes with the same instance count as one component, so an overlay may name
        // either the base or the derived class. Unrelated ones stand side by side.
        auto same = std::ranges::find_if(components, [&](const ComponentPlan& other) {
            return other.instance == instance &&
                   (other.type == type || kinship.Derives(type, other.type) || kinship.Derives(other.type, type));
        });
        // Null takes away what earlier overlays gave; an overlay after this one can add the
        // component again, starting from no fields.
        if (value.IsNull()) {
            if (same != components.end()) components.erase(same);
            return;
        }
        ComponentPlan& component = same != components.end() ? *same : components.emplace_back(type, instance);
        // The type only ever gets more derived: a derived class written over its base replaces it,
        // while the base written over the derived class just adds fields.
        if (component.type != type && kinship.Derives(type, component.type)) component.type = type;
        // Members() throws unless the value is an object, which Merge alone would take as a replacement.
        const std::vector<Json::Member>& members = value.Members();
        component.fields.Merge(value);
        if (const Json* enabled = value.Find("enabled")) component.isEnabled = enabled->AsBool();
        // It belongs to the plan, not to the component's own fields.
        component.fields.Erase("enabled");
        // Notes which fields this overlay wrote, for OriginOf to search.
        std::vector<std::string>& written = component.sources.emplace_back(origin, std::vector<std::string>()).second;
        written.reserve(members.size());
        for (const Json::Member& member : members) written.push_back(member.key);
    }

    void ApplyChildren(const std::string& name, Json& json, const Origin& origin) {
        if (!json.Find("count")) return ApplyChild(name, json, origin);
        // "Lamp" with a count of 3 becomes Lamp1, Lamp2 and Lamp3, so a later overlay can change
        // just "Lamp2". A count of 0 makes none. Each gets its own copy, since ApplyChild moves it
        // away.
        for (int index = 1; index <= json["count"].AsInt(); ++index) {
            Json copy = json;
            copy.Erase("count");
            Substitute(copy, Json::MakeObject({{"index", index}}));
            ApplyChild(name + std::to_string(index), copy, origin);
        }
    }

    void ApplyChild(const std::string& name, Json& json, const Origin& origin) {
        const auto same = std::ranges::find(m_Children, name, &ChildOverlays::name);
        if (json.IsNull()) {
            // Removes the child that earlier overlays described; without one, nothing happens.
            if (same != m_Children.end()) m_Children.erase(same);
            return;
        }
        ChildOverlays& child = same != m_Children.end() ? *same : m_Children.emplace_back(name);
        // A child that names a template starts afresh: what was written of it before is dropped,
        // but it keeps its place among its siblings.
        if (json.Find("extends")) child.overlays.clear();
        child.overlays.push_back({std::move(json), origin});
    }

    NodePlan m_Plan;
    std::vector<ChildOverlays> m_Children;
};

}  // namespace

// "b" under "a" is "a.b"; an empty place or step adds no dot.
Origin Origin::Under(std::string_view step) const {
    return {entry, place + (place.empty() || step.empty() ? "" : ".") + std::string(step)};
}

DataError Origin::Blame(const DataError& error) const {
    return error.Under(place).InFile(entry->file);
}

const Origin& ComponentPlan::OriginOf(std::string_view place) const {
    // Only the field's name counts: "m_Items[2].x" is looked up as "m_Items".
    const std::string_view field = place.substr(0, place.find_first_of(".[:"));
    // Searched from the last source back, because the last to write a field decided its value. A
    // field that none wrote is put down to the last source; there is at least one, as
    // ApplyComponent adds one each time.
    for (size_t i = sources.size(); i-- > 0;) {
        if (std::ranges::find(sources[i].second, field) != sources[i].second.end()) return sources[i].first;
    }
    return sources.back().first;
}

NodePlan NodePlan::Of(const TemplateEntry& entry) {
    return Planner().Plan(entry.name, {{entry.description, {&entry, entry.place}}}, 0);
}

// A node waiting for its turn. `plan` points at its slot in the finished tree, so that slot must
// not move while it waits.
struct PlanInSteps::Pending {
    NodePlan* plan;
    std::string name;
    Overlays overlays;
    int depth;
};

PlanInSteps::PlanInSteps(const TemplateEntry& entry) {
    m_Pending.push_back({m_Root.get(), entry.name, {{entry.description, {&entry, entry.place}}}, 0});
}

PlanInSteps::~PlanInSteps() = default;
PlanInSteps::PlanInSteps(PlanInSteps&&) noexcept = default;
PlanInSteps& PlanInSteps::operator=(PlanInSteps&&) noexcept = default;

// Takes nodes off the back of the stack, and plans each without its children, which are pushed in
// its place. True once the whole tree is done.
bool PlanInSteps::Advance(int nodes) {
    for (; nodes > 0 && !m_Pending.empty(); --nodes) {
        // Moved out before the pop, as the pushes below may reallocate the stack.
        Pending next = std::move(m_Pending.back());
        m_Pending.pop_back();
        std::vector<ChildOverlays> children;
        *next.plan = Planner().PlanAlone(std::move(next.name), std::move(next.overlays), next.depth, children);
        // Made at their full number at once, so that the children waiting keep their places; the first is taken next.
        next.plan->children.resize(children.size());
        for (size_t i = children.size(); i-- > 0;) {
            m_Pending.push_back({&next.plan->children[i], std::move(children[i].name), std::move(children[i].overlays),
                                 next.depth + 1});
        }
    }
    return m_Pending.empty();
}

const NodePlan& NodePlan::CachedOf(TemplateEntry& entry) {
    // Stored only once it is complete: if Of throws, the entry stays without a plan and the next
    // call tries again.
    if (!entry.plan) entry.plan = std::make_shared<NodePlan>(Of(entry));
    return *entry.plan;
}

}  // namespace qv
