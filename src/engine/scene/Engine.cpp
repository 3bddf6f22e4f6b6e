/*
 * Holds the run's shared state and drives each frame through a fixed order of phases. A state type
 * has an index that leads Get and Find to its object; Keep files the object there and also enrols
 * it for the phases if it is a System. Step then moves the clock, the scene change, the fixed
 * steps, the updates and the late updates along, and frees what has ended last.
 */
#include "engine/scene/Engine.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/FrameClock.h"
#include "engine/scene/detail/RoutineScheduler.h"
#include "engine/scene/detail/SceneGraph.h"
#include "engine/scene/detail/TweenRunner.h"
#include "engine/scene/detail/TypeName.h"

namespace qv {

Engine* Engine::s_Current = nullptr;

Engine::Engine(EngineOptions options) : m_Options(std::move(options)) {
    if (s_Current) throw std::logic_error("an engine is already running");
    if (m_Options.assetRoots.empty()) m_Options.assetRoots.push_back(Assets::ShareFolder() / "assets");
    // Set before the installs, because Install reaches the engine through Current.
    s_Current = this;
    Install<FrameClock>();
    Install<SceneGraph>();
    Install<RoutineScheduler>();
    Install<TweenRunner>();
}

Engine::~Engine() {
    m_IsShuttingDown = true;
    // Nodes go while all the states still exist, since their hooks may call Get.
    Get<SceneGraph>().DestroyScene(true);
    Get<RoutineScheduler>().FreeEnded();
    Get<TweenRunner>().tweens.clear();
    Get<SceneGraph>().FreeAllDestroyed();
    while (!m_States.empty()) {
        // Popped before it is destroyed, so a state that a destructor makes lands at the end of
        // the list and gets its own turn of the loop. The slot is cleared afterwards, so Find
        // still returns the object while its destructor runs.
        const State state = m_States.back();
        m_States.pop_back();
        state.destroy(state.object);
        m_StateByIndex[state.index] = nullptr;
    }
    s_Current = nullptr;
}

Engine& Engine::Current() {
    if (!s_Current) throw std::logic_error("no engine is running");
    return *s_Current;
}

size_t Engine::NextIndex() {
    // Never reset: IndexOf keeps a type's number for the whole program, so a later engine uses the
    // same one.
    static size_t count = 0;
    return count++;
}

void* Engine::FindState(size_t index) {
    return s_Current && index < s_Current->m_StateByIndex.size() ? s_Current->m_StateByIndex[index] : nullptr;
}

void Engine::ThrowNotInstalled(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " has not been installed");
}

void Engine::Keep(const State& state) {
    m_States.push_back(state);
    // A mere Find also uses up an index, so indices can arrive with gaps. Index 6 in a table of 4
    // grows it to 7 and leaves 4 and 5 null, which Find reports as not made.
    if (state.index >= m_StateByIndex.size()) m_StateByIndex.resize(state.index + 1);
    m_StateByIndex[state.index] = state.object;
    if (state.system) m_Systems.push_back(state.system);
}

void Engine::RunSystems(void (System::*phase)()) {
    // By index: a system may make another.
    for (size_t i = 0; i < m_Systems.size(); ++i) {
        Guarded("an engine system", nullptr, [&] { (m_Systems[i]->*phase)(); });
    }
}

void Engine::RunFixedSteps() {
    FrameClock& clock = Get<FrameClock>();
    // The tolerance lets a remainder that rounding left just short of a step count as one. With a
    // step of 0.02, a smaller tolerance than 0.01 and 0.05 waiting, two steps run and 0.01 stays
    // in unstepped.
    while (clock.unstepped + FrameClock::TOLERANCE >= Time::FIXED_STEP) {
        clock.unstepped -= Time::FIXED_STEP;
        ++clock.step;
        clock.isInStep = true;
        Get<SceneGraph>().Run(SceneGraph::FIXED_UPDATE);
        RunSystems(&System::FixedStep);
        Get<RoutineScheduler>().Run(Wait::Kind::FIXED_STEP);
        clock.isInStep = false;
    }
}

void Engine::Step(float realSeconds) {
    SceneGraph& graph = Get<SceneGraph>();
    RoutineScheduler& routines = Get<RoutineScheduler>();
    TweenRunner& tweens = Get<TweenRunner>();

    Get<FrameClock>().BeginFrame(realSeconds);
    // Find rather than Get, so that a run without Scenes does not make one here.
    if (Scenes* scenes = Find<Scenes>()) Guarded("a scene change", nullptr, [scenes] { scenes->Advance(); });
    graph.RunStarts();
    RunSystems(&System::BeginFrame);
    RunFixedSteps();

    graph.Run(SceneGraph::UPDATE);
    routines.RunFrame();
    tweens.RunFrame();
    RunSystems(&System::Update);

    graph.Run(SceneGraph::LATE_UPDATE);
    routines.Run(Wait::Kind::END_OF_FRAME);
    // Runs after the end-of-frame routines, so they come before the frame's due destructions.
    graph.DestroyDue();
    RunSystems(&System::LateUpdate);

    RunSystems(&System::EndFrame);
    routines.FreeEnded();
    tweens.FreeEnded();
    graph.FreeDestroyed();
}

void Engine::NotifyPause(bool paused) {
    Get<SceneGraph>().Broadcast("the pause", [paused](Component& component) { component.OnAppPause(paused); });
}

void Engine::NotifyQuit() {
    Get<SceneGraph>().Broadcast("the quit", [](Component& component) { component.OnAppQuit(); });
}

}  // namespace qv
