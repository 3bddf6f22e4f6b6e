#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/Display.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"

namespace qv {
namespace {

constexpr float FRAME = 1.0f / 60;

Ref<Node> Add(const std::string& description) {
    return Template::FromJson("Extra", Json::Parse(description)).Instantiate();
}

void Scatter(int count, const std::string& description) {
    for (int i = 0; i < count; ++i)
        Add(description)->SetPosition({Random::Range(-4.0f, 4.0f), 0, Random::Range(-7.0f, 12.0f)});
}

/// One frame, stepped and drawn to the end, of a tiled room with 15 creatures, 40 shots and 6 fires.
void DrawnFight(benchmark::State& state) {
    const Window window(Window::Kind::OFFSCREEN, "quorvane-bench", Display::DEFAULT_SIZE);
    Engine engine;
    Add(R"({"Scenery": {"m_Parts": ["quad 80 @0,-.1,0 dark", "tile 1,.06,1 @-7,0,-7 iron row=15,1,0,0 row=15,0,0,1",
                                           "tile 1,.06,1 @-7,0,8 iron row=15,1,0,0 row=15,0,0,1", "box 1 @5,.5,-7 row=30,0,0,1 mirror"]}})");
    Add(R"({"position": [0, 22, -15.4], "rotation": [55, 0, 0], "Camera": {}})");
    for (const char* rig : {"biped", "crawler", "flyer", "turret", "blob"}) {
        Scatter(3, fmt::format(R"({{"model": "sample_{0}", "rig": "{0}"}})", rig));
    }
    Scatter(40, R"({"extends": "fx/Orb"})");
    Scatter(6, R"({"extends": "fx/Fire"})");
    const auto frame = [&] {
        engine.Step(FRAME);
        Engine::Get<Renderer>().Draw(Display::DEFAULT_SIZE);
        glFinish();
    };
    for (int warmUp = 0; warmUp < 30; ++warmUp) frame();
    for (auto iteration : state) frame();
}

BENCHMARK(DrawnFight)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv
