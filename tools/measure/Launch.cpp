#include <ctime>
#include <fstream>

#include "app/App.h"
#include "app/FrameLoop.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "measure/Measures.h"

namespace qv {
namespace {

/// The title's tap area, as the journeys find it.
constexpr std::string_view TAP_AREA = "TapToStart";

/// When the kernel started this process, on the clock of `CLOCK_BOOTTIME`.
double ProcessStartSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the command's name, which is in brackets and may hold spaces; the start is the 22nd field.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index) fields >> field;
    return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool TitleTakesATap() {
    if (Engine::Get<Scenes>().ActiveName() != "StartMenu") return false;
    for (const InspectedNode& node : Engine::Get<Interface>().Inspect()) {
        if (node.path.ends_with(TAP_AREA) && node.button && node.enabled && node.reachable) return true;
    }
    return false;
}

}  // namespace

int MeasureLaunch(const MeasureOptions& options) {
    const double sinceStart = BootSeconds() - ProcessStartSeconds();
    const Stopwatch watch;
    const TemporaryFolder folder;
    if (options.profile) {
        const std::optional<std::string> text = Files::Read(*options.profile);
        if (!text) throw std::invalid_argument(*options.profile + " cannot be read");
        Store store;
        store.Open(folder.Path() + "/store.sqlite");
        store.SetString("SuperFetch", *text);
    }
    const double seeding = watch.Seconds();

    // As the game's main does, but under a display only when there is one.
    Window window(getenv("DISPLAY") ? Window::Kind::VISIBLE : Window::Kind::OFFSCREEN, App::TITLE,
                  Display::DEFAULT_SIZE);
    const double windowOpen = watch.Seconds();
    App app({.dataFolder = folder.Path(), .size = window.Size()});
    app.Start();
    FrameLoop loop(app, window);
    int frames = 0;
    while (!TitleTakesATap()) {
        if (loop.RunFrame() == FrameLoop::Frame::QUIT) throw std::runtime_error("the game quit before its title");
        ++frames;
    }
    const double launch = sinceStart + watch.Seconds() - seeding;
    fmt::print(
        "launch: {:.3f} s to a title that takes a tap (target 0.5 s): {:.3f} s before main, "
        "{:.3f} s for the window, {} frames\n",
        launch, sinceStart, windowOpen - seeding, frames);
    return EXIT_SUCCESS;
}

}  // namespace qv
