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

PlanAhead::PlanAhead(TemplateEntry* scene) {
    if (!scene) return;
    m_Waiting.push_back(scene);
    m_Seen.insert(scene);
}

bool PlanAhead::PlanNext() {
    if (m_Waiting.empty()) return false;
    TemplateEntry& entry = *m_Waiting.front();
    m_Waiting.pop_front();
    try {
        QueueNamedIn(NodePlan::CachedOf(entry));
    } catch (const DataError&) {
        // Planned again, and reported, where it is really used.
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
