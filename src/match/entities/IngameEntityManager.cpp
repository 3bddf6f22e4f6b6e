/*
 * Keeps the register of a match's entities and answers searches over it. `RegisterEntity` files an
 * entity under its id in the general map and, by type, in the enemy or item map; `RegisterEnemy`
 * fills a further map that `OnUpdate` reads to mark which enemies the camera sees. The searches
 * share a few templates that take a test, and differ in the map walked and in whether radar, range
 * or line of fire counts. The one instance is persistent, so its maps outlive a scene until
 * `ClearMap` empties them.
 */
#include "match/entities/IngameEntityManager.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "core/Keys.h"
#include "core/utility/Utilss.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/world/Physics.h"
#include "match/items/IngameItem.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

using Entities = IngameEntityManager::Entities;
using ObjectMap = EntityMap<Ref<IngameObject>>;

constexpr float ANY_DISTANCE = 9999999;
constexpr Vec3 LINE_OF_FIRE_HEIGHT{0, 0.3f, 0};
constexpr float COURIER_REACH_HEIGHT = 1;

bool IsOnRadar(const IngameObject& entity) {
    return !entity.IsDead() && !entity.IsHideOnRadar;
}

bool IsOnRadarWithin(const IngameObject& entity, Vec3 center, float range) {
    return IsOnRadar(entity) && Distance(center, entity.Position()) <= range;
}

template <class Test>
Entities Select(const ObjectMap& map, Test isWanted) {
    Entities kept;
    for (const auto& [id, entity] : map) {
        if (entity && isWanted(*entity)) kept.push_back(entity);
    }
    return kept;
}

template <class Test>
Ref<IngameObject> FirstNearest(const ObjectMap& map, Vec3 from, Test isWanted) {
    Ref<IngameObject> nearest;
    // The strict comparison below gives a tie to the entity met first.
    float best = ANY_DISTANCE;
    for (const auto& [id, entity] : map) {
        if (!entity || !isWanted(*entity)) continue;
        const float distance = Distance(from, entity->Position());
        if (distance < best) {
            best = distance;
            nearest = entity;
        }
    }
    return nearest;
}

/// The test may be costly, so only an entity that would be the nearest so far takes it.
template <class Test>
Ref<IngameObject> LastNearestInside(const ObjectMap& map, Vec3 from, float range, Test isWanted) {
    Ref<IngameObject> nearest;
    // Starting at the range and comparing with `<=` lets in an entity right on the edge and gives
    // a tie to the one met last. With a range of 10 and distances 8, 5 and 6 that would all pass,
    // the test runs for 8 and 5 but not for 6.
    float best = range;
    for (const auto& [id, entity] : map) {
        if (!entity || !IsOnRadar(*entity)) continue;
        const float distance = Distance(from, entity->Position());
        if (distance > range) continue;
        // Written for whatever is on radar and in range, chosen or not; entities further off keep
        // their earlier value.
        entity->m_Distance = distance;
        if (distance <= best && isWanted(*entity)) {
            best = distance;
            nearest = entity;
        }
    }
    return nearest;
}

// The upper bound of the draw is exclusive: three entities give an index from 0 to 2.
Ref<IngameObject> AnyOf(const Entities& entities) {
    return entities.empty() ? nullptr : entities[Random::Range(0, static_cast<int>(entities.size()))];
}

// Both height limits are exclusive: an item at exactly 0 or 1 is out of reach, one at 0.5 is in.
bool IsInCourierReach(const IngameItem& item) {
    const float height = item.Position().y;
    return height > 0 && height < COURIER_REACH_HEIGHT && !item.IsDeactive();
}

// An edit alters an entry but doesn't add one, so an unknown id is ignored.
void ReplaceIfPresent(std::map<int, int>& table, int id, int value) {
    if (const auto entry = table.find(id); entry != table.end()) entry->second = value;
}

int ValueOrZero(const std::map<int, int>& table, int id) {
    const auto entry = table.find(id);
    return entry == table.end() ? 0 : entry->second;
}

}  // namespace

REGISTER_COMPONENT(IngameEntityManager);

// Relies on `OnCreate` having set `m_Instance` by the time the component is added. `Existing`
// creates nothing and may return null.
Ref<IngameEntityManager> IngameEntityManager::Instance() {
    if (!m_Instance) Node::Create("IngameEntityManager")->AddComponent<IngameEntityManager>();
    return m_Instance;
}

