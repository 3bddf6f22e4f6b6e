/*
 * Runs the fixed physics step and answers ray and overlap queries from one collider index. A step
 * moves the bodies, then lets the index follow the nodes, then finds the contacts and tells the
 * components on both sides. The order matters: contacts are looked up in the index, so it must
 * first learn where the bodies ended. Queries narrow the index by bounds and then test the exact
 * shapes.
 */
#include "engine/world/Physics.h"

#include <algorithm>

#include "engine/scene/Assets.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Time.h"
#include "engine/world/Body.h"
#include "engine/world/ContactFinder.h"

namespace qv {
namespace {

const std::string LAYERS_FILE = "layers.json";
constexpr float LONGEST_RAY = 1e4f;

struct LayerRules {
    void Describe(Fields& fields) {
        fields("layers", layers);
        fields("scenery", scenery);
        fields("meets", meets);
    }

    std::vector<std::string> layers;
    LayerMask scenery;
    std::map<std::string, LayerMask> meets;
};

/// Calls `visit(hit)` for each collider on the ray.
template <class Visit>
void Cast(ColliderIndex& index, Vec3 origin, Vec3 direction, float length, LayerMask mask, Visit visit) {
    direction = Normalized(direction);
    // The default length is infinite, and infinity times a zero component of the direction is not
    // a number. Capping the length first keeps `way` finite.
    length = std::min(length, LONGEST_RAY);
    const Vec3 way = direction * length;
    // The probe is a point at the ray's far end, with the whole ray as the travel that brought it
    // there.
    index.Search(mask, ColliderIndex::BoundsOf({.center = origin + way}, way), [&](const ColliderIndex::Entry& entry) {
        if (const auto hit = CastRay(entry.shape, origin, direction, length)) {
            visit(RayHit{entry.collider, origin + direction * hit->distance, hit->normal, hit->distance});
        }
    });
}

}  // namespace

Physics::Physics() : m_Index(std::make_unique<ColliderIndex>()) {
    try {
        LayerRules rules;
        FromJson(Assets::ReadJson(LAYERS_FILE), rules);
        m_Scenery = rules.scenery;
        m_Finder = std::make_unique<ContactFinder>(rules.meets);
    } catch (const DataError& error) {
        throw error.InFile(Assets::Describe(LAYERS_FILE));
    }
}

// Defined here because the header only declares ColliderIndex and ContactFinder, and unique_ptr
// needs the complete types to delete them.
Physics::~Physics() = default;

LayerMask Physics::Scenery() {
    return Engine::Get<Physics>().m_Scenery;
}

const ContactTally& Physics::Tally() {
    return Engine::Get<Physics>().m_Finder->Tally();
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    std::optional<RayHit> nearest;
    Cast(*Engine::Get<Physics>().m_Index, origin, direction, length, mask, [&](const RayHit& hit) {
        // Only a strictly nearer hit replaces the last, so of two at the same distance the first
        // one found stays.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    std::vector<RayHit> hits;
    Cast(*Engine::Get<Physics>().m_Index, origin, direction, length, mask,
         [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::Overlapping(Vec3 center, float radius, LayerMask mask) {
    ColliderIndex& index = *Engine::Get<Physics>().m_Index;
    // The probe is an upright cylinder, not a ball: with radius 2, a point 1.9 to the side and 1.9
    // higher is still found.
    const Shape probe{.center = center, .halfHeight = radius, .radius = radius};
    std::vector<Ref<Collider>> found;
    index.Search(mask, ColliderIndex::BoundsOf(probe), [&](const ColliderIndex::Entry& entry) {
        if (Overlap(probe, entry.shape)) found.emplace_back(entry.collider);
    });
    // Sorting by serial makes the result independent of the order in which the index is searched.
    std::ranges::sort(found, {}, [&](const Ref<Collider>& collider) { return index.SerialOf(*collider); });
    return found;
}

void Physics::FixedStep() {
    for (Body* body : m_Bodies) body->Advance(Time::FIXED_STEP);
    m_Index->FollowNodes();
    for (const Contact& contact : m_Finder->Find(*m_Index)) Deliver(contact);
}

void Physics::Deliver(const Contact& contact) {
    // A hook called for an earlier contact of this step may have destroyed a collider or changed
    // its serial. The contact is then dropped for both sides.
    const auto isStill = [this](const Ref<Collider>& collider, uint64_t serial) {
        return collider && m_Index->SerialOf(*collider) == serial;
    };
    // Serial 0 on the second side marks the ground, so that side skips the check and Ground()
    // stands in for it.
    const bool isGround = contact.serials.second == 0;
    if (!isStill(contact.first, contact.serials.first)) return;
    if (!isGround && !isStill(contact.second, contact.serials.second)) return;

    // Both sides hear of it even if the first answers by leaving; their memory lasts to the frame's end.
    Collider& first = *contact.first;
    Collider& second = isGround ? Ground() : *contact.second;
    for (const auto& [own, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        if (!other->IsAlive()) continue;
        Tell(contact, own->Self(), *other);
        // The collider's own node hears first, then the extra one, both with the same `other`.
        if (own->m_AlsoTells) Tell(contact, *own->m_AlsoTells, *other);
    }
}

void Physics::Tell(const Contact& contact, Node& node, Collider& other) {
    // A hook may add or remove components.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        // The size and the element are read afresh on each turn, because an index survives a
        // reallocation of the list where an iterator would not.
        Component& component = *node.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        Guarded("a contact", &component, [&] {
            switch (contact.kind) {
                case Contact::Kind::ENTER: return component.OnTriggerEnter(other);
                case Contact::Kind::STAY: return component.OnTriggerStay(other);
                case Contact::Kind::EXIT: return component.OnTriggerExit(other);
            }
        });
    }
}

Collider& Physics::Ground() {
    if (!m_Ground) {
        const Ref<Node> node = Node::Create("Ground");
        node->SetTag("Ground");
        node->SetLayer(m_Finder->GroundLayer());
        node->MakePersistent();
        m_Ground = node->AddComponent<Collider>();
        // It only stands for the ground in contacts; no query should find it.
        m_Ground->SetEnabled(false);
    }
    return *m_Ground;
}

}  // namespace qv
