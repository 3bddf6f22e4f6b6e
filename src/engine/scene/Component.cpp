/*
 * Turns a component's flags and its node's activity into hook calls. Creation, enabling and
 * disabling go through SyncHooks, which compares the wanted state with m_IsLive and acts only on a
 * difference. EndLife marks the component as dying and takes the same path, so a live component is
 * disabled before OnDestroy. Component types are kept in a map by name.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"
#include "engine/scene/detail/RoutineScheduler.h"
#include "engine/scene/detail/SceneGraph.h"
#include "engine/scene/detail/TypeName.h"

namespace qv {
namespace {

// Filled before main, and constant after.
std::map<std::string_view, ComponentType>& RegisteredTypes() {
    // Built on the first call, so registrations in other source files may run in whatever order.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

Ref<Node> Component::GetNode() const {
    return m_Node;
}

Vec3 Component::Position() const {
    return m_Node->Position();
}

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    // Before the component has a node only the flag is stored, since SyncHooks reads m_Node.
    if (m_Node) SyncHooks();
}

void Component::DestroyComponent() {
    Engine::Get<SceneGraph>().Destroy(*this);
}

std::string Component::ClassName() const {
    return TypeName(typeid(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Node->IsActive() || m_IsDying) return {};
    return Engine::Get<RoutineScheduler>().Start(*this, std::move(routine));
}

bool Component::MayTakeFrames() const {
    return Engine::Get<SceneGraph>().IsWakingScene(*this);
}

// Catches the hooks up with the flags. Any hook may change the flags again and come back here.
void Component::SyncHooks() {
    if (!m_IsCreated && !m_IsDying && m_Node->IsActive()) {
        // Set before the hook runs, so that a nested call does not create the component twice.
        m_IsCreated = true;
        Guarded("the creation", this, [this] { OnCreate(); });
        if (MayTakeFrames() && IsBeingMade()) m_IsHeldBack = true;
    }
    // Worked out after OnCreate, which may have changed the flags.
    const bool isLive = m_IsEnabled && !m_IsDying && !m_IsHeldBack && m_Node->IsActive();
    if (m_IsLive == isLive) return;
    m_IsLive = isLive;
    if (isLive) {
        Engine::Get<SceneGraph>().Enlist(*this);
        Guarded("the enabling", this, [this] { OnEnable(); });
    } else {
        Engine::Get<SceneGraph>().Delist(*this);
        Guarded("the disabling", this, [this] { OnDisable(); });
    }
}

void Component::EndLife() {
    if (m_IsDying) return;
    // Comes first: it makes isLive false, keeps SyncHooks from creating a component that never was
    // active, and makes StartRoutine refuse.
    m_IsDying = true;
    StopAllRoutines();
    SyncHooks();
    if (m_IsCreated) Guarded("the destruction", this, [this] { OnDestroy(); });
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : &found->second;
}

bool ComponentType::Add(const ComponentType& type) {
    // The key is a view of the text behind type.name, which must outlive the map; the macro passes
    // a literal. A repeated name keeps the first type and returns false.
    return RegisteredTypes().emplace(type.name, type).second;
}

}  // namespace qv
