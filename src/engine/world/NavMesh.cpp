/*
 * Bakes a flat floor with solids on it into a polygon mesh, and answers questions about places and
 * ways on it. Bake rasterises the floor with Recast, turns the cells into polygons and loads them
 * into a Detour mesh, each stage needing the one before. Nearest gives a spot, a point with the
 * polygon under it, and Trace, Slide and FindPath start from such a spot. All of this works in the
 * plane, with the floor's top at height 0.
 */
#include "engine/world/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace qv {
namespace {

// Walkers keep a third of a unit from solids: a gap of one unit stays open, and wherever a body of that radius or
// more can stand is on the surface.
constexpr float CELL = 1.0f / 6;
// Two cells of a sixth make that third: a gap of one unit is six cells wide, and two of them stay
// open.
constexpr int MARGIN_CELLS = 2;
constexpr float CELL_HEIGHT = 0.5f;
constexpr int HEADROOM_CELLS = 3;
// Region sizes count cells of 1/36 square unit, so 8 cells are about 0.22 square units and 400
// about 11.
constexpr int SMALLEST_REGION_CELLS = 8;
constexpr int MERGED_REGION_CELLS = 400;
constexpr float OUTLINE_ERROR_CELLS = 0.8f;
constexpr unsigned short WALKABLE = 1;

constexpr int SEARCH_NODES = 2048;
constexpr int LONGEST_PATH = 256;
// The start takes one of these places, so a path yields at most 31 corners.
constexpr int MOST_CORNERS = 32;
/// A stopped trace ends this far short of the edge, so that its end is itself on the surface.
constexpr float EDGE_GAP = 0.01f;

/// A point as the navigation library takes it.
struct Point {
    Point() = default;
    // The second flat coordinate is the library's z, as its y points up.
    explicit Point(Vec2 flat) : xyz{flat.x, 0, flat.y} {}
    operator float*() { return xyz; }
    Vec2 Flat() const { return {xyz[0], xyz[2]}; }

    float xyz[3] = {};
};

// Ties an object to the library's own release function, so it is freed on every way out, also when
// a later stage fails.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*release)(T*)) {
    return {object, release};
}

bool LayFloor(rcContext& context, rcHeightfield& field, Vec2 floorMin, Vec2 floorMax, std::span<const Shape> solids) {
    const glm::ivec2 cells = glm::round((floorMax - floorMin) / CELL);
    // The field begins one cell height below zero, so a floor span from 0 to 1 has its top at -0.5
    // + 0.5 = 0.
    const Vec3 low{floorMin.x, -CELL_HEIGHT, floorMin.y}, high{floorMax.x, CELL_HEIGHT, floorMax.y};
    if (cells.x <= 0 || cells.y <= 0 ||
        !rcCreateHeightfield(&context, field, cells.x, cells.y, &low.x, &high.x, CELL, CELL_HEIGHT)) {
        return false;
    }

    std::vector<bool> blocked(cells.x * cells.y);
    for (const Shape& solid : solids) {
        const Vec2 middle = Flat(solid.center) - floorMin;
        // The spare cell on each side makes up for the cut to whole numbers: a solid 2 units in
        // with a reach of 0.5 covers 9 to 15, and 8 to 16 are tested. For a solid wholly off the
        // floor the first cell ends up past the last, and nothing is tested.
        const glm::ivec2 first = glm::max(glm::ivec2((middle - solid.Reach()) / CELL) - 1, 0);
        const glm::ivec2 last = glm::min(glm::ivec2((middle + solid.Reach()) / CELL) + 1, cells - 1);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 cellMiddle = floorMin + (Vec2(x, z) + 0.5f) * CELL;
                if (WayOut(solid, cellMiddle, CELL / 4) != Vec2(0)) blocked[z * cells.x + x] = true;
            }
        }
    }
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            // A blocked cell gets no span at all, which leaves a hole in the floor.
            if (!blocked[z * cells.x + x]) rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 0);
        }
    }
    return true;
}

// The order matters: the margin is taken off before the regions are formed, or they would reach up
// to the solids, and the regions need the distance field. The first failure ends the chain, and a
// floor without a single polygon counts as one.
bool BuildPolygons(rcContext& context, rcHeightfield& field, rcPolyMesh& polygons) {
    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildCompactHeightfield(&context, HEADROOM_CELLS, 0, field, *open) &&
           rcErodeWalkableArea(&context, MARGIN_CELLS, *open) && rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, 0, SMALLEST_REGION_CELLS, MERGED_REGION_CELLS) &&
           rcBuildContours(&context, *open, OUTLINE_ERROR_CELLS, 0, *outlines) &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

