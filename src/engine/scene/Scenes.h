#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Template.h"
#include "engine/scene/detail/PlanAhead.h"

namespace qv {

/// A scene on its way in.
struct SceneLoad {
    static constexpr float READY = 0.9f;

    std::string name;
    /// It holds at READY until it is allowed on.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Changes between the scenes that scenes.json lists; reach it with Engine::Get<Scenes>().
class Scenes {
public:
    Scenes();

    /// Replaces the scene at the start of the next frame.
    void Load(const std::string& name);
    void Load(int index);
    /// Ready after a frame; replaces the scene at the start of a later one. Until then, each frame works out the plan
    /// of one more template that the scene will want, so that little is left for the frame in which it arrives.
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    /// For start-up and tests, outside any hook. Any template will do as a scene. Bad content throws. Its components
    /// are all created, and the scene reported, before this returns.
    void LoadNow(const std::string& name);
    /// Until the scene that came in last has created all of its components.
    bool IsWaking() const { return m_IsWaking; }

    const std::string& ActiveName() const { return m_ActiveName; }
    /// -1 for a scene that is not listed.
    int ActiveIndex() const;
    const std::vector<std::string>& Names() const { return m_Names; }

    /// With the scene's index, after its nodes are created and enabled.
    Signal<int> loaded;
    /// With the scene's name, after `loaded`.
    Signal<std::string> activeChanged;

private:
    friend class Engine;
    void Advance();
    /// A component of the scene whose creation goes on over frames (`Component::IsBeingMade`) holds back the others
    /// after it; the scene is reported once all are created, in a later frame, and a scene asked for meanwhile waits.
    void Change(const std::string& name);
    void WakeMore();
    /// Reports the scene, once all of its components are created.
    void Arrive();
    /// A listed scene by its name, or any template; empty if there is none.
    static Template Find(const std::string& name);

    std::vector<std::string> m_Names;
    std::string m_ActiveName;
    bool m_IsWaking = false;
    std::vector<std::shared_ptr<SceneLoad>> m_Loads;
    /// For the latest of the loads.
    std::optional<PlanAhead> m_PlanAhead;
};

}  // namespace qv
