#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

/// Owns the nodes, and runs the components' frame hooks in the order in which they were enabled.
class SceneGraph {
public:
    enum FrameHook { FIXED_UPDATE, UPDATE, LATE_UPDATE };

    std::vector<Node*> roots;
    std::vector<Node*> dormantRoots;

    /// A node in no scene, or a child of one; no hook runs on it until it is woken.
    Node& MakeDormant(std::string name, Node* parent);
    /// Puts dormant roots into the scene. All count as active before the first hook runs.
    void Wake(const std::vector<Node*>& nodes, Node* parent);
    /// Wakes a new scene's roots as `Wake` does, except that a component whose creation goes on over frames
    /// (`Component::IsBeingMade`) holds back the creation of those after it until it is whole, in a later frame. True
    /// once every component is created; until then, `WakeMore` goes on with it once a frame.
    bool WakeScene(const std::vector<Node*>& nodes);
    /// The next share of the scene's waking: the share of the component being made, or, once that is whole, the
    /// creation of those after it up to the next that takes frames. True once all are created.
    bool WakeMore();
    bool IsWaking() const { return !m_Waking.empty(); }
    /// Whether `component` is the one that the scene's waking is creating or making now.
    bool IsWakingScene(const Component& component) const { return m_WakingNow == &component; }

    /// A number that no node has had.
    uint64_t NextStamp() { return ++m_Stamps; }

    void Enlist(Component& component);
    void Delist(Component& component);
    void RunStarts();
    void Run(FrameHook hook);
    /// Calls `tell` on each enabled component, in tree order.
    void Broadcast(const char* hookName, const std::function<void(Component&)>& tell);

    void DestroyAt(Node& node, double time);
    void Destroy(Node& node);
    void Destroy(Component& component);
    void DestroyScene(bool withPersistent);
    void DestroyDue();
    /// At the end of a frame: the oldest of what was destroyed, up to a share, so that a scene's teardown is paid
    /// over the frames that follow instead of in one. What is destroyed is gone at once all the same: no hook of it
    /// runs and no Ref or walk finds it; only its memory waits.
    void FreeDestroyed();
    /// Everything, as the engine ends.
    void FreeAllDestroyed();
    /// Destroyed and not yet freed.
    size_t UnfreedCount() const { return m_Destroyed.size(); }

    /// What one frame's end frees at most: far more than a battle destroys in a frame, a share of a menu's scene.
    static constexpr size_t FREED_A_FRAME = 500;

private:
    struct Doomed {
        Ref<Node> node;
        double time;
    };

    /// Links the roots in and marks them active: the components to catch up, in tree order.
    std::vector<Component*> PutIn(const std::vector<Node*>& nodes, Node* parent);
    bool IsOfWakingScene(const Node& node) const;
    void EndLives(Node& node);
    void Bury(Node& node);

    /// Delisting leaves a null, so that a hook may do it while the list is walked.
    std::array<std::vector<Component*>, Component::FRAME_HOOKS> m_Hooked;
    /// How many such nulls a list holds. It is closed up before it is walked once they are a quarter of it: closing
    /// up tells every component after the first gap its new place, a write to each, which a swarm of shots that lose
    /// one of theirs in most frames would otherwise pay in every frame.
    std::array<size_t, Component::FRAME_HOOKS> m_Gaps{};
    std::vector<Ref<Component>> m_Starting;
    /// The scene's components that are still to be created or made whole, from `m_WakeNext` on.
    std::vector<Ref<Component>> m_Waking;
    size_t m_WakeNext = 0;
    const Component* m_WakingNow = nullptr;
    /// While a scene wakes, the components of it that are enabled wait here, in order, for their frame hooks.
    std::vector<Ref<Node>> m_WakingRoots;
    std::vector<Ref<Component>> m_HeldHooks;
    std::vector<Doomed> m_Doomed;
    std::deque<std::unique_ptr<Object>> m_Destroyed;
    /// While lives end, what each node of the tree had when its turn came, a stretch of these for each node in the
    /// chain from the root: a copy of its own for every node of a whole scene cost as much as the hooks.
    std::vector<Component*> m_EndingComponents;
    std::vector<Node*> m_EndingChildren;
    uint64_t m_Stamps = 0;
};

}  // namespace qv
