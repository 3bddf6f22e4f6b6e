#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/world/Shape.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace qv {

/// The walkable part of a flat floor, and the searches on it. All points are (x, z).
class NavMesh {
public:
    /// A point on the surface.
    struct Spot {
        Vec2 point{0};
        std::uint32_t polygon = 0;
    };

    /// Nothing when no part of the floor is walkable.
    static std::unique_ptr<NavMesh> Bake(Vec2 floorMin, Vec2 floorMax, std::span<const Shape> solids);

    /// The nearest spot that is no further than `reach`.
    std::optional<Spot> Snap(Vec2 point, float reach) const;
    /// The nearest spot, however far.
    Spot Nearest(Vec2 point) const;
    /// Where a straight walk is stopped, or nothing when it arrives.
    std::optional<Vec2> Trace(Spot from, Vec2 to) const;
    /// Where a short move ends, sliding along the edges.
    Spot Slide(const Spot& from, Vec2 to) const;
    /// Fills in the corners of the way, without its start. False when it can only end near `to`.
    bool FindPath(const Spot& from, const Spot& to, std::vector<Vec2>& corners) const;

private:
    Vec2 m_FloorMin, m_FloorMax;
    std::shared_ptr<dtNavMesh> m_Mesh;
    std::shared_ptr<dtNavMeshQuery> m_Query;
};

}  // namespace qv
