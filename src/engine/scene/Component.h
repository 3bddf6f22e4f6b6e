#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace qv {

class Collider;
class Fields;
class Node;

/// Names the operations that content may call, from a clip's event or a button:
/// `operations("Event_Attack", [this] { Event_Attack(); });`
class Operations {
public:
    explicit Operations(std::string_view wanted) : m_Wanted(wanted) {}

    template <class Operation>
    void operator()(std::string_view name, Operation operation) {
        if (name == m_Wanted) m_Found = std::move(operation);
    }
    const std::function<void()>& Found() const { return m_Found; }

private:
    std::string_view m_Wanted;
    std::function<void()> m_Found;
};

/// Behaviour and data on a node. The order of the hooks is in docs/architecture.md.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Declares the fields that a template may set. Call the base's first.
    virtual void Describe(Fields& fields) {}
    virtual void Expose(Operations& operations) {}

    /// While a template is built: plain fields are read, references not yet linked. For components that add
    /// child nodes which the template may refer to. It runs for prototypes too, and not for AddComponent.
    virtual void OnBuild() {}
    /// Once, when its node is first active.
    virtual void OnCreate() {}
    /// For a component whose creation goes on over frames: while this is true after `OnCreate`, each later frame
    /// calls `MakeMore` once, its other hooks wait, and the components of its scene after it are not yet created.
    /// Only a scene change's components may do this; they ask `MayTakeFrames` in `OnCreate`.
    virtual bool IsBeingMade() const { return false; }
    virtual void MakeMore() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// The start hook: once, before its first update.
    virtual void OnFirstFrame() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    /// Valid from OnBuild on, and to the end of the frame in which the node is destroyed.
    Ref<Node> GetNode() const;
    Node& Self() const { return *m_Node; }
    /// Short for the same calls on its node.
    Vec3 Position() const;
    template <class T>
    Ref<T> GetComponent() const;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node.
    bool IsActiveAndEnabled() const { return m_IsLive; }
    /// Removes this component alone, now.
    void DestroyComponent();
    /// The class's name without its namespace.
    std::string ClassName() const;
    /// In `OnCreate`: whether this component is being created by a scene change, which waits for it over frames.
    bool MayTakeFrames() const;

    /// Runs it up to its first wait. It stops when the node is deactivated or destroyed, and does not start
    /// on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineEpoch; }

    enum Hook : uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4, TRIGGER_STAY = 8 };
    bool HasHook(Hook hook) const { return (m_Hooks & hook) != 0; }

    /// The frequent hooks that T overrides; the engine skips the others.
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Plain = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        const bool noFixed = requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), Plain>; };
        const bool noUpdate = requires { requires std::is_same_v<decltype(&T::OnUpdate), Plain>; };
        const bool noLate = requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Plain>; };
        const bool noStay = requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Contact>; };
        return (noFixed ? 0 : FIXED_UPDATE) | (noUpdate ? 0 : UPDATE) | (noLate ? 0 : LATE_UPDATE) |
               (noStay ? 0 : TRIGGER_STAY);
    }

private:
    friend class Node;
    friend class RoutineTask;
    friend class SceneGraph;
    friend class TemplateBuilder;

    static constexpr int FRAME_HOOKS = 3;

    void SyncHooks();
    void EndLife();

    Node* m_Node = nullptr;
    uint32_t m_RoutineEpoch = 0;
    int m_HookSlots[FRAME_HOOKS] = {-1, -1, -1};
    uint8_t m_Hooks = 0;
    bool m_IsEnabled = true;
    bool m_IsLive = false;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsDying = false;
    /// Created, and its hooks held back until the rest of its creation is done.
    bool m_IsHeldBack = false;
};

/// A component class that templates can name.
struct ComponentType {
    const char* name;
    uint8_t hooks;
    /// Null for an abstract class.
    std::unique_ptr<Component> (*make)();
    // Whether one class derives from another is asked of the exception mechanism, which needs no instance.
    void (*throwPointer)();
    bool (*catchesPointer)(void (*throwPointer)());

    template <class T>
    static bool Register(const char* name) {
        ComponentType type{name, Component::HooksOf<T>(), nullptr, [] { throw static_cast<T*>(nullptr); },
                           [](void (*throwOther)()) {
                               try {
                                   throwOther();
                               } catch (T*) {
                                   return true;
                               } catch (...) {
                               }
                               return false;
                           }};
        if constexpr (std::is_default_constructible_v<T>) {
            type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return Add(type);
    }

    static const ComponentType* Find(std::string_view name);

private:
    static bool Add(const ComponentType& type);
};

/// In the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool IS_REGISTERED_##Class = ::qv::ComponentType::Register<Class>(#Class)

}  // namespace qv
