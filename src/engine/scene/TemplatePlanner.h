#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace qv {

class PlanAhead;

/// Works out ahead, a few nodes a step, the plans of templates that code will build soon by their names (a popup that
/// a screen opens on arriving), and of the templates that their fields name in turn, as a held scene does for its own.
/// It only fills the plans' cache: building them later is quicker, and builds the same.
class TemplatePlanner {
public:
    /// Few enough nodes that a step beside a held scene's own planning is hardly felt.
    static constexpr int NODES_PER_STEP = 10;

    explicit TemplatePlanner(const std::vector<Template>& templates, int nodesPerStep = NODES_PER_STEP);
    ~TemplatePlanner();
    TemplatePlanner(TemplatePlanner&&) noexcept;
    TemplatePlanner& operator=(TemplatePlanner&&) noexcept;

    /// Plans some more; false once none is left.
    bool PlanNext();

private:
    std::unique_ptr<PlanAhead> m_Plans;
};

}  // namespace qv
