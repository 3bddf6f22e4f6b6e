/*
 * Turns a template's cached plan into a dormant tree of nodes with components. One pass down the
 * plan makes the nodes and reads the fields, noting attachments and references on the way. These
 * are settled in a second pass, once the whole tree exists, since a path may name a node made
 * later. Paths are looked up from the asking node outwards, and an error is blamed on the layer
 * that wrote the field.
 */
#include "engine/scene/detail/TemplateBuilder.h"

#include <fnmatch.h>

#include <span>

#include "engine/scene/Engine.h"
#include "engine/scene/detail/NodePlan.h"
#include "engine/scene/detail/SceneGraph.h"
#include "engine/scene/detail/TemplateLibrary.h"

namespace qv {
namespace {

using Steps = std::span<const std::string>;
using Offer = std::function<bool(Node&)>;

/// Offers the nodes that the path names at or below `scope`, nearest first, until one is taken.
bool OfferNearest(Node& scope, Steps path, bool withScope, const Offer& offer) {
    std::vector<Node*> queue = withScope ? std::vector{&scope} : scope.ChildList();
    // Walked by index because the queue grows as it goes, level by level. A further step is sought
    // at any depth: with steps Panel, Icon, an Icon two levels below Panel still fits.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node& node = *queue[i];
        if (path.empty() || node.Name() == path.front()) {
            if (path.size() > 1 ? OfferNearest(node, path.subspan(1), false, offer) : offer(node)) return true;
        }
        queue.insert(queue.end(), node.ChildList().begin(), node.ChildList().end());
    }
    return false;
}

/// Offers every match in tree order. Only a pattern's first step may lie at any depth.
bool OfferAll(Node& scope, Steps pattern, bool atAnyDepth, const Offer& offer) {
    bool isTaken = false;
    for (Node* child : scope.ChildList()) {
        const bool matches = fnmatch(pattern.front().c_str(), child->Name().c_str(), 0) == 0;
        // A taken match closes its branch but not the walk. For Slot*, a Slot2 inside a taken
        // Slot1 is not offered; had Slot1 been refused, it would be.
        if (matches && (pattern.size() > 1 ? OfferAll(*child, pattern.subspan(1), false, offer) : offer(*child))) {
            isTaken = true;
        } else if (atAnyDepth) {
            isTaken |= OfferAll(*child, pattern, true, offer);
        }
    }
    return isTaken;
}

bool Resolve(Node& from, const std::string& path, bool isPattern, const Offer& offer) {
    if (path == ".") return offer(from);
    if (path == "..") return from.Parent() && offer(*from.Parent());
    const std::vector<std::string> steps = SplitPath(path);
    // Widens the search one ancestor at a time and stops at the first scope where something is
    // taken, so a pattern does not gather matches from farther out.
    for (Node* scope = &from; scope; scope = scope->ParentPointer()) {
        if (isPattern ? !steps.empty() && OfferAll(*scope, steps, true, offer)
                      : OfferNearest(*scope, steps, true, offer)) {
            return true;
        }
    }
    return false;
}

bool Mentions(const Json& json, const std::string& text) {
    if (json.IsString()) return json.AsString() == text;
    if (json.IsArray())
        return std::ranges::any_of(json.Items(), [&](const Json& item) { return Mentions(item, text); });
    return json.IsObject() && std::ranges::any_of(json.Members(), [&](const Json::Member& member) {
               return Mentions(member.value, text);
           });
}

// A link does not record its field's name, so the field is found by its text; if two fields hold
// the same path, the first is named.
DataError BrokenLink(const ComponentPlan& plan, const std::string& path) {
    const DataError error("no node " + Json(path).Dump() + " of the kind wanted");
    for (const auto& [field, value] : plan.fields.Members()) {
        if (Mentions(value, path)) return plan.OriginOf(field).Blame(error.Under(field));
    }
    return plan.OriginOf("").Blame(error);
}

}  // namespace

