#include <benchmark/benchmark.h>

#include "engine/render/models/Scenery.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/world/Navigation.h"

namespace qv {
namespace {

/// All that a room costs before its first frame: its nodes, its merged scenery and its walkable surface.
void RoomBuild(benchmark::State& state, const char* setting) {
    Engine engine;
    Json description = Json::Parse(R"({"extends": "lab/Quarantine", "spawns": null})");
    description.Set("setting", setting);
    const Template room = Template::FromJson("Room", description);
    for (auto build : state) {
        const Ref<Node> node = room.Instantiate();
        benchmark::DoNotOptimize(node->GetComponent<Scenery>()->Bounds());
        benchmark::DoNotOptimize(Navigation::Snap({}));
        node->DestroyNow();
        engine.Step(0);
    }
}

BENCHMARK_CAPTURE(RoomBuild, lab, "lab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, lava, "lava")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, desert, "desert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RoomBuild, ice, "ice")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
