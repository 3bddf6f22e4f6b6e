#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/world/Shape.h"

namespace qv {

class NavAgent;
class NavMesh;

/// What a walkable surface is baked from: the floor's rectangle and the solids that stand on it.
struct NavFloor {
    Vec2 low{0}, high{0};
    std::vector<Shape> solids;
    bool hasFloor = false;

    /// Null when there is no floor. It reads nothing else, so it may run on any thread.
    std::unique_ptr<NavMesh> Bake() const;
};

/// Makes the floor among the solid colliders below its node the walkable surface, from when it is enabled.
/// The surface outlives it, until another takes over.
class NavSurface final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    std::unique_ptr<NavMesh> Bake() const;
    /// `whileOff`: from the colliders that will be on once the node is switched on, while it is still off.
    NavFloor Floor(bool whileOff = false) const;
    /// The surface baked from Floor(true) while the node was off, taken over at no cost when it is switched on. A wall
    /// added or switched after that is left out of it.
    void SetBakedAhead(std::unique_ptr<NavMesh> mesh);

private:
    /// The floor's width and depth round the node. Without them it is the rectangle that holds all the solids.
    std::optional<Vec2> m_Size;
    std::unique_ptr<NavMesh> m_BakedAhead;
    bool m_IsBakedAhead = false;
};

/// Answers questions about the walkable surface and moves the agents on it. Heights are ignored, and answers keep the
/// height of the point given. Before the first surface, everywhere is walkable.
class Navigation final : public System {
public:
    /// Where a straight walk is stopped, or nothing when it arrives. It starts from the surface's nearest point.
    static std::optional<Vec3> Trace(Vec3 from, Vec3 to);
    /// Whether both points are on or beside the surface, with a complete way between them.
    static bool HasPath(Vec3 from, Vec3 to);
    /// The corners of the way, without its start. It ends as near to `to` as the surface allows.
    static std::vector<Vec3> Route(Vec3 from, Vec3 to);
    /// The surface's nearest point.
    static Vec3 Snap(Vec3 point);

    Navigation();
    ~Navigation() override;
    void Update() override;

private:
    friend class NavAgent;
    friend class NavSurface;

    /// Null before the first surface.
    const NavMesh* Mesh();
    void TakeMesh(std::unique_ptr<NavMesh> mesh);

    Ref<NavSurface> m_Unbaked;
    std::unique_ptr<NavMesh> m_Mesh;
    std::vector<NavAgent*> m_Agents;
};

}  // namespace qv
