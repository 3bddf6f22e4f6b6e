#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/platform/Display.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/LogFile.h"
#include "engine/scene/Engine.h"

namespace qv {

struct AppOptions {
    /// The player's folder.
    std::string dataFolder;
    EngineOptions engine;
    glm::ivec2 size = Display::DEFAULT_SIZE;
    std::string locale = "en_US";
    /// Stops the device's clock at this local time, for whoever runs the frames to move it on.
    std::optional<DateTime> now;
    /// In seconds, in place of the machine's time zone.
    std::optional<int> utcOffset;
};

/// One run of the whole game on one player's folder. It owns all state, so that another can follow it in the same
/// process. Whoever runs it feeds `Input`, steps it, and draws it.
class App {
public:
    static constexpr const char* TITLE = "Quorvane: Vorek Stalvik";

    /// Opens the folder, and runs nothing of the game yet. Throws when another copy is using the folder or its settings
    /// are malformed.
    explicit App(const AppOptions& options);
    /// Quits as closing the window does, and waits for the store's last write.
    ~App();

    /// Loads the first scene, or the one named. Bad content throws.
    void Start(const std::string& scene = "");
    void Step(float realSeconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return m_IsPaused; }
    bool IsQuitRequested() const { return m_Engine.IsQuitRequested(); }

private:
    void ReadAhead();

    FolderLock m_Lock;
    LogFile m_LogFile;
    Engine m_Engine;
    bool m_IsPaused = false;
};

}  // namespace qv
