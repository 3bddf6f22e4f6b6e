/*
 * Keeps finished instances for reuse instead of destroying them. The store maps a name to a pool,
 * and a PoolMember on each instance leads back to that pool. TakeInstance pops a waiting instance
 * or makes a new one, places it and activates it; Despawn deactivates it, pushes it on its pool's
 * stack and moves it under the common root.
 */
#include "core/pools/SimplePool.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"

namespace qv {
namespace {

/// The inactive instances of one template, the last returned on top.
struct Pool {
    Template prefab;
    std::vector<Ref<Node>> inactive;
    // Only numbers the names of new instances, as in "Bullet_Uzi (1)".
    int nextId = 1;

    // The stack must not be empty. The answer may still be an empty Ref, if the node was destroyed
    // while it waited.
    Ref<Node> Pop() {
        const Ref<Node> top = inactive.back();
        inactive.pop_back();
        return top;
    }

    void Clamp(int amount) {
        // A negative amount counts as 0. With 5 entries and an amount of 2, the three returned
        // last are destroyed.
        while (std::ssize(inactive) > std::max(amount, 0)) {
            if (const Ref<Node> instance = Pop()) instance->Destroy();
        }
    }
};

/// Marks an instance as its pool's. It keeps the pool alive, since it may be out when that is released.
struct PoolMember final : Component {
    std::shared_ptr<Pool> myPool;
    // True from the instance's return until its next spawn, which keeps it from being stacked
    // twice.
    bool isParked = false;
    // Starts at 1, because SpawnCount answers 0 for nodes without a pool.
    int spawnCount = 1;
};

struct PoolStore {
    std::map<std::string, std::shared_ptr<Pool>> pools;
    Ref<Node> m_sRoot;
};

std::shared_ptr<Pool> FindPool(const std::string& name) {
    const auto& pools = Engine::Get<PoolStore>().pools;
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second;
}

Ref<Node> TakeInstance(const std::shared_ptr<Pool>& pool, Vec3 position, Quat rotation) {
    // Instances that ended with their scene are still in the stack.
    Ref<Node> instance;
    while (!instance && !pool->inactive.empty()) instance = pool->Pop();

    if (instance) {
        const Ref<PoolMember> member = instance->GetComponent<PoolMember>();
        member->isParked = false;
        ++member->spawnCount;
    } else {
        instance = pool->prefab.InstantiateInactive();
        instance->SetName(fmt::format("{} ({})", pool->prefab.Name(), pool->nextId++));
        instance->AddComponent<PoolMember>()->myPool = pool;
    }
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    // Activated last, so that enable hooks find the instance in place and its PoolMember set. A
    // hook may even return it at once, as isParked is already false.
    instance->SetActive(true);
    return instance;
}

}  // namespace

void SimplePool::Init(Template prefab, int quantity, const std::string& name) {
    if (!prefab || IsHasPool(name)) return;
    const auto pool = std::make_shared<Pool>();
    pool->prefab = prefab;
    // The quantity only reserves room; Preload makes the instances.
    pool->inactive.reserve(std::max(quantity, 0));
    Engine::Get<PoolStore>().pools[name] = pool;
}

void SimplePool::Preload(Template prefab, int quantity, const std::string& name) {
    Init(prefab, quantity, name);
    if (!IsHasPool(name)) return;
    std::vector<Ref<Node>> instances;
    instances.reserve(std::max(quantity, 0));
    // All are taken out before any is returned. Returning each at once would hand out the same
    // instance every time. With 2 waiting and a quantity of 3, two are reused, one is made and
    // three go back.
    for (int i = 0; i < quantity; ++i) instances.push_back(Spawn(name, Vec3(0)));
    for (const Ref<Node>& instance : instances) Despawn(instance);
}

Ref<Node> SimplePool::Spawn(const std::string& name, Vec3 position, Quat rotation) {
    const auto pool = FindPool(name);
    return pool ? TakeInstance(pool, position, rotation) : nullptr;
}

Ref<Node> SimplePool::Spawn(Template prefab, Vec3 position, Quat rotation) {
    if (!prefab) return nullptr;
    // Pools go by name alone, so two templates of the same name share the pool of the first.
    if (!IsHasPool(prefab.Name())) Preload(prefab, 1, prefab.Name());
    return Spawn(prefab.Name(), position, rotation);
}

void SimplePool::Despawn(Ref<Node> instance) {
    if (!instance) return;
    const Ref<PoolMember> member = instance->GetComponent<PoolMember>();
    if (!member) {
        instance->Destroy();
        return;
    }
    // Marked first, because a disable hook may return the instance again.
    const bool wasParked = std::exchange(member->isParked, true);
    instance->SetActive(false);
    // A disable hook may also have destroyed the node.
    if (!instance) return;
    // If a hook returned the instance during SetActive, that inner call found it marked and left
    // the push to this one.
    if (!wasParked) member->myPool->inactive.push_back(instance);
    if (const Ref<Node> root = GetRootGameObject(); instance->Parent() != root) instance->SetParent(root, false);
}

int SimplePool::SpawnCount(const Node& instance) {
    const Ref<PoolMember> member = instance.GetComponent<PoolMember>();
    return member ? member->spawnCount : 0;
}

bool SimplePool::IsHasPool(const std::string& name) {
    return FindPool(name) != nullptr;
}

// Counts stack entries, including those whose node ended with its scene.
int SimplePool::GetPoolingObjectCount(const std::string& name) {
    const auto pool = FindPool(name);
    return pool ? static_cast<int>(pool->inactive.size()) : 0;
}

void SimplePool::ClampPools(const std::string& name, int amount) {
    if (const auto pool = FindPool(name)) pool->Clamp(amount);
}

void SimplePool::Release(const std::string& name) {
    // Must come before the erase, since ClampPools finds the pool by its name.
    ClampPools(name, 0);
    Engine::Get<PoolStore>().pools.erase(name);
}

void SimplePool::Release() {
    // The store is emptied first, so a destroy hook that asks for a pool cannot disturb this loop.
    for (const auto& [name, pool] : std::exchange(Engine::Get<PoolStore>().pools, {})) pool->Clamp(0);
}

Ref<Node> SimplePool::GetRootGameObject() {
    Ref<Node>& root = Engine::Get<PoolStore>().m_sRoot;
    // The root ends with its scene like any other node, and is then made anew.
    if (!root) root = Node::Create("PoolingRoot");
    return root;
}

}  // namespace qv
