#include "app/App.h"

#include "data/loading/TableTexts.h"
#include "engine/audio/Mixer.h"

#include "engine/platform/Background.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/render/models/ModelLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "meta/online/CountryTable.h"
#include "server/GameServer.h"
#include "services/account/Credentials.h"

namespace qv {
namespace {

/// Gives backups and leaderboards a server when the settings name none. The game plays on without one.
void StartBuiltInServer() {
    try {
        const Clock& clock = Engine::Get<Clock>();
        // Its only sender is this game, so it counts no writes against it; its store still has a limit.
        const GameServer& server =
            Engine::Install<GameServer>(ServerOptions{.dataFolder = Engine::Get<Device>().DataPath("server"),
                                                      .utcNow = [&clock] { return clock.UtcNow(); },
                                                      .limits = {.newAccountsPerHour = 0, .writesPerMinute = 0}});
        Engine::Get<Settings>().server = server.Address();
    } catch (const std::exception& error) {
        Log::Error("The built-in server could not start: {}", error.what());
    }
}

}  // namespace

App::App(const AppOptions& options)
    : m_Lock(options.dataFolder), m_LogFile(options.dataFolder + "/game.log"), m_Engine(options.engine) {
    // State ends in the reverse order of its making, so these outlive everything of the game.
    Device& device = Engine::Get<Device>();
    device.m_DataFolder = options.dataFolder;
    device.m_Locale = options.locale;
    Engine::Get<Display>().SetSize(options.size);

    Clock& clock = Engine::Get<Clock>();
    if (options.utcOffset) clock.SetUtcOffset(*options.utcOffset);
    if (options.now) clock.SetLocalNow(*options.now);

    const Settings& settings = Engine::Install<Settings>(Settings::Load(device.DataPath("settings.json")));
    Engine::Get<Input>().SetLettersSteer(!settings.developer);
    Engine::Get<Store>().Open(device.DataPath("store.sqlite"));
    if (settings.server.empty()) StartBuiltInServer();

    Engine::Get<Input>();
    Engine::Get<Http>();
    Engine::Get<Background>();
    Engine::Get<Interface>();
    ReadAhead();
}

void App::ReadAhead() {
    // What the start-up scene reads from the disk is read here, before the first frame, which then waits for no file.
    // Content that fails to read is left alone: whoever first needs it reads it again, and meets the error there.
    const auto readAhead = [](auto read) {
        try {
            read();
        } catch (const std::exception&) {
        }
    };
    readAhead([] { Engine::Get<TableTexts>(); });
    readAhead([] { Engine::Get<ModelLibrary>(); });
    readAhead([] { Engine::Get<Mixer>(); });
    // Read on a worker thread, while the first frames are drawn.
    readAhead([] { Engine::Get<CountryTable>(); });
    // The generator of random ids seeds itself when first asked, which the first frame would otherwise wait for.
    readAhead([] { Credentials::RandomId(); });
}

App::~App() {
    m_Engine.NotifyQuit();
}

void App::Start(const std::string& scene) {
    Scenes& scenes = Engine::Get<Scenes>();
    if (scene.empty() && scenes.Names().empty()) throw DataError("lists no scene").InFile("assets/scenes.json");
    scenes.LoadNow(scene.empty() ? scenes.Names().front() : scene);
}

void App::Step(float realSeconds) {
    m_Engine.Step(realSeconds);
    Engine::Get<Input>().EndFrame();
}

void App::SetPaused(bool paused) {
    if (m_IsPaused == paused) return;
    m_IsPaused = paused;
    m_Engine.NotifyPause(paused);
    // No frame follows a pause, and a minimised game may well be killed.
    Engine::Get<Store>().EndFrame();
}

}  // namespace qv
