#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"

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
    /// Ready after a frame; replaces the scene at the start of a later one.
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    /// For start-up and tests, outside any hook. Any template will do as a scene. Bad content throws.
    void LoadNow(const std::string& name);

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

    std::vector<std::string> m_Names;
    std::string m_ActiveName;
    std::vector<std::shared_ptr<SceneLoad>> m_Loads;
};

}  // namespace qv
