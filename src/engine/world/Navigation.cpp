/*
 * Keeps the one walkable surface, answers path questions on it and moves the agents over it each
 * frame. When a surface component is enabled, it either hands over a mesh baked earlier or
 * registers itself, and the next call to Mesh() bakes it from the solid colliders below its node.
 * The static queries all go through Mesh(), so a query made before Update already sees the new
 * surface. Points are flattened to (x, z) on the way in and get the caller's height back on the
 * way out.
 */
#include "engine/world/Navigation.h"

#include <limits>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"
#include "engine/world/Crowding.h"
#include "engine/world/NavAgent.h"
#include "engine/world/NavMesh.h"

namespace qv {
namespace {

/// Wide enough for whatever lies in the margin along a wall or in a corner.
constexpr float BESIDE_THE_SURFACE = 0.75f;

}  // namespace

REGISTER_COMPONENT(NavSurface);

void NavSurface::Describe(Fields& fields) {
    fields("m_Size", m_Size);
}

void NavSurface::OnEnable() {
    auto& navigation = Engine::Get<Navigation>();
    // The exchange clears the flag, so a mesh baked ahead serves one enabling only. Clearing
    // m_Unbaked keeps a surface that was still waiting from replacing this one at the next Mesh()
    // call.
    if (std::exchange(m_IsBakedAhead, false)) {
        navigation.m_Unbaked = nullptr;
        return navigation.TakeMesh(std::move(m_BakedAhead));
    }
    // A room may still be adding its walls.
    navigation.m_Unbaked = this;
}

std::unique_ptr<NavMesh> NavFloor::Bake() const {
    return hasFloor ? NavMesh::Bake(low, high, solids) : nullptr;
}

std::unique_ptr<NavMesh> NavSurface::Bake() const {
    auto mesh = Floor().Bake();
    if (!mesh) Log::Fault("{}: there is no floor to walk on", Self().Path());
    return mesh;
}

void NavSurface::SetBakedAhead(std::unique_ptr<NavMesh> mesh) {
    if (!mesh) Log::Fault("{}: there is no floor to walk on", Self().Path());
    m_BakedAhead = std::move(mesh);
    // The flag is kept apart from the pointer because null is a result too: OnEnable then installs
    // it instead of baking again.
    m_IsBakedAhead = true;
}

NavFloor NavSurface::Floor(bool whileOff) const {
    // Those under a node that is switched off on its own stay off when this one is switched on.
    const auto willBeOn = [&](const Node& node) {
        // Stops below this node without testing it, since it is the one still to be switched on.
        for (const Node* above = &node; above && above != &Self(); above = above->Parent().Get()) {
            if (!above->IsActiveSelf()) return false;
        }
        return true;
    };
    NavFloor floor;
    // Starts as an inside-out rectangle, so the first solid sets both corners.
    floor.low = Vec2(std::numeric_limits<float>::max());
    floor.high = -floor.low;
    for (const Ref<Collider>& collider : Self().GetComponentsInChildren<Collider>(whileOff)) {
        if (!collider->IsSolid() || !collider->IsEnabled() || (whileOff && !willBeOn(collider->Self()))) continue;
        const Shape& solid = floor.solids.emplace_back(collider->WorldShape());
        floor.low = glm::min(floor.low, Flat(solid.center) - solid.Reach());
        floor.high = glm::max(floor.high, Flat(solid.center) + solid.Reach());
    }
    // A set size replaces the rectangle found from the solids, which still stand as obstacles.
    // Size (10, 6) round (1, 2) gives low (-4, -1) and high (6, 5).
    if (m_Size) {
        floor.low = Flat(Position()) - *m_Size / 2.0f;
        floor.high = floor.low + *m_Size;
    }
    // With neither a size nor a solid, the corners still hold their extreme start values, and this
    // flag keeps Bake from using them.
    floor.hasFloor = m_Size || !floor.solids.empty();
    return floor;
}

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

const NavMesh* Navigation::Mesh() {
    // Empties m_Unbaked before baking, so a registered surface is baked once even when the result
    // is null.
    if (const Ref<NavSurface> surface = std::exchange(m_Unbaked, nullptr)) TakeMesh(surface->Bake());
    return m_Mesh.get();
}

void Navigation::TakeMesh(std::unique_ptr<NavMesh> mesh) {
    m_Mesh = std::move(mesh);
    for (NavAgent* agent : m_Agents) agent->ForgetSurface();
}

std::optional<Vec3> Navigation::Trace(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Engine::Get<Navigation>().Mesh();
    const auto stop = mesh ? mesh->Trace(mesh->Nearest(Flat(from)), Flat(to)) : std::nullopt;
    if (!stop) return std::nullopt;
    return Vec3(stop->x, from.y, stop->y);
}

bool Navigation::HasPath(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Engine::Get<Navigation>().Mesh();
    if (!mesh) return true;
    // Both ends may lie up to 0.75 off the surface. Route takes the nearest spot at any distance,
    // so it can give a way where this says there is none.
    const auto start = mesh->Snap(Flat(from), BESIDE_THE_SURFACE), end = mesh->Snap(Flat(to), BESIDE_THE_SURFACE);
    std::vector<Vec2> corners;
    return start && end && mesh->FindPath(*start, *end, corners);
}

std::vector<Vec3> Navigation::Route(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Engine::Get<Navigation>().Mesh();
    if (!mesh) return {to};
    std::vector<Vec2> corners;
    mesh->FindPath(mesh->Nearest(Flat(from)), mesh->Nearest(Flat(to)), corners);
    std::vector<Vec3> route;
    route.reserve(corners.size());
    for (const Vec2& corner : corners) route.emplace_back(corner.x, from.y, corner.y);
    return route;
}

Vec3 Navigation::Snap(Vec3 point) {
    const NavMesh* mesh = Engine::Get<Navigation>().Mesh();
    if (!mesh) return point;
    const Vec2 nearest = mesh->Nearest(Flat(point)).point;
    return {nearest.x, point.y, nearest.y};
}

void Navigation::Update() {
    // Baking here puts its cost in the frame that builds the room, not in the middle of a fight.
    const NavMesh* mesh = Mesh();
    const float seconds = Time::Delta();
    if (seconds <= 0) return;

    std::vector<Walker> walkers;
    walkers.reserve(m_Agents.size());
    for (const NavAgent* agent : m_Agents)
        walkers.push_back({Flat(agent->Position()), agent->m_Radius, agent->IsWalking()});
    // The positions are gathered before anyone moves, so the crowding does not depend on the order
    // of the agents. Entry i belongs to m_Agents[i], so that list must keep its order until the
    // loop ends.
    const std::vector<Vec2> crowding = Crowding(walkers);
    for (size_t i = 0; i < walkers.size(); ++i) m_Agents[i]->Advance(mesh, crowding[i], seconds);
}

}  // namespace qv
