/*
 * Hands the templates' entries, without the empty handles, to one PlanAhead, which does the
 * planning step by step.
 */
#include "engine/scene/TemplatePlanner.h"

#include "engine/scene/detail/PlanAhead.h"

namespace qv {

TemplatePlanner::TemplatePlanner(const std::vector<Template>& templates, int nodesPerStep) {
    std::vector<TemplateEntry*> entries;
    for (const Template& each : templates) {
        if (each) entries.push_back(&each.Entry());
    }
    m_Plans = std::make_unique<PlanAhead>(entries, nodesPerStep);
}

// Defaulted here, where PlanAhead is complete, as unique_ptr needs to delete it.
TemplatePlanner::~TemplatePlanner() = default;
TemplatePlanner::TemplatePlanner(TemplatePlanner&&) noexcept = default;
TemplatePlanner& TemplatePlanner::operator=(TemplatePlanner&&) noexcept = default;

// A planner that was moved from has no plans and answers false.
bool TemplatePlanner::PlanNext() {
    return m_Plans && m_Plans->PlanNext();
}

}  // namespace qv
