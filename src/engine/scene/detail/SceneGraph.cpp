#include "engine/scene/detail/SceneGraph.h"

#include <algorithm>

#include "engine/scene/Callback.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/FrameClock.h"

namespace qv {
namespace {

struct HookInfo {
    Component::Hook flag;
    void (Component::*call)();
    const char* name;
};

constexpr HookInfo HOOKS[] = {
    {Component::FIXED_UPDATE, &Component::OnFixedUpdate, "the fixed update"},
    {Component::UPDATE, &Component::OnUpdate, "the update"},
    {Component::LATE_UPDATE, &Component::OnLateUpdate, "the late update"},
};

/// How many places ahead a hook's components are fetched while one runs.
constexpr size_t FETCH_AHEAD = 4;

}  // namespace

Node& SceneGraph::MakeDormant(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name));
    node.m_ComponentsStamp = NextStamp();
    node.LinkParent(parent);
    node.m_IsDormant = !parent;
    node.Siblings().push_back(&node);
    node.MarkSiblingsChanged();
    return node;
}

std::vector<Component*> SceneGraph::PutIn(const std::vector<Node*>& nodes, Node* parent) {
    std::vector<Component*> changed;
    for (Node* node : nodes) {
        std::erase(node->Siblings(), node);
        node->MarkSiblingsChanged();
        node->m_IsDormant = false;
        node->LinkParent(parent);
        node->Siblings().push_back(node);
        node->MarkSiblingsChanged();
        node->MarkWorldStale();
        node->SpreadActive(!parent || parent->m_IsActive, changed);
    }
    return changed;
}

void SceneGraph::Wake(const std::vector<Node*>& nodes, Node* parent) {
    for (Component* component : PutIn(nodes, parent)) component->SyncHooks();
}

bool SceneGraph::WakeScene(const std::vector<Node*>& nodes) {
    m_WakingRoots.assign(nodes.begin(), nodes.end());
    const std::vector<Component*> changed = PutIn(nodes, nullptr);
    m_Waking.assign(changed.begin(), changed.end());
    m_WakeNext = 0;
    return WakeMore();
}

// Until the whole scene is created, its components' frame hooks wait, so that none of them runs in a frame in which
// the managers after it are not yet there; they then run in the order of a scene made in one frame.
bool SceneGraph::WakeMore() {
    while (m_WakeNext < m_Waking.size()) {
        Component* component = m_Waking[m_WakeNext].Get();
        if (!component) {
            ++m_WakeNext;
            continue;
        }
        m_WakingNow = component;
        if (component->m_IsHeldBack) {
            // A fault ends its making: it is taken as whole, as a component whose creation hook failed is.
            const bool isMade = !Guarded("the creation", component, [component] { component->MakeMore(); }) ||
                                !component->IsBeingMade();
            m_WakingNow = nullptr;
            if (!isMade) return false;
            component->m_IsHeldBack = false;
            component->SyncHooks();
            ++m_WakeNext;
            // Those after it are created in the next frame, which is not the one of its last share.
            if (m_WakeNext < m_Waking.size()) return false;
            break;
        }
        component->SyncHooks();
        m_WakingNow = nullptr;
        if (component->m_IsHeldBack) return false;
        ++m_WakeNext;
    }
    m_Waking.clear();
    m_WakeNext = 0;
    m_WakingRoots.clear();
    for (const Ref<Component>& held : std::exchange(m_HeldHooks, {})) {
        if (Component* component = held.Get(); component && component->m_IsLive) Enlist(*component);
    }
    return true;
}

bool SceneGraph::IsOfWakingScene(const Node& node) const {
    const Node* root = &node;
    while (root->m_Parent) root = root->m_Parent;
    return std::ranges::any_of(m_WakingRoots, [root](const Ref<Node>& waking) { return waking.Get() == root; });
}

void SceneGraph::Enlist(Component& component) {
    if (!m_WakingRoots.empty() && IsOfWakingScene(*component.m_Node)) {
        if (!std::ranges::count(m_HeldHooks, Ref<Component>(&component))) m_HeldHooks.emplace_back(&component);
        return;
    }
    if (!component.m_IsStarted) m_Starting.emplace_back(&component);
    for (int hook = 0; hook < Component::FRAME_HOOKS; ++hook) {
        if (!component.HasHook(HOOKS[hook].flag)) continue;
        component.m_HookSlots[hook] = static_cast<int>(m_Hooked[hook].size());
        m_Hooked[hook].push_back(&component);
    }
}

void SceneGraph::Delist(Component& component) {
    for (int hook = 0; hook < Component::FRAME_HOOKS; ++hook) {
        const int slot = std::exchange(component.m_HookSlots[hook], -1);
        if (slot < 0) continue;
        m_Hooked[hook][slot] = nullptr;
        ++m_Gaps[hook];
    }
}

void SceneGraph::RunStarts() {
    // By index: a start may add more.
    for (size_t i = 0; i < m_Starting.size(); ++i) {
        Component* component = m_Starting[i].Get();
        if (!component || !component->m_IsLive || component->m_IsStarted) continue;
        component->m_IsStarted = true;
        Guarded("the start", component, [component] { component->OnFirstFrame(); });
    }
    m_Starting.clear();
}

