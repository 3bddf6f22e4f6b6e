/*
 * Opens the window, builds the game on it and runs frames until something quits; an exception on
 * the way becomes an error line and a failing exit code.
 */
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "app/App.h"
#include "app/FrameLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

namespace qv {
namespace {

void Play() {
    // Its GL context has to outlive the engine.
    Window window(Window::Kind::VISIBLE, App::TITLE, Display::DEFAULT_SIZE);
    App app({.dataFolder = Window::PreferenceFolder("quorvane"),
             .engine = {.seed = std::random_device()()},
             .size = window.Size(),
             .locale = Window::PreferredLocale()});

    Device& device = Engine::Get<Device>();
    // Both callbacks hold `window` by reference, which works because it is made before `app` and
    // so destroyed after it.
    device.m_OpenAddress = [&window](const std::string& address) { window.OpenAddress(address); };
    device.m_Vibrate = [&window] { window.Vibrate(); };
    Engine::Get<Mixer>().OpenDevice();

    app.Start();
    FrameLoop(app, window).Run();
    // A normal quit leaves the reason empty; otherwise the throw makes `main` report it and fail.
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