Ref<IngameEntityManager> IngameEntityManager::Existing() {
    return m_Instance;
}

void IngameEntityManager::OnCreate() {
    if (m_Instance) return Self().DestroyNow();
    m_Instance = this;
    Self().MakePersistent();
}

void IngameEntityManager::OnUpdate() {
    if (m_IngameEnemyMap.empty()) return;
    const auto game = GameManager::Instance();
    const auto camera = MainCamera();
    // Outside this scene the flags keep their last value, which `Creature::OnDamaged` reads to
    // decide on damage numbers.
    if (!game || !camera || game->m_CurrentSceneName != "MainScene") return;
    for (const auto& [id, enemy] : m_IngameEnemyMap) {
        if (!enemy || !enemy->m_Collider) continue;
        // The collider's box is local to the node, so its centre and size are both brought into
        // world terms for the camera test.
        const Vec3 center = enemy->Self().TransformPoint(enemy->m_Collider->Center());
        enemy->IsVisible = camera->Sees(center, enemy->m_Collider->Size() * enemy->Self().WorldScale());
    }
}

Ref<Camera> IngameEntityManager::MainCamera() {
    if (!m_MainCamera) m_MainCamera = Camera::Main();
    return m_MainCamera;
}

// Doesn't reserve the id: until an entity is registered under it, the next call returns the same
// one. With 5 and 6 taken and the counter at 5, it returns 7.
int IngameEntityManager::TakeFreeID() {
    while (GetEntityFromID(m_NextID)) ++m_NextID;
    return m_NextID;
}

Ref<IngameObject> IngameEntityManager::GetEntityFromID(int id) const {
    const auto* entity = m_IngameObjectMap.Find(static_cast<double>(id));
    return entity ? *entity : nullptr;
}

// The id and the type have to be set beforehand, as they choose the key and the maps. Under an id
// already in use, the new entity replaces the old one.
void IngameEntityManager::RegisterEntity(Ref<IngameObject> newEntity) {
    const int id = newEntity->m_ID;
    m_IngameObjectMap[id] = newEntity;
    m_NameObjectMap[id] = newEntity->Self().Name();
    if (newEntity->m_IngameType == IngameType::ENEMY) m_IngameEnemyIOMap[id] = newEntity;
    if (newEntity->m_IngameType == IngameType::ITEM) m_IngameItemMap[id] = newEntity.As<IngameItem>();
}

void IngameEntityManager::RemoveEntity(Ref<IngameObject> entity) {
    // An entity from before the last clearing may hold an id that has since gone to another.
    if (!entity || GetEntityFromID(entity->m_ID) != entity) return;
    const int id = entity->m_ID;
    m_IngameObjectMap.Remove(id);
    m_NameObjectMap.erase(id);
    m_IngameEnemyIOMap.Remove(id);
    m_IngameEnemyMap.Remove(id);
    m_IngameItemMap.Remove(id);
}

void IngameEntityManager::UnregisterEntity(Ref<IngameObject> entity) {
    if (!entity) return;
    RemoveEntity(entity);
    // Reset last, because `RemoveEntity` finds the entries by this id.
    entity->m_ID = IngameObject::NO_ID;
}

void IngameEntityManager::RegisterEnemy(Ref<Enemy> enemy) {
    m_IngameEnemyMap[enemy->m_ID] = enemy;
}

// Takes the enemy out of the visibility pass alone; searches can still find it through
// `m_IngameEnemyIOMap`.
void IngameEntityManager::UnregisterEnemy(Ref<Enemy> enemy) {
    m_IngameEnemyMap.Remove(enemy->m_ID);
}

// Leaves the entities' own ids and the id counter as they are, which is why `RemoveEntity`
// compares the entity as well as the id.
void IngameEntityManager::ClearMap() {
    m_IngameObjectMap.clear();
    m_IngameEnemyIOMap.clear();
    m_IngameEnemyMap.clear();
    m_IngameItemMap.clear();
    m_NameObjectMap.clear();
    m_DropMatch.clear();
    m_DropPartItemMatch.clear();
    m_DummyTarget = nullptr;
}

Ref<IngameObject> IngameEntityManager::GetNearestEnemy(Ref<Node> finder, float range,
                                                       std::span<const Ref<IngameObject>> excepts) const {
    const Vec3 from = finder->Position();
    return FirstNearest(m_IngameEnemyIOMap, from, [&](const IngameObject& enemy) {
        return IsOnRadarWithin(enemy, from, range) &&
               std::ranges::none_of(excepts, [&](const auto& except) { return except.Get() == &enemy; });
    });
}