bool Load(dtNavMesh& mesh, rcPolyMesh& polygons) {
    // Recast leaves the flags at zero, and a query filter passes over polygons that have none.
    std::fill_n(polygons.flags, polygons.npolys, WALKABLE);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // The vertices are stored in whole cells, so these must be the sizes the field was made with.
    params.cs = CELL;
    params.ch = CELL_HEIGHT;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // Once init succeeds the mesh owns the data and frees it; until then it has to be freed here.
    if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
    dtFree(data);
    return false;
}

const dtQueryFilter EVERYWHERE;

}  // namespace

// Gives null if any stage fails. The query keeps a plain pointer to the mesh, so the two are held
// together and the mesh must not be replaced alone.
std::unique_ptr<NavMesh> NavMesh::Bake(Vec2 floorMin, Vec2 floorMax, std::span<const Shape> solids) {
    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    auto baked = std::make_unique<NavMesh>();
    baked->m_FloorMin = floorMin;
    baked->m_FloorMax = floorMax;
    baked->m_Mesh = Owned(dtAllocNavMesh(), dtFreeNavMesh);
    baked->m_Query = Owned(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    const bool built = LayFloor(context, *field, floorMin, floorMax, solids) &&
                       BuildPolygons(context, *field, *polygons) && Load(*baked->m_Mesh, *polygons) &&
                       dtStatusSucceed(baked->m_Query->init(baked->m_Mesh.get(), SEARCH_NODES));
    return built ? std::move(baked) : nullptr;
}

std::optional<NavMesh::Spot> NavMesh::Snap(Vec2 point, float reach) const {
    const Vec3 extents{reach, 2 * CELL_HEIGHT, reach};
    dtPolyRef polygon = 0;
    Point nearest;
    m_Query->findNearestPoly(Point(point), glm::value_ptr(extents), &EVERYWHERE, &polygon, nearest);
    // The library searches a box, and a find in its corner can be too far: at a reach of 0.5 the
    // corner is 0.71 away.
    if (polygon == 0 || glm::distance(nearest.Flat(), point) > reach) return std::nullopt;
    return Spot{nearest.Flat(), polygon};
}

NavMesh::Spot NavMesh::Nearest(Vec2 point) const {
    // A search costs as much as the area it covers, also outside the floor.
    point = glm::clamp(point, m_FloorMin, m_FloorMax);
    // Widens the search only when the smaller one finds nothing. The last reach is the floor's
    // diagonal, which spans the floor from any point on it.
    for (const float reach : {0.5f, 4.0f, Distance(m_FloorMin, m_FloorMax)}) {
        if (const auto spot = Snap(point, reach)) return *spot;
    }
    return {point};
}

// Nothing returned means the way is free; otherwise it is the point where the way stops. An edge
// hit halfway along 2 units gives a share of 0.5 - 0.005, which is 0.99 units from the start.
std::optional<Vec2> NavMesh::Trace(Spot from, Vec2 to) const {
    float share = 0;
    Point normal;
    int crossed = 0;
    m_Query->raycast(from.polygon, Point(from.point), Point(to), &EVERYWHERE, &share, normal, nullptr, &crossed, 0);
    if (share >= 1) return std::nullopt;
    const float length = glm::distance(from.point, to);
    // This also catches a way of no length, which would divide by zero below.
    if (length * share <= EDGE_GAP) return from.point;
    return glm::mix(from.point, to, share - EDGE_GAP / length);
}

NavMesh::Spot NavMesh::Slide(const Spot& from, Vec2 to) const {
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    Point end;
    m_Query->moveAlongSurface(from.polygon, Point(from.point), Point(to), &EVERYWHERE, end, visited.data(), &count,
                              visited.size());
    // The last polygon visited is the one under the end, and the next query starts from it. With
    // none visited the spot stays as it was.
    return count > 0 ? Spot{end.Flat(), visited[count - 1]} : from;
}

// False does not mean there are no corners: if the target can't be reached, they lead to the
// nearest place the search got to. They are empty only when no way at all came back.
bool NavMesh::FindPath(const Spot& from, const Spot& to, std::vector<Vec2>& corners) const {
    corners.clear();
    std::array<dtPolyRef, LONGEST_PATH> polygons;
    int length = 0;
    m_Query->findPath(from.polygon, to.polygon, Point(from.point), Point(to.point), &EVERYWHERE, polygons.data(),
                      &length, LONGEST_PATH);
    if (length == 0) return false;

    std::array<Vec3, MOST_CORNERS> points;
    int count = 0;
    m_Query->findStraightPath(Point(from.point), Point(to.point), polygons.data(), length, &points[0].x, nullptr,
                              nullptr, &count, MOST_CORNERS);
    // The first point is the start itself, which a walker has no need to head for.
    for (int i = 1; i < count; ++i) corners.push_back(Flat(points[i]));
    return polygons[length - 1] == to.polygon;
}

}  // namespace qv
