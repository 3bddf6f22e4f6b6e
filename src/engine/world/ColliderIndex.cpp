#include "engine/world/ColliderIndex.h"

#include <cmath>

namespace qv {
namespace {

/// Nothing flies this far in one step: it was put there, and met nothing on the way.
constexpr float LONGEST_SWEEP = 3;
/// How many slots ahead the nodes' transforms are fetched while one is followed.
constexpr size_t FETCH_AHEAD = 8;

/// Both lines of a transform: the world's, and what brings it up to date.
void Fetch(const Node::Transform* transform) {
    __builtin_prefetch(transform);
    __builtin_prefetch(reinterpret_cast<const char*>(transform) + 64);
}

/// A node that has been sent to no number at all must not spoil the trees, so its collider is left out of reach.
Shape FiniteShapeOf(const Collider::Form& form, Node::Transform& transform) {
    constexpr Vec3 OUT_OF_REACH{0, 1e9f, 0};
    const Shape shape = form.In(transform);
    const float sum = shape.center.x + shape.center.y + shape.center.z + shape.radius + shape.half.x + shape.half.y;
    return std::isfinite(sum) ? shape : Shape{.center = OUT_OF_REACH};
}

}  // namespace

b2AABB ColliderIndex::BoundsOf(const Shape& shape, Vec3 travel) {
    const Vec2 end = Flat(shape.center), start = end - Flat(travel), reach = shape.Reach();
    const Vec2 low = glm::min(start, end) - reach, high = glm::max(start, end) + reach;
    return {{low.x, low.y}, {high.x, high.y}};
}

void ColliderIndex::Add(Collider& collider) {
    collider.m_IndexLayer = collider.Layer();
    Layer& layer = m_Layers[collider.m_IndexLayer];
    std::vector<Entry>& entries = layer.entries;
    collider.m_IndexSlot = static_cast<int>(entries.size());
    layer.forms.emplace_back();
    entries.push_back({.collider = &collider,
                       .node = &collider.Self(),
                       .transform = &collider.Self().TransformRecord(),
                       .serial = ++m_LastSerial});
    Reshape(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    Layer& layer = m_Layers[collider.m_IndexLayer];
    const int slot = collider.m_IndexSlot;
    if (layer.entries[slot].proxy != b2_nullNode) layer.tree.DestroyProxy(layer.entries[slot].proxy);

    const Entry& moved = layer.entries[slot] = layer.entries.back();
    layer.forms[slot] = layer.forms.back();
    moved.collider->m_IndexSlot = slot;
    if (moved.proxy != b2_nullNode) layer.slotOfProxy[moved.proxy] = slot;
    layer.entries.pop_back();
    layer.forms.pop_back();
    collider.m_IndexSlot = -1;
}

void ColliderIndex::Reshape(Collider& collider) {
    Layer& layer = m_Layers[collider.m_IndexLayer];
    Entry& entry = layer.entries[collider.m_IndexSlot];
    Collider::Form& form = layer.forms[collider.m_IndexSlot] = collider.m_Form;
    entry.shape = FiniteShapeOf(form, *entry.transform);
    entry.travel = Vec3(0);
    entry.bounds = BoundsOf(entry.shape);
    entry.transformVersion = entry.transform->World().version;
    entry.isSolid = collider.IsSolid();
    if (entry.isSolid) m_SolidLayers.bits |= 1u << collider.m_IndexLayer;
    layer.isTreeStale = true;
}

void ColliderIndex::FollowNodes() {
    for (Layer& layer : m_Layers) {
        // The transforms lie in blocks, in the order their nodes were made, and not in the order of the slots: asking
        // for those a few slots on lets their fetches overlap, where one wait each would follow the other.
        const size_t count = layer.entries.size();
        for (size_t slot = 0; slot < count; ++slot) {
            if (slot + FETCH_AHEAD < count) Fetch(layer.entries[slot + FETCH_AHEAD].transform);
            Entry& entry = layer.entries[slot];
            const uint32_t version = entry.transform->World().version;
            entry.travel = Vec3(0);
            if (version != entry.transformVersion) {
                const Vec3 before = entry.shape.center;
                entry.transformVersion = version;
                entry.shape = FiniteShapeOf(layer.forms[slot], *entry.transform);
                const Vec3 travel = entry.shape.center - before;
                if (glm::dot(travel, travel) <= LONGEST_SWEEP * LONGEST_SWEEP) entry.travel = travel;
                entry.bounds = BoundsOf(entry.shape, entry.travel);
                layer.isTreeStale = true;
            }
            const bool isBelowGround = entry.shape.center.y < 0;
            entry.hasSunk = isBelowGround && !entry.isBelowGround;
            entry.isBelowGround = isBelowGround;
        }
    }
}

uint64_t ColliderIndex::SerialOf(const Collider& collider) const {
    return collider.m_IndexSlot < 0 ? 0 : m_Layers[collider.m_IndexLayer].entries[collider.m_IndexSlot].serial;
}

void ColliderIndex::RefreshTree(Layer& layer) {
    for (size_t slot = 0; slot < layer.entries.size(); ++slot) {
        Entry& entry = layer.entries[slot];
        if (entry.proxy != b2_nullNode) {
            layer.tree.MoveProxy(entry.proxy, entry.bounds, {entry.travel.x, entry.travel.z});
            continue;
        }
        entry.proxy = layer.tree.CreateProxy(entry.bounds, nullptr);
        if (entry.proxy >= layer.slotOfProxy.size()) layer.slotOfProxy.resize(entry.proxy + 1);
        layer.slotOfProxy[entry.proxy] = static_cast<int>(slot);
    }
    layer.isTreeStale = false;
}

}  // namespace qv