Ref<IngameObject> IngameEntityManager::GetNearestEnemyInRange(Ref<Node> finder, float range) const {
    return GetNearestEnemy(finder, range, {});
}

Ref<IngameObject> IngameEntityManager::GetNearestObject(Ref<Node> finder, IngameType it) const {
    return FirstNearest(m_IngameObjectMap, finder->Position(),
                        [it](const IngameObject& entity) { return entity.m_IngameType == it && IsOnRadar(entity); });
}

// The limits are inclusive and in viewport coordinates. Only a `Character` among the enemies
// qualifies, and being hidden on radar doesn't exclude it.
Ref<IngameObject> IngameEntityManager::GetNearestEnemyInside(Ref<Node> finder, float minX, float maxX, float minY,
                                                             float maxY) {
    const auto camera = MainCamera();
    if (!camera) return nullptr;
    return FirstNearest(m_IngameEnemyIOMap, finder->Position(), [&](const IngameObject& entity) {
        if (entity.IsDead() || !entity.IsInSideCamera || !dynamic_cast<const Character*>(&entity)) return false;
        const Vec3 view = camera->WorldToViewportPoint(entity.Position());
        return view.y >= minY && view.y <= maxY && view.x >= minX && view.x <= maxX;
    });
}

Ref<IngameObject> IngameEntityManager::GetNearestEnemyInside(Ref<Node> finder, float range) const {
    return LastNearestInside(m_IngameEnemyIOMap, finder->Position(), range, [](const IngameObject&) { return true; });
}

Ref<IngameObject> IngameEntityManager::GetNearestEnemyInside(Ref<Node> finder, float range, LayerMask layerMask) const {
    return LastNearestInside(m_IngameEnemyIOMap, finder->Position(), range,
                             [&](const IngameObject& enemy) { return IsFreeLine(finder, enemy.GetNode(), layerMask); });
}

Entities IngameEntityManager::GetNearEnemiesInRange(Ref<Node> finder, float range) const {
    return GetNearEnemiesInRange(finder->Position(), range);
}

Entities IngameEntityManager::GetNearEnemiesInRange(Vec3 finderPos, float range) const {
    return Select(m_IngameEnemyIOMap,
                  [&](const IngameObject& enemy) { return IsOnRadarWithin(enemy, finderPos, range); });
}

// Covers enemies and players only; allies, drones and the other types are left out.
Entities IngameEntityManager::GetAllCreatureInArea(Vec3 finderPos, float radius) const {
    return Select(m_IngameObjectMap, [&](const IngameObject& entity) {
        const bool isFighter = entity.m_IngameType == IngameType::ENEMY || entity.m_IngameType == IngameType::PLAYER;
        return isFighter && IsOnRadarWithin(entity, finderPos, radius);
    });
}

Ref<IngameObject> IngameEntityManager::GetRandomObjectInRanger(Ref<Node> finder, IngameType it, float range) const {
    const Vec3 from = finder->Position();
    return AnyOf(Select(m_IngameObjectMap, [&](const IngameObject& entity) {
        return entity.m_IngameType == it && IsOnRadarWithin(entity, from, range);
    }));
}

// Ignores the finder as well as the radar flag, so distance plays no part and hidden entities can
// be drawn.
Ref<IngameObject> IngameEntityManager::GetRandomObject(Ref<Node>, IngameType it) const {
    return AnyOf(Select(m_IngameObjectMap,
                        [it](const IngameObject& entity) { return entity.m_IngameType == it && !entity.IsDead(); }));
}

Ref<IngameObject> IngameEntityManager::GetRandomEnemyInside(Ref<Node>) const {
    return AnyOf(Select(m_IngameEnemyIOMap, [](const IngameObject& enemy) { return !enemy.IsDead(); }));
}

bool IngameEntityManager::HasAnyEnemyLive() const {
    return std::ranges::any_of(m_IngameEnemyIOMap,
                               [](const auto& entry) { return entry.second && !entry.second->IsDead(); });
}

// Takes whichever type is asked for and includes the dead, so callers filter as they need.
Entities IngameEntityManager::GetAllEnemyByType(IngameType it) const {
    return Select(m_IngameObjectMap, [it](const IngameObject& entity) { return entity.m_IngameType == it; });
}

