#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/collections/EntityMap.h"
#include "core/kinds/IngameItemType.h"
#include "engine/scene/Component.h"
#include "match/entities/CombatTypes.h"

namespace qv {

class Camera;
class Enemy;
class IngameItem;
class IngameObject;
struct LayerMask;
struct Telegram;

using IngameItemMap = EntityMap<Ref<IngameItem>>;

/// The registry of the running match's entities, and the searches over them. It owns none of them, outlives every
/// scene and is emptied at each change. Searches go in the order of registration and by 3D distance.
class IngameEntityManager final : public Component {
public:
    using Entities = std::vector<Ref<IngameObject>>;

    /// Made on first use.
    static Ref<IngameEntityManager> Instance();
    /// Empty when none has been made.
    static Ref<IngameEntityManager> Existing();

    void OnCreate() override;
    void OnUpdate() override;

    Ref<Camera> MainCamera();

    // Bookkeeping

    /// The lowest id, from the last one taken on, that no entity holds.
    int TakeFreeID();
    Ref<IngameObject> GetEntityFromID(int id) const;
    void RegisterEntity(Ref<IngameObject> newEntity);
    void RemoveEntity(Ref<IngameObject> entity);
    void UnregisterEntity(Ref<IngameObject> entity);
    void RegisterEnemy(Ref<Enemy> enemy);
    void UnregisterEnemy(Ref<Enemy> enemy);
    void ClearMap();
    Ref<IngameObject> GetDummyTarget() const { return m_DummyTarget; }

    // Fighters that are alive and not hidden. Of equally near ones these answer the first...

    Ref<IngameObject> GetNearestEnemy(Ref<Node> finder, float range, std::span<const Ref<IngameObject>> excepts) const;
    Ref<IngameObject> GetNearestEnemyInRange(Ref<Node> finder, float range) const;
    Ref<IngameObject> GetNearestObject(Ref<Node> finder, IngameType it) const;
    /// The nearest hero on the enemies' side within a part of the screen, which runs from 0 to 1 each way.
    Ref<IngameObject> GetNearestEnemyInside(Ref<Node> finder, float minX, float maxX, float minY, float maxY);

    // ...and these the last.

    Ref<IngameObject> GetNearestEnemyInside(Ref<Node> finder, float range) const;
    /// Only enemies in a free line of fire.
    Ref<IngameObject> GetNearestEnemyInside(Ref<Node> finder, float range, LayerMask layerMask) const;

    Entities GetNearEnemiesInRange(Ref<Node> finder, float range) const;
    Entities GetNearEnemiesInRange(Vec3 finderPos, float range) const;
    /// Heroes and enemies alike.
    Entities GetAllCreatureInArea(Vec3 finderPos, float radius) const;
    Ref<IngameObject> GetRandomObjectInRanger(Ref<Node> finder, IngameType it, float range) const;

    // Hidden fighters count too.

    Ref<IngameObject> GetRandomObject(Ref<Node> finder, IngameType it) const;
    Ref<IngameObject> GetRandomEnemyInside(Ref<Node> finder) const;
    bool HasAnyEnemyLive() const;
    /// Dead ones too; the newest is at the back.
    Entities GetAllEnemyByType(IngameType it) const;

    /// Whether the first thing that a shot at the target would meet is an enemy.
    static bool IsFreeLine(Ref<Node> finder, Ref<Node> target, LayerMask layerMask);

    // Items

    /// What the walking courier should fetch next.
    Ref<IngameItem> GetNearestItem(Ref<Node> finder, float vision);
    /// What the flying courier should fetch next.
    Ref<IngameItem> GetNearestItemTransform(Ref<Node> finder, float vision) const;
    int GetTotalIngameItemByType(IngameItemType itemType) const;
    bool HasAnyBoosterByType(IngameItemType itemType) const;
    std::vector<Ref<IngameItem>> GetIngameItems() const { return m_IngameItemMap.Values(); }

    // Drop match tables

    void RegisterDrop(int id, int itemType) { m_DropMatch.emplace(id, itemType); }
    void UnregisterDrop(int id) { m_DropMatch.erase(id); }
    void EditDropMatch(int id, int dropID);
    int GetDropID(int dropID) const;
    void RegisterDropPartItem(int id, int itemType) { m_DropPartItemMatch.emplace(id, itemType); }
    void UnregisterDropPartItem(int id) { m_DropPartItemMatch.erase(id); }
    void EditDropMatchPartItem(int id, int dropID);
    int GetDropPartItemID(int dropID) const;

    void SendMessageToAllEnemy(const Telegram& msg);
    void SendMessageToAllTinyShip(const Telegram& msg);
    /// Logs what is registered.
    void Test() const;

    EntityMap<Ref<IngameObject>> m_IngameObjectMap;

private:
    static inline Ref<IngameEntityManager> m_Instance;

    EntityMap<Ref<IngameObject>> m_IngameEnemyIOMap;
    EntityMap<Ref<Enemy>> m_IngameEnemyMap;
    IngameItemMap m_IngameItemMap;
    std::map<int, std::string> m_NameObjectMap;
    std::map<int, int> m_DropMatch;
    std::map<int, int> m_DropPartItemMatch;
    Ref<IngameObject> m_DummyTarget;
    Ref<Camera> m_MainCamera;
    int m_NextID = 0;
};

}  // namespace qv