void SceneGraph::Run(FrameHook hook) {
    RunStarts();
    std::vector<Component*>& components = m_Hooked[hook];
    if (m_Gaps[hook] > 0 && m_Gaps[hook] * 4 >= components.size()) {
        m_Gaps[hook] = 0;
        int kept = 0;
        for (Component* component : components) {
            if (!component) continue;
            component->m_HookSlots[hook] = kept;
            components[kept++] = component;
        }
        components.resize(kept);
    }

    // The components lie all over the heap: asking for those a few places on lets their fetches overlap. Most hooks
    // read where their node is, which takes the node and then its transform: each is asked for once the one before it
    // has had time to arrive.
    const HookInfo& info = HOOKS[hook];
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * FETCH_AHEAD < count) __builtin_prefetch(components[i + 2 * FETCH_AHEAD]);
        if (i + FETCH_AHEAD < count && components[i + FETCH_AHEAD])
            __builtin_prefetch(components[i + FETCH_AHEAD]->m_Node);
        if (i + FETCH_AHEAD / 2 < count && components[i + FETCH_AHEAD / 2])
            __builtin_prefetch(components[i + FETCH_AHEAD / 2]->m_Node->m_Transform);
        Component* component = components[i];
        if (component) Guarded(info.name, component, [&] { (component->*info.call)(); });
    }
}

void SceneGraph::Broadcast(const char* hookName, const std::function<void(Component&)>& tell) {
    for (Component* component : Node::AllActiveComponents()) {
        if (component->m_IsLive) Guarded(hookName, component, [&] { tell(*component); });
    }
}

void SceneGraph::DestroyAt(Node& node, double time) {
    m_Doomed.push_back({&node, time});
}

void SceneGraph::Destroy(Node& node) {
    if (node.m_IsDying) return;
    node.m_IsDying = true;
    node.RefreshActive();
    EndLives(node);
    // One of those hooks may have destroyed an ancestor, and this node with it.
    if (!node.IsAlive()) return;
    std::erase(node.Siblings(), &node);
    node.MarkSiblingsChanged();
    Bury(node);
}

// A hook may add or take away components and children, and end lives of its own, which stack their stretches above
// this one's and take them off again: so the lists are walked by place, and this node's stretch is taken off at the
// end.
void SceneGraph::EndLives(Node& node) {
    node.m_IsDying = true;
    const size_t firstComponent = m_EndingComponents.size(), firstChild = m_EndingChildren.size();
    for (const auto& component : node.m_Components) m_EndingComponents.push_back(component.get());
    const size_t lastComponent = m_EndingComponents.size();
    for (size_t i = firstComponent; i < lastComponent; ++i) m_EndingComponents[i]->EndLife();
    m_EndingChildren.insert(m_EndingChildren.end(), node.m_Children.begin(), node.m_Children.end());
    const size_t lastChild = m_EndingChildren.size();
    for (size_t i = firstChild; i < lastChild; ++i) {
        if (Node* child = m_EndingChildren[i]; child->m_Parent == &node) EndLives(*child);
    }
    m_EndingComponents.resize(firstComponent);
    m_EndingChildren.resize(firstChild);
}

void SceneGraph::Bury(Node& node) {
    for (Node* child : node.m_Children) Bury(*child);
    for (const auto& component : node.m_Components) component->Expire();
    node.m_IsDying = true;
    node.Expire();
    m_Destroyed.emplace_back(&node);
}

void SceneGraph::Destroy(Component& component) {
    if (component.m_IsDying) return;
    component.EndLife();
    component.Expire();
    auto& siblings = component.m_Node->m_Components;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    m_Destroyed.push_back(std::move(*owner));
    siblings.erase(owner);
    component.m_Node->m_ComponentsStamp = NextStamp();
    component.m_Node->MarkSiblingsChanged();
}

void SceneGraph::DestroyScene(bool withPersistent) {
    // Destruction hooks may make nodes, which go in a further pass.
    constexpr int MOST_PASSES = 16;
    const auto goes = [withPersistent](const Node* root) { return withPersistent || !root->m_IsPersistent; };
    for (int pass = 0; pass < MOST_PASSES && std::ranges::any_of(roots, goes); ++pass) {
        // Newest first, so that the managers outlast what uses them.
        for (Node* root : std::vector(roots.rbegin(), roots.rend())) {
            if (!root->m_Parent && goes(root)) Destroy(*root);
        }
    }
    while (withPersistent && !dormantRoots.empty()) Destroy(*dormantRoots.back());
}

void SceneGraph::DestroyDue() {
    const double now = Time::Now() + FrameClock::TOLERANCE;
    for (size_t i = 0; i < m_Doomed.size(); ++i) {
        const Doomed doomed = m_Doomed[i];
        if (doomed.node && doomed.time <= now) Destroy(*doomed.node);
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.node; });
}

// The share is taken out before it is freed: a destructor may destroy more, which joins the end of the queue.
void SceneGraph::FreeDestroyed() {
    const auto end = m_Destroyed.begin() + static_cast<std::ptrdiff_t>(std::min(m_Destroyed.size(), FREED_A_FRAME));
    std::vector<std::unique_ptr<Object>> share(std::make_move_iterator(m_Destroyed.begin()),
                                               std::make_move_iterator(end));
    m_Destroyed.erase(m_Destroyed.begin(), end);
}

void SceneGraph::FreeAllDestroyed() {
    while (!m_Destroyed.empty()) FreeDestroyed();
}

}  // namespace qv
