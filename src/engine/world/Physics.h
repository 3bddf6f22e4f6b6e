#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/world/Collider.h"

namespace qv {

class Body;
class ColliderIndex;
class ContactFinder;
struct Contact;
struct ContactTally;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Moves the bodies and delivers the contacts of each fixed step, and answers rays. See docs/world.md.
/// Queries see a collider where the last step left it, or where it has been enabled or resized since.
class Physics final : public System {
public:
    static constexpr Vec3 GRAVITY{0, -9.81f, 0};
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    /// The layers of walls and water.
    static LayerMask Scenery();
    /// The nearest hit. The direction need not be normalised; a collider that holds the origin is hit at distance 0.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = UNLIMITED,
                                         LayerMask mask = Scenery());
    /// Every hit, the nearest first.
    static std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length = UNLIMITED,
                                          LayerMask mask = Scenery());
    /// The colliders within `radius` of a point, sideways and in height, the longest enabled first.
    static std::vector<Ref<Collider>> Overlapping(Vec3 center, float radius, LayerMask mask);

    static const ContactTally& Tally();

    Physics();
    ~Physics() override;
    void FixedStep() override;

private:
    friend class Body;
    friend class Collider;

    void Deliver(const Contact& contact);
    void Tell(const Contact& contact, Node& node, Collider& other);
    Collider& Ground();

    LayerMask m_Scenery;
    std::unique_ptr<ColliderIndex> m_Index;
    std::unique_ptr<ContactFinder> m_Finder;
    std::vector<Body*> m_Bodies;
    Ref<Collider> m_Ground;
};

}  // namespace qv
