#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Json.h"

namespace qv {

struct TemplateEntry;

/// Where something was written.
struct Origin {
    const TemplateEntry* entry = nullptr;
    std::string place;

    Origin Under(std::string_view step) const;
    DataError Blame(const DataError& error) const;
};

struct ComponentPlan {
    const ComponentType* type;
    /// What follows "#" in its key.
    std::string instance;
    Json fields = Json::MakeObject();
    bool isEnabled = true;
    /// Each layer that wrote to it, with the names of the fields it wrote.
    std::vector<std::pair<Origin, std::vector<std::string>>> sources;

    /// The last layer that wrote the field with which `place` begins.
    const Origin& OriginOf(std::string_view place) const;
};

/// A node with its inheritance, parameters and shorthands worked out: all that is needed to build it.
struct NodePlan {
    // glm's vectors do not promise a move without throwing, and without that promise every vector of plans would copy
    // whole subtrees each time it grows.
    NodePlan() = default;
    NodePlan(const NodePlan&) = default;
    NodePlan(NodePlan&&) noexcept = default;
    NodePlan& operator=(const NodePlan&) = default;
    NodePlan& operator=(NodePlan&&) noexcept = default;
    ~NodePlan() = default;

    std::string name, tag, attachTo;
    std::optional<int> layer;
    bool isActive = true;
    Vec3 position, rotation, scale{1};
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
    Origin origin;

    static NodePlan Of(const TemplateEntry& entry);
    /// The entry's plan, worked out on first use and kept: a template never changes, so neither does its plan.
    static const NodePlan& CachedOf(TemplateEntry& entry);
};

/// Works out a template's plan a few nodes at a time, so that a big one costs no long frame. The plan comes out as
/// NodePlan::Of makes it, and bad content throws as it does there.
class PlanInSteps {
public:
    explicit PlanInSteps(const TemplateEntry& entry);
    ~PlanInSteps();
    PlanInSteps(PlanInSteps&&) noexcept;
    PlanInSteps& operator=(PlanInSteps&&) noexcept;

    /// Works out up to `nodes` more nodes, in the order that NodePlan::Of takes them; true once the plan is whole.
    bool Advance(int nodes);
    /// Once it is whole.
    NodePlan Take() { return std::move(*m_Root); }

private:
    struct Pending;

    /// The nodes waiting point into it, so it stays in one place.
    std::unique_ptr<NodePlan> m_Root = std::make_unique<NodePlan>();
    std::vector<Pending> m_Pending;
};

}  // namespace qv
