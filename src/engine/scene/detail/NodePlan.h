#pragma once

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

}  // namespace qv