// The ray must meet a collider with the enemy tag. Hitting nothing counts as blocked, so
// `layerMask` has to include the enemies, and another enemy on the line passes as well as the
// target. Both ends are raised alike, which keeps the direction from finder to target.
bool IngameEntityManager::IsFreeLine(Ref<Node> finder, Ref<Node> target, LayerMask layerMask) {
    const Vec3 from = finder->Position() + LINE_OF_FIRE_HEIGHT;
    const Vec3 line = target->Position() + LINE_OF_FIRE_HEIGHT - from;
    const auto hit = Physics::Raycast(from, line, Length(line), layerMask);
    return hit && hit->collider->HasTag(Keys::Tags_Enemy);
}

// `vision` doubles as the best distance so far: starting at 10, an item at 6 lowers it to 6, and
// one at 7 is then passed over.
Ref<IngameItem> IngameEntityManager::GetNearestItem(Ref<Node> finder, float vision) {
    const Vec3 from = finder->Position();
    Ref<IngameItem> chosen;
    for (const auto& [id, item] : m_IngameItemMap) {
        if (!item) continue;
        // The search itself writes the flag: an item without a path stays closed to later calls,
        // as nothing in this method opens it again.
        if (!Utilss::HasPath(from, item->Position())) item->walkCouriercanPick = false;
        const float distance = Distance(from, item->Position());
        if (distance >= vision || !item->walkCouriercanPick || !IsInCourierReach(*item)) continue;
        vision = distance;
        if (item->IsBooster()) item->walkCouriercanPick = false;
        if (item->IsForCouriers()) chosen = item;
    }
    return chosen;
}

// A search without side effects: it skips boosters and neither tests the path nor reads or writes
// `walkCouriercanPick`.
Ref<IngameItem> IngameEntityManager::GetNearestItemTransform(Ref<Node> finder, float vision) const {
    const Vec3 from = finder->Position();
    Ref<IngameItem> chosen;
    for (const auto& [id, item] : m_IngameItemMap) {
        if (!item || item->IsBooster()) continue;
        const float distance = Distance(from, item->Position());
        if (distance >= vision || !IsInCourierReach(*item)) continue;
        vision = distance;
        if (item->IsForCouriers()) chosen = item;
    }
    return chosen;
}

int IngameEntityManager::GetTotalIngameItemByType(IngameItemType itemType) const {
    return static_cast<int>(std::ranges::count_if(m_IngameItemMap, [itemType](const auto& entry) {
        return entry.second && entry.second->m_ItemType == itemType;
    }));
}

bool IngameEntityManager::HasAnyBoosterByType(IngameItemType itemType) const {
    return GetTotalIngameItemByType(itemType) > 0;
}

void IngameEntityManager::EditDropMatch(int id, int dropID) {
    ReplaceIfPresent(m_DropMatch, id, dropID);
}

int IngameEntityManager::GetDropID(int dropID) const {
    return ValueOrZero(m_DropMatch, dropID);
}

void IngameEntityManager::EditDropMatchPartItem(int id, int dropID) {
    ReplaceIfPresent(m_DropPartItemMatch, id, dropID);
}

int IngameEntityManager::GetDropPartItemID(int dropID) const {
    return ValueOrZero(m_DropPartItemMatch, dropID);
}

void IngameEntityManager::SendMessageToAllEnemy(const Telegram& msg) {
    // The list is a copy, so a handler may remove enemies meanwhile. Death is tested at each turn
    // because an earlier handler may have killed this one.
    for (const auto& enemy : GetAllEnemyByType(IngameType::ENEMY)) {
        if (enemy && !enemy->IsDead()) enemy->HandleMessage(msg);
    }
}

void IngameEntityManager::SendMessageToAllTinyShip(const Telegram& msg) {
    // Goes to entities of type `ALLIANCE` and, unlike the message to enemies, reaches the dead
    // too.
    for (const auto& ally : GetAllEnemyByType(IngameType::ALLIANCE)) {
        if (ally) ally->HandleMessage(msg);
    }
}

void IngameEntityManager::Test() const {
    Log::Info("Count {}", m_IngameObjectMap.size());
    std::string enemies;
    for (const auto& [id, entity] : m_IngameObjectMap) {
        if (!entity) {
            Log::Info("NULL");
        } else if (entity->m_IngameType == IngameType::ENEMY) {
            enemies += entity->Self().Name();
        }
    }
    Log::Info("Ingame {}", enemies);
}

}  // namespace qv
