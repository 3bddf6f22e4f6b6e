#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/models/Scenery.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/world/Navigation.h"
#include "match/rooms/RoomBuilder.h"

namespace qv {
namespace {

/// All that a room costs before its first frame: its nodes, its merged scenery and its walkable surface.
void Build(benchmark::State& state, const Json& description) {
    Engine engine;
    const Template room = Template::FromJson("Room", description);
    for (auto build : state) {
        const Ref<Node> node = room.Instantiate();
        benchmark::DoNotOptimize(node->GetComponent<Scenery>()->Bounds());
        benchmark::DoNotOptimize(Navigation::Snap({}));
        node->DestroyNow();
        engine.Step(0);
    }
}

/// A room built in play, a part in each frame of the wait at its gate: the time given is the longest part, the one
/// frame that it adds the most to; the last is the one where the hero arrives and it is switched on. Its walkable
/// surface is baked on a thread of its own meanwhile, so a short pause stands for the rest of each frame.
void BuildInParts(benchmark::State& state, const Json& description) {
    using Clock = std::chrono::steady_clock;
    Engine engine;
    const Template room = Template::FromJson("Room", description);
    int parts = 0;
    for (auto build : state) {
        Clock::duration longest{};
        const auto timed = [&](auto part) {
            const Clock::time_point start = Clock::now();
            part();
            longest = std::max(longest, Clock::now() - start);
        };
        RoomBuilder builder(room);
        bool isBuilding = true;
        parts = 1;
        while (isBuilding) {
            timed([&] { isBuilding = builder.BuildSome(); });
            ++parts;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Ref<Node> node;
        timed([&] {
            node = builder.Take();
            benchmark::DoNotOptimize(node->GetComponent<Scenery>()->Bounds());
            benchmark::DoNotOptimize(Navigation::Snap({}));
        });
        state.SetIterationTime(std::chrono::duration<double>(longest).count());
        node->DestroyNow();
        engine.Step(0);
    }
    state.counters["frames"] = parts;
}

Json LabRoom(const char* setting) {
    Json description = Json::Parse(R"({"extends": "lab/Quarantine", "spawns": null})");
    description.Set("setting", setting);
    return description;
}

/// The Dune Tyrant's arena: the camera draws back there to frame the boss, so much more land lies round it than round
/// an ordinary room.
Json Arena() {
    return Json::Parse(R"({"extends": "BossMode/Data/Arena18", "spawns": null})");
}

void RoomBuild(benchmark::State& state, const char* setting) {
    Build(state, LabRoom(setting));
}

void ArenaBuild(benchmark::State& state) {
    Build(state, Arena());
}

void RoomBuildWorstFrame(benchmark::State& state, const char* setting) {
    BuildInParts(state, LabRoom(setting));
}

void ArenaBuildWorstFrame(benchmark::State& state) {
    BuildInParts(state, Arena());
}

BENCHMARK_CAPTURE(RoomBuild, lab, "lab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, lava, "lava")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, desert, "desert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, ice, "ice")->Unit(benchmark::kMillisecond);
BENCHMARK(ArenaBuild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuildWorstFrame, lab, "lab")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuildWorstFrame, lava, "lava")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArenaBuildWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
