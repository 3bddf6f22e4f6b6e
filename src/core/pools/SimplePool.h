#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace qv {

/// The named pools of inactive instances, which all wait under one node of the scene.
class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    /// Makes an empty pool, unless the template is absent or the name is taken.
    static void Init(Template prefab, int quantity, const std::string& name);
    /// Tops the pool up to at least that many inactive instances.
    static void Preload(Template prefab, int quantity, const std::string& name);

    /// Empty when there is no such pool.
    static Ref<Node> Spawn(const std::string& name, Vec3 position, Quat rotation = Euler(0, 0, 0));
    /// From the pool named after the template, which is made if need be.
    static Ref<Node> Spawn(Template prefab, Vec3 position, Quat rotation = Euler(0, 0, 0));
    /// Destroys a node that no pool made. Returning an instance twice is harmless.
    static void Despawn(Ref<Node> instance);
    /// Tells one use of an instance from its next; 0 for a node that no pool made.
    static int SpawnCount(const Node& instance);

    static bool IsHasPool(const std::string& name);
    /// The number of inactive instances.
    static int GetPoolingObjectCount(const std::string& name);
    static void ClampPools(const std::string& name, int amount);
    /// Destroys the inactive instances and forgets the pool, or all pools. Instances that are out stay.
    static void Release(const std::string& name);
    static void Release();
    static Ref<Node> GetRootGameObject();
};

}  // namespace qv
