#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "app/App.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace qv {
namespace {

/// How often a minimised game looks for events.
constexpr int PAUSED_FRAME_RATE = 10;

void RunFrames(App& app, Window& window) {
    Display& display = Engine::Get<Display>();
    while (!app.IsQuitRequested()) {
        const double seconds = window.AwaitFrame(app.IsPaused() ? PAUSED_FRAME_RATE : display.TargetFrameRate());
        const Window::Events events = window.Poll(Engine::Get<Input>());
        if (events.isQuitRequested) return;
        if (events.isMinimised) app.SetPaused(*events.isMinimised);
        if (app.IsPaused()) continue;

        display.SetSize(window.Size());
        app.Step(static_cast<float>(seconds));
        Engine::Get<Renderer>().Draw(display.DrawingSize(), {0, 0, display.Size().x, display.Size().y});
        window.Present();
    }
}

void Play() {
    // Its GL context has to outlive the engine.
    Window window(Window::Kind::VISIBLE, App::TITLE, Display::DEFAULT_SIZE);
    App app({.dataFolder = Window::PreferenceFolder("quorvane"),
             .engine = {.seed = std::random_device()()},
             .size = window.Size(),
             .locale = Window::PreferredLocale()});

    Device& device = Engine::Get<Device>();
    device.m_OpenAddress = [&window](const std::string& address) { window.OpenAddress(address); };
    device.m_Vibrate = [&window] { window.Vibrate(); };
    Engine::Get<Mixer>().OpenDevice();

    app.Start();
    RunFrames(app, window);
    if (!device.m_AbortReason.empty()) throw std::runtime_error(device.m_AbortReason);
}

}  // namespace
}  // namespace qv

int main() {
    try {
        qv::Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", qv::App::TITLE, error.what());
        return EXIT_FAILURE;
    }
}
