#include <fmt/format.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "measure/Measures.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

constexpr double TARGET_MEBIBYTES = 250;
constexpr double DEFAULT_MINUTES = 60;
constexpr int DEFAULT_CHANGES = 100;
/// Drawing every frame would make an hour of play take half an hour; every second frame of a second keeps the
/// renderer's memory in the count.
constexpr int FRAMES_PER_DRAWING = 60;
constexpr double SAMPLE_SECONDS = 60;

/// Resident memory over a run: where it starts, how high it goes, and where it ends.
struct Samples {
    void Add(double mebibytes) {
        if (values.empty()) first = mebibytes;
        values.push_back(mebibytes);
        peak = std::max(peak, mebibytes);
    }
    /// Of the second half over the first: a leak shows as a rise that goes on.
    double Rise() const {
        const size_t half = values.size() / 2;
        double early = 0, late = 0;
        for (size_t i = 0; i < half; ++i) early += values[i];
        for (size_t i = half; i < values.size(); ++i) late += values[i];
        return half == 0 ? 0 : late / static_cast<double>(values.size() - half) - early / static_cast<double>(half);
    }

    /// Ten or so of them, evenly spread, as "187 190 ...".
    std::string Course() const {
        std::string text;
        const size_t stride = std::max<size_t>(values.size() / 10, 1);
        for (size_t i = 0; i < values.size(); i += stride) text += fmt::format("{:.0f} ", values[i]);
        return text + fmt::format("{:.0f}", values.back());
    }

    std::vector<double> values;
    double first = 0;
    double peak = 0;
};

void Draw(Harness& game) {
    Engine::Get<Renderer>().Draw(Display::DEFAULT_SIZE);
}

}  // namespace

int MeasureMemory(const MeasureOptions& options) {
    const double minutes = options.minutes > 0 ? options.minutes : DEFAULT_MINUTES;
    const int changes = options.changes > 0 ? options.changes : DEFAULT_CHANGES;
    Harness game;
    game.SeedProfileFrom(options.profile.value_or("tests/fixtures/profiles/veteran.json"));
    game.Start();
    WaitUntilSettled(game);
    game.Capture();

    StartBattle(game, {.mode = GameMode::ENDLESS});
    KeepTheHeroAlive(game);
    game.SetBot(true);
    Samples fight;
    const Stopwatch watch;
    for (double played = 0; played < minutes * 60; played += SAMPLE_SECONDS) {
        for (int frame = 0; frame < SAMPLE_SECONDS * Harness::FRAME_RATE; frame += FRAMES_PER_DRAWING) {
            game.Step(FRAMES_PER_DRAWING);
            Draw(game);
        }
        // The harness keeps the log until it is taken.
        game.TakeLog();
        fight.Add(ResidentMebibytes());
    }
    game.SetBot(false);
    fmt::print(
        "memory: {:.0f} minutes of endless play peak at {:.0f} MiB (target {:.0f}), from {:.0f} MiB; "
        "the second half holds {:+.1f} MiB over the first ({:.0f} s): {}\n",
        minutes, fight.peak, TARGET_MEBIBYTES, fight.first, fight.Rise(), watch.Seconds(), fight.Course());

    Samples changing;
    for (int change = 0; change < changes; change += 2) {
        GoToMainMenu(game);
        Draw(game);
        ProfileManager::MyProfile()->AddEnergyToMax();
        StartBattle(game, {.number = change / 2 % 20 + 1});
        game.Wait(1);
        Draw(game);
        game.TakeLog();
        changing.Add(ResidentMebibytes());
    }
    fmt::print(
        "memory: {} scene changes peak at {:.0f} MiB, from {:.0f} MiB; the second half holds {:+.1f} MiB over "
        "the first: {}\n",
        changes, changing.peak, changing.first, changing.Rise(), changing.Course());
    return EXIT_SUCCESS;
}

}  // namespace qv
