#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/world/Collider.h"

namespace qv {

/// Where the enabled colliders are, by layer. A layer's search tree is brought up to date only when it is searched,
/// so a swarm of shots that nothing looks for never pays for one.
class ColliderIndex {
public:
    struct Entry {
        Collider* collider;
        Node* node;
        /// The node's: following a node reads neither the node nor the collider.
        Node::Transform* transform;
        /// Rises with each enabling, so a collider that comes back from a pool is a stranger to its old contacts.
        uint64_t serial;
        Shape shape;
        /// How it came to where it is, in the last step.
        Vec3 travel;
        /// Holds all of that way.
        b2AABB bounds;
        uint32_t transformVersion = 0;
        int proxy = b2_nullNode;
        bool isSolid = false;
        /// Its centre went below the ground in the last step.
        bool hasSunk = false;
        bool isBelowGround = false;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);
    /// Takes every collider to where its node is now.
    void FollowNodes();

    const std::vector<Entry>& Entries(int layer) const { return m_Layers[layer].entries; }
    /// The layers that have ever held a solid.
    LayerMask SolidLayers() const { return m_SolidLayers; }
    /// 0 while it is not enabled.
    uint64_t SerialOf(const Collider& collider) const;

    static b2AABB BoundsOf(const Shape& shape, Vec3 travel = {});

    /// Calls `visit(entry)` for whatever may lie within the bounds. It must not add or remove colliders.
    template <class Visit>
    void Search(int layer, const b2AABB& bounds, Visit visit) {
        Layer& searched = m_Layers[layer];
        if (searched.entries.empty()) return;
        if (searched.isTreeStale) RefreshTree(searched);
        Visitor<Visit> visitor{searched, visit};
        searched.tree.Query(&visitor, bounds);
    }

    template <class Visit>
    void Search(LayerMask mask, const b2AABB& bounds, Visit visit) {
        for (uint32_t left = mask.bits; left != 0; left &= left - 1) Search(std::countr_zero(left), bounds, visit);
    }

private:
    struct Layer {
        std::vector<Entry> entries;
        /// The colliders' forms, slot by slot, apart from what the contact search reads.
        std::vector<Collider::Form> forms;
        b2DynamicTree tree;
        std::vector<int> slotOfProxy;
        bool isTreeStale = false;
    };

    template <class Visit>
    struct Visitor {
        bool QueryCallback(int proxy) {
            visit(layer.entries[layer.slotOfProxy[proxy]]);
            return true;
        }

        const Layer& layer;
        Visit& visit;
    };

    static void RefreshTree(Layer& layer);

    std::array<Layer, Layers::MOST> m_Layers;
    LayerMask m_SolidLayers{0};
    uint64_t m_LastSerial = 0;
};

}  // namespace qv
