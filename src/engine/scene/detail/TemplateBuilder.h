#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace qv {

struct ComponentPlan;
struct NodePlan;
struct TemplateEntry;

/// Makes a template's nodes and components, reads their fields and links their references.
class TemplateBuilder final : private ReferenceLinker {
public:
    /// The tree is dormant: no hook but OnBuild has run.
    static Node& Build(TemplateEntry& entry);

private:
    struct Built {
        Component* component;
        const ComponentPlan* plan;
    };

    struct Link {
        Built from;
        std::string path;
        void* field;
        Binder bind;
        bool isPattern;
    };

    void Fill(Node& node, const NodePlan& plan);
    void AddComponent(Node& node, const ComponentPlan& plan);
    void Finish(Node& root);
    void LinkOne(const std::string& path, void* field, Binder bind) override;
    void LinkAll(const std::string& pattern, void* field, Binder bind) override;

    std::vector<Built> m_Built;
    std::vector<std::pair<Node*, const NodePlan*>> m_Attached;
    std::vector<Link> m_Links;
};

}  // namespace qv
