#include <benchmark/benchmark.h>

#include "engine/render/models/Scenery.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/world/Navigation.h"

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

void RoomBuild(benchmark::State& state, const char* setting) {
    Json description = Json::Parse(R"({"extends": "lab/Quarantine", "spawns": null})");
    description.Set("setting", setting);
    Build(state, description);
}

/// The Dune Tyrant's arena: the camera draws back there to frame the boss, so much more land lies round it than round
/// an ordinary room.
void ArenaBuild(benchmark::State& state) {
    Build(state, Json::Parse(R"({"extends": "BossMode/Data/Arena18", "spawns": null})"));
}

BENCHMARK_CAPTURE(RoomBuild, lab, "lab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, lava, "lava")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, desert, "desert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, ice, "ice")->Unit(benchmark::kMillisecond);
BENCHMARK(ArenaBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
