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
    // A room may still be adding its walls.
    Engine::Get<Navigation>().m_Unbaked = this;
}

std::unique_ptr<NavMesh> NavSurface::Bake() const {
    std::vector<Shape> solids;
    Vec2 low{std::numeric_limits<float>::max()}, high = -low;
    for (const Ref<Collider>& collider : Self().GetComponentsInChildren<Collider>()) {
        if (!collider->IsSolid() || !collider->IsEnabled()) continue;
        const Shape& solid = solids.emplace_back(collider->WorldShape());
        low = glm::min(low, Flat(solid.center) - solid.Reach());
        high = glm::max(high, Flat(solid.center) + solid.Reach());
    }
    if (m_Size) {
        low = Flat(Position()) - *m_Size / 2.0f;
        high = low + *m_Size;
    }
    auto mesh = m_Size || !solids.empty() ? NavMesh::Bake(low, high, solids) : nullptr;
    if (!mesh) Log::Fault("{}: there is no floor to walk on", Self().Path());
    return mesh;
}

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

const NavMesh* Navigation::Mesh() {
    if (const Ref<NavSurface> surface = std::exchange(m_Unbaked, nullptr)) {
        m_Mesh = surface->Bake();
        for (NavAgent* agent : m_Agents) agent->ForgetSurface();
    }
    return m_Mesh.get();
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
    const std::vector<Vec2> crowding = Crowding(walkers);
    for (size_t i = 0; i < walkers.size(); ++i) m_Agents[i]->Advance(mesh, crowding[i], seconds);
}

}  // namespace qv
