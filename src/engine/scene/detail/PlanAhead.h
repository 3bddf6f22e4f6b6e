#pragma once

#include <deque>
#include <set>

namespace qv {

struct NodePlan;
struct TemplateEntry;

/// Works out, one template at a time, the plans that a scene on its way in will want: its own, and those of the
/// templates that its fields name, and of those that theirs name in turn. It only fills the plans' cache, so what is
/// built later, and in what order, is the same whether it ran or not.
class PlanAhead {
public:
    explicit PlanAhead(TemplateEntry* scene);

    /// Plans the next template; false once none is left. A template with bad content is passed over here: the error
    /// is for whoever really uses it.
    bool PlanNext();

private:
    void QueueNamedIn(const NodePlan& plan);

    std::deque<TemplateEntry*> m_Waiting;
    std::set<const TemplateEntry*> m_Seen;
};

}  // namespace qv
