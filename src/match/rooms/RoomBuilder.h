#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace qv {

class NavMesh;
class Scenery;

/// Builds a room a part at a time, so that a big one, a boss's arena, costs no long frame: its nodes, its dressing,
/// its scenery's merging in slices, and its walkable surface, baked on a thread of its own meanwhile. It stays switched
/// off, and unseen, until it is taken; one that is never taken is destroyed with the builder. The room comes out the
/// same however it is split.
class RoomBuilder {
public:
    /// How many vertices of scenery a part merges at most (and 400 pieces): at a gate, where the room must be whole
    /// within the wait there; and behind the loading screen, which has no such bound, so its frames are kept short.
    static constexpr size_t VERTICES_AT_A_GATE = 16000;
    static constexpr size_t VERTICES_BEHIND_LOADING = 5000;

    explicit RoomBuilder(Template prefab, size_t verticesPerPart = VERTICES_AT_A_GATE);
    ~RoomBuilder();
    RoomBuilder(const RoomBuilder&) = delete;
    RoomBuilder& operator=(const RoomBuilder&) = delete;

    const Template& Prefab() const { return m_Prefab; }
    /// Does the next part. False once all is done.
    bool BuildSome();
    /// All that is left is the walkable surface's baking, on its own thread, if even that.
    bool IsLeftToItsThread() const { return m_Part == Part::BAKING || m_Part == Part::DONE; }
    /// Finishes what is left and switches the room on: its hooks run, and it takes over the walkable surface.
    Ref<Node> Take();

private:
    enum class Part { NODES, DRESSING, SCENERY, SURFACE, BAKING, DONE };

    void TakeSurface();

    Template m_Prefab;
    Ref<Node> m_Room;
    Part m_Part = Part::NODES;
    std::vector<Ref<Scenery>> m_Sceneries;
    size_t m_Merging = 0;
    size_t m_VerticesPerPart;
    std::future<std::unique_ptr<NavMesh>> m_Surface;
};

}  // namespace qv
