#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/detail/NodePlan.h"

namespace qv {

struct TemplateEntry;

/// Works out, a few nodes a frame, the plans that a scene on its way in will want: its own, and those of the
/// templates that its fields name, and of those that theirs name in turn. It only fills the plans' cache, so what is
/// built later, and in what order, is the same whether it ran or not.
class PlanAhead {
public:
    /// How many nodes are planned in a frame: a template of a few hundred, such as a menu page, takes a few frames.
    static constexpr int NODES_PER_STEP = 120;

    explicit PlanAhead(TemplateEntry* scene);
    /// Those templates in turn, `nodesPerStep` nodes a step.
    PlanAhead(const std::vector<TemplateEntry*>& entries, int nodesPerStep);

    /// Plans some more; false once none is left. A template with bad content is passed over here: the error is for
    /// whoever really uses it.
    bool PlanNext();

private:
    void QueueNamedIn(const NodePlan& plan);

    int m_NodesPerStep = NODES_PER_STEP;
    TemplateEntry* m_Entry = nullptr;
    /// The plan of m_Entry, while it is worked out.
    std::optional<PlanInSteps> m_Steps;
    std::deque<TemplateEntry*> m_Waiting;
    std::set<const TemplateEntry*> m_Seen;
};

}  // namespace qv