Node& TemplateBuilder::Build(TemplateEntry& entry) {
    const NodePlan& plan = NodePlan::CachedOf(entry);
    Node& root = Engine::Get<SceneGraph>().MakeDormant(entry.name, nullptr);
    try {
        TemplateBuilder builder;
        builder.Fill(root, plan);
        builder.Finish(root);
    } catch (...) {
        // The half-built tree is already in the scene graph, so it must go before the error
        // travels on.
        root.DestroyNow();
        throw;
    }
    return root;
}

void TemplateBuilder::Fill(Node& node, const NodePlan& plan) {
    node.m_Tag = plan.tag;
    // The parent is filled before its children, so an unset layer takes the parent's final one:
    // under layer 3 it becomes 3, while an explicit 0 stays 0.
    node.m_Layer = plan.layer.value_or(node.m_Parent ? node.m_Parent->m_Layer : 0);
    node.m_IsActiveSelf = plan.isActive;
    Node::Transform& transform = *node.m_Transform;
    transform.localPosition = plan.position;
    transform.localRotation = Euler(plan.rotation);
    transform.localScale = plan.scale;
    if (!plan.attachTo.empty()) m_Attached.emplace_back(&node, &plan);
    for (const ComponentPlan& component : plan.components) AddComponent(node, component);
    for (const NodePlan& child : plan.children) Fill(Engine::Get<SceneGraph>().MakeDormant(child.name, &node), child);
}

void TemplateBuilder::AddComponent(Node& node, const ComponentPlan& plan) {
    try {
        if (!plan.type->make) throw DataError("only a class derived from this one can stand on a node");
        node.Attach(plan.type->make(), plan.type->hooks);
        Component& component = *node.m_Components.back();
        component.m_IsEnabled = plan.isEnabled;
        // Must come before Describe: LinkOne and LinkAll take the last entry as the component that
        // asks.
        m_Built.push_back({&component, &plan});
        if (plan.fields.Size() == 0) return;
        Fields fields(plan.fields, {DataForm::CONTENT, this});
        component.Describe(fields);
        fields.RejectUnknown();
    } catch (const DataError& error) {
        throw plan.OriginOf(error.what()).Blame(error);
    }
}

void TemplateBuilder::Finish(Node& root) {
    for (const auto& [component, plan] : m_Built) {
        try {
            component->OnBuild();
        } catch (const DataError& error) {
            throw plan->OriginOf(error.what()).Blame(error);
        }
    }
    for (const auto& [node, plan] : m_Attached) {
        const auto moveUnder = [node](Node& target) {
            // A target inside the node's own subtree would close a loop; refusing it lets the
            // search go on to the next match.
            if (target.IsWithin(*node)) return false;
            node->SetParent(&target, false);
            return true;
        };
        // The root has no parent to search from, so this test must come first.
        if (node == &root || !Resolve(*node->m_Parent, plan->attachTo, false, moveUnder)) {
            throw plan->origin.Under("attach").Blame(DataError("no node " + Json(plan->attachTo).Dump()));
        }
    }
    // Links come after the moves, so their paths are resolved in the final tree, and OnBuild has
    // run before they are bound.
    for (const Link& link : m_Links) {
        const auto bind = [&link](Node& node) { return link.bind(link.field, node); };
        if (!Resolve(link.from.component->Self(), link.path, link.isPattern, bind)) {
            throw BrokenLink(*link.from.plan, link.path);
        }
    }
}

// The field's address is kept until Finish binds it, so its storage must not move before then.
void TemplateBuilder::LinkOne(const std::string& path, void* field, Binder bind) {
    m_Links.push_back({m_Built.back(), path, field, bind, false});
}

void TemplateBuilder::LinkAll(const std::string& pattern, void* field, Binder bind) {
    m_Links.push_back({m_Built.back(), pattern, field, bind, true});
}

}  // namespace qv
