#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/platform/Store.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/detail/SceneGraph.h"
#include "engine/scene/detail/TemplateBuilder.h"

namespace qv {
namespace {

constexpr const char* SCENES_FILE = "scenes.json";

}  // namespace

Scenes::Scenes() {
    try {
        if (Assets::Exists(SCENES_FILE)) FromJson(Assets::ReadJson(SCENES_FILE), m_Names);
    } catch (const DataError& error) {
        throw error.InFile(Assets::Describe(SCENES_FILE));
    }
}

void Scenes::Load(const std::string& name) {
    LoadInBackground(name)->progress = SceneLoad::READY;
}

void Scenes::Load(int index) {
    Load(m_Names.at(index));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
    try {
        const Template scene = Find(name);
        m_PlanAhead.emplace(scene ? &scene.Entry() : nullptr);
    } catch (const DataError&) {
        // LoadNow reports it.
        m_PlanAhead.reset();
    }
    return m_Loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{name}));
}

Template Scenes::Find(const std::string& name) {
    const Template listed = Template::Find("scenes/" + name);
    return listed ? listed : Template::Find(name);
}

int Scenes::ActiveIndex() const {
    const auto found = std::ranges::find(m_Names, m_ActiveName);
    return found == m_Names.end() ? -1 : static_cast<int>(found - m_Names.begin());
}

// Of the loads that may go, the one asked for last wins: a scene that is let in on the frame in which another is asked
// for must not swallow the later request.
void Scenes::Advance() {
    // A scene still waking holds back the loads asked for meanwhile.
    if (m_IsWaking) return WakeMore();
    const auto mayGo = [](const std::shared_ptr<SceneLoad>& load) {
        return load->progress >= SceneLoad::READY && load->allowActivation;
    };
    if (const auto going = std::ranges::find_if(m_Loads.rbegin(), m_Loads.rend(), mayGo); going != m_Loads.rend()) {
        const std::shared_ptr<SceneLoad> load = *going;
        // The others were asked for by a scene that is now going.
        m_Loads.clear();
        m_PlanAhead.reset();
        load->progress = 1;
        load->isDone = true;
        return Change(load->name);
    }
    for (const std::shared_ptr<SceneLoad>& load : m_Loads) load->progress = std::max(load->progress, SceneLoad::READY);
    if (m_PlanAhead && !m_PlanAhead->PlanNext()) m_PlanAhead.reset();
}

void Scenes::LoadNow(const std::string& name) {
    Change(name);
    while (m_IsWaking) WakeMore();
}

void Scenes::Change(const std::string& name) {
    const Template found = Find(name);
    const Template scene = found ? found : Template::Require(name);
    SceneGraph& graph = Engine::Get<SceneGraph>();

    // One that is still waking is finished first, at once, and reported as ever.
    while (m_IsWaking) WakeMore();
    // Built first, so that a scene with bad content leaves the old one standing.
    Node& holder = TemplateBuilder::Build(scene.Entry());
    graph.DestroyScene(false);
    m_ActiveName = name;
    m_IsWaking = true;
    const bool isAwake = graph.WakeScene(std::vector(holder.ChildList()));
    holder.DestroyNow();
    if (isAwake) return Arrive();
    // What the making writes reaches the disk once the scene is whole, and not at all if the game is refused meanwhile.
    if (Store* store = Engine::Find<Store>()) store->Hold(true);
}

void Scenes::WakeMore() {
    if (Engine::Get<SceneGraph>().WakeMore()) Arrive();
}

void Scenes::Arrive() {
    m_IsWaking = false;
    if (Store* store = Engine::Find<Store>()) store->Hold(false);
    loaded(ActiveIndex());
    activeChanged(m_ActiveName);
}

}  // namespace qv
