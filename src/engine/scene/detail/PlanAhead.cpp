#include "engine/scene/detail/PlanAhead.h"

#include "engine/scene/Engine.h"
#include "engine/scene/detail/NodePlan.h"
#include "engine/scene/detail/TemplateLibrary.h"

namespace qv {
namespace {

/// Calls `found` with every text in a field's value.
template <class Found>
void EachText(const Json& json, const Found& found) {
    if (json.IsString()) {
        found(json.AsString());
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) EachText(item, found);
    } else if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) EachText(member.value, found);
    }
}

}  // namespace

PlanAhead::PlanAhead(TemplateEntry* scene) : PlanAhead(std::vector{scene}, NODES_PER_STEP) {}

PlanAhead::PlanAhead(const std::vector<TemplateEntry*>& entries, int nodesPerStep) : m_NodesPerStep(nodesPerStep) {
    for (TemplateEntry* entry : entries) {
        if (entry && m_Seen.insert(entry).second) m_Waiting.push_back(entry);
    }
}

bool PlanAhead::PlanNext() {
    if (!m_Steps) {
        if (m_Waiting.empty()) return false;
        m_Entry = m_Waiting.front();
        m_Waiting.pop_front();
        if (!m_Entry->plan) m_Steps.emplace(*m_Entry);
    }
    try {
        if (m_Steps && !m_Steps->Advance(m_NodesPerStep)) return true;
        // Whoever used the template meanwhile has planned it already.
        if (m_Steps && !m_Entry->plan) m_Entry->plan = std::make_shared<NodePlan>(m_Steps->Take());
        m_Steps.reset();
        QueueNamedIn(*m_Entry->plan);
    } catch (const DataError&) {
        // Planned again, and reported, where it is really used.
        m_Steps.reset();
    }
    return !m_Waiting.empty();
}

void PlanAhead::QueueNamedIn(const NodePlan& plan) {
    TemplateLibrary& library = Engine::Get<TemplateLibrary>();
    const auto queue = [&](const std::string& text) {
        // Most texts are paths of nodes or captions, and a name may fit two templates: such are no template here.
        TemplateEntry* named = nullptr;
        try {
            named = library.Find(text);
        } catch (const DataError&) {
        }
        if (named && !named->IsBase() && m_Seen.insert(named).second) m_Waiting.push_back(named);
    };
    for (const ComponentPlan& component : plan.components) EachText(component.fields, queue);
    for (const NodePlan& child : plan.children) QueueNamedIn(child);
}

}  // namespace qv
