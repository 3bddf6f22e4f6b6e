#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace qv {

/// Run-wide state that takes part in every frame. Engine::Get and Engine::Install enrol it;
/// within a phase, systems run in the order in which they were made.
class System {
public:
    virtual ~System() = default;

    /// Before any hook: input and finished requests.
    virtual void BeginFrame() {}
    /// After the fixed updates of each step: bodies and contacts.
    virtual void FixedStep() {}
    /// After updates, routines and tweens: navigation and animation.
    virtual void Update() {}
    /// After late updates: layout.
    virtual void LateUpdate() {}
    /// After the frame's destructions: the store's commit.
    virtual void EndFrame() {}
};

struct EngineOptions {
    /// Later roots cover earlier ones. Empty: the assets that came with the program.
    std::vector<std::filesystem::path> assetRoots;
    uint64_t seed = 1;
};

/// Owns every node and all run-wide state, and runs frames. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    /// Destroys the nodes, then the state in reverse order of making.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool Exists() { return s_Current != nullptr; }
    static Engine& Current();
    const EngineOptions& Options() const { return m_Options; }

    /// This run's one T, made on first use.
    template <class T>
    static T& Get() {
        T* state = Find<T>();
        if (state) return *state;
        if constexpr (std::is_default_constructible_v<T>) {
            return Install<T>();
        } else {
            ThrowNotInstalled(typeid(T));
        }
    }

    /// Null if it has not been made, or no engine exists.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindState(IndexOf<T>()));
    }

    /// Makes this run's T, as a `Made` and from arguments.
    template <class T, class Made = T, class... Args>
    static Made& Install(Args&&... args) {
        Engine& engine = Current();
        Made* made = new Made(std::forward<Args>(args)...);
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, Made>) system = made;
        engine.Keep({IndexOf<T>(), static_cast<T*>(made), system,
                     [](void* state) { delete static_cast<Made*>(static_cast<T*>(state)); }});
        return *made;
    }

    /// Runs one frame, `realSeconds` after the last.
    void Step(float realSeconds);
    /// Tell every enabled component.
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Asks whoever runs the frames to quit after this one.
    static void RequestQuit() { Current().m_IsQuitRequested = true; }
    bool IsQuitRequested() const { return m_IsQuitRequested; }
    /// True while the engine destroys its nodes for the last time.
    static bool IsShuttingDown() { return !s_Current || s_Current->m_IsShuttingDown; }

private:
    struct State {
        size_t index;
        void* object;
        System* system;
        void (*destroy)(void*);
    };

    template <class T>
    static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }
    static size_t NextIndex();
    static void* FindState(size_t index);
    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);
    void Keep(const State& state);
    void RunSystems(void (System::*phase)());
    void RunFixedSteps();

    static Engine* s_Current;

    EngineOptions m_Options;
    std::vector<State> m_States;
    std::vector<void*> m_StateByIndex;
    std::vector<System*> m_Systems;
    bool m_IsQuitRequested = false;
    bool m_IsShuttingDown = false;
};

}  // namespace qv
