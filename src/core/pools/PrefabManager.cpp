/*
 * Sorts the component's template lists into registries keyed by name, place or hero, and makes
 * SimplePool's pools from them. OnCreate fills the registries once, for the copy that wins the
 * claim, and the look-ups only read them. A spawn goes by name: if SimplePool has no pool of that
 * name, one is made from the matching registry, and then the pool hands out an instance. Pool
 * names are shared by objects, enemies and bullets alike, so a registry counts only at the moment
 * a pool is made. Blood decals are also kept in a list of their own, so that DespawnBlood can
 * return them together.
 */
#include "core/pools/PrefabManager.h"

#include <iterator>
#include <utility>

#include "core/effects/Blood.h"
#include "core/pools/SimplePool.h"
#include "engine/platform/Log.h"
#include "engine/render/flat/Unicode.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int ENEMY_POOL_SIZE = 10;
// SpawnBloodPool asks for the pool by this name, so it must stay equal to the row in MATCH_POOLS
// that preloads it.
constexpr const char* BLOOD_DECAL = "BloodSprite";
constexpr const char* TOOLTIP = "UIToolTip";
constexpr float DECAL_PITCH = 90;

// Which registry a row's template is looked up in.
enum class Source { BULLETS, OBJECTS };

struct MatchPool {
    const char* name;
    Source source;
    int instances;
};

// A name here is both the template's key in its registry and the name of the pool, so it must
// match the template's name to the letter. A row whose template is not registered makes no pool.
constexpr MatchPool MATCH_POOLS[] = {
    {"Bullet_Shotgun_2", Source::BULLETS, 20},
    {"Bullet_Uzi", Source::BULLETS, 10},
    {"Effect_Shotgun_Impact", Source::OBJECTS, 10},
    {"BulletImpactBlue", Source::OBJECTS, 10},
    {"BulletImpactRed", Source::OBJECTS, 10},
    {"RocketImpact", Source::OBJECTS, 10},
    {"BossFireImpact", Source::OBJECTS, 10},
    {"BossDash", Source::OBJECTS, 1},
    {"PrefabHealthBar", Source::OBJECTS, 50},
    {"Bullet_Melee", Source::BULLETS, 5},
    {"Bullet_Rilfe", Source::BULLETS, 20},
    {"Effect_PickupEnergyUp", Source::OBJECTS, 1},
    {"Effect_PickupLevelUp", Source::OBJECTS, 1},
    // Asked for twice; the second only wakes and parks the one instance again.
    {"Effect_PickupEnergyUp", Source::OBJECTS, 1},
    {"BulletEnemy_1", Source::BULLETS, 5},
    {"BulletEnemy_13", Source::BULLETS, 3},
    {"Bullet_Drone2", Source::BULLETS, 5},
    {"Bullet_DroneChain", Source::BULLETS, 5},
    {"Lightning", Source::OBJECTS, 10},
    {"Bullet_Sniper", Source::BULLETS, 5},
    {"Bullet_DroneIce", Source::BULLETS, 5},
    {"Bullet_DroneFire", Source::BULLETS, 5},
    {"Effect_TextDamaged", Source::OBJECTS, 100},
    {"Bullet_ArrowBlue_New", Source::BULLETS, 5},
    {"Bullet_ArrowFire", Source::BULLETS, 5},
    {"Bullet_ArrowGreen_New", Source::BULLETS, 5},
    {"Bullet_ArrowPoisoned", Source::BULLETS, 5},
    {"Bullet_BubbleBlue", Source::BULLETS, 5},
    {"Bullet_BubbleRose", Source::BULLETS, 5},
    {"Bullet_BulletGreen_New", Source::BULLETS, 5},
    {"Bullet_BulletOrange_New", Source::BULLETS, 5},
    {"Bullet_ElectricOrangeBall", Source::BULLETS, 5},
    {"Bullet_ElectricPurpleBall", Source::BULLETS, 5},
    {"Bullet_Feather_New", Source::BULLETS, 5},
    {"Bullet_LaserBlue_New", Source::BULLETS, 5},
    {"Bullet_LaserRed", Source::BULLETS, 5},
    {"Bullet_PinkGum", Source::BULLETS, 5},
    {"Bullet_RadioactiveBall", Source::BULLETS, 5},
    {"Bullet_SpinBlue", Source::BULLETS, 5},
    {"Bullet_SpinYellow", Source::BULLETS, 5},
    {"Bullet_SwordFire", Source::BULLETS, 5},
    {"Bullet_SwordIce", Source::BULLETS, 5},
    {"FoodItem", Source::OBJECTS, 50},
    {"BloodSprite", Source::OBJECTS, 50},
    {"EnemySpawnEffect", Source::OBJECTS, 2},
    {"BloodEx", Source::OBJECTS, 10},
    {"BloodEx2", Source::OBJECTS, 10},
    {"BloodExMachine", Source::OBJECTS, 5},
    {"BloodExMachine2", Source::OBJECTS, 5},
};

// Empty slots of the list are passed over, so a template found in a registry can be instantiated.
void AddByName(OrderedMap<std::string, Template>& registry, const std::vector<Template>& prefabs) {
    for (const Template& prefab : prefabs) {
        if (prefab) registry.Add(prefab.Name(), prefab);
    }
}

void AddByPlace(OrderedMap<int, Template>& registry, const std::vector<Template>& prefabs) {
    for (int place = 0; place < std::ssize(prefabs); ++place) {
        if (prefabs[place]) registry.Add(place, prefabs[place]);
    }
}

template <class Key>
Template Named(const OrderedMap<Key, Template>& registry, const Key& key) {
    // Find answers a pointer, null for an unknown key. That becomes an empty Template, which
    // callers can test and SimplePool::Init turns down.
    const Template* found = registry.Find(key);
    return found ? *found : Template();
}

// Goes by position in the registry's own order, not by key, which is how drones registered by name
// can also be had by number. A place outside the registry answers an empty template.
template <class Key>
Template AtPlace(const OrderedMap<Key, Template>& registry, int place) {
    if (place < 0 || place >= std::ssize(registry)) return {};
    return std::next(registry.begin(), place)->second;
}

// The registry is asked only while no pool has the name, and the new pool starts with one
// instance. For an unknown name Preload makes nothing and Spawn then answers null.
Ref<Node> SpawnFrom(const OrderedMap<std::string, Template>& registry, const std::string& name, Vec3 position) {
    if (!SimplePool::IsHasPool(name)) SimplePool::Preload(Named(registry, name), 1, name);
    return SimplePool::Spawn(name, position);
}

}  // namespace

REGISTER_COMPONENT(PrefabManager);

void PrefabManager::Describe(Fields& fields) {
    fields("m_CharacterPrefabs", m_CharacterPrefabs);
    fields("m_DronePrefabs", m_DronePrefabs);
    fields("m_CourierPrefab", m_CourierPrefab);
    fields("m_CourierFlyPrefab", m_CourierFlyPrefab);
    fields("m_IngameObjectPrefabs", m_IngameObjectPrefabs);
    fields("m_EnemyPrefabs", m_EnemyPrefabs);
    fields("m_BulletPrefabs", m_BulletPrefabs);
}

void PrefabManager::OnCreate() {
    // A copy that loses the claim has already destroyed its node when ClaimInstance answers, so
    // nothing of it may be touched after that.
    if (ClaimInstance()) InitPrefab();
}

void PrefabManager::InitPrefab() {
    AddByName(m_IngameObjectPrefabDic, m_IngameObjectPrefabs);
    // The listed heroes go in before those of the folder. The rule that an entry comes before the
    // folder's template rests on this order.
    for (const CharacterPrefab& hero : m_CharacterPrefabs) {
        if (hero.prefab) m_CharacterPrefabDic.Add(hero.id, hero.prefab);
    }
    for (const Template& prefab : Template::InFolder("templates/heroes")) {
        // The template's name in capitals must be the name of a CharacterType: "larz" gives LARZ.
        // Other templates in the folder are passed over.
        if (const auto hero = EnumFromName<CharacterType>(ToCapitals(prefab.Name())))
            m_CharacterPrefabDic.Add(*hero, prefab);
    }
    AddByName(m_EnemyPrefabDic, m_EnemyPrefabs);
    AddByName(m_BulletPrefabDic, m_BulletPrefabs);
    AddByName(m_DronePrefabDic, m_DronePrefabs);
    AddByPlace(m_CourierPrefabDic, m_CourierPrefab);
    AddByPlace(m_CourierFlyPrefabDic, m_CourierFlyPrefab);
    // Has to follow the filling of m_IngameObjectPrefabDic, where GetPrefabByName looks.
    CreatePool(TOOLTIP, GetPrefabByName(TOOLTIP), 1);
}

Template PrefabManager::GetPrefabByName(const std::string& name) const {
    return Named(m_IngameObjectPrefabDic, name);
}

Template PrefabManager::GetEnemyPrefabByName(const std::string& name) const {
    return Named(m_EnemyPrefabDic, name);
}

Template PrefabManager::GetBulletPrefabByName(const std::string& name) const {
    return Named(m_BulletPrefabDic, name);
}

Template PrefabManager::GetDronePrefabByName(const std::string& name) const {
    return Named(m_DronePrefabDic, name);
}

Template PrefabManager::GetCharacterPrefabByID(CharacterType type) const {
    return Named(m_CharacterPrefabDic, type);
}

Template PrefabManager::GetDronePrefabByID(int id) const {
    return AtPlace(m_DronePrefabDic, id);
}

Template PrefabManager::GetCourierByID(int id) const {
    // Ids count from 1 and places from 0: id 1 is place 0, while id 0 becomes -1 and answers an
    // empty template.
    return AtPlace(m_CourierPrefabDic, id - 1);
}

Template PrefabManager::GetCourierFlyByID(int id) const {
    return AtPlace(m_CourierFlyPrefabDic, id - 1);
}

// If the name is already taken, the pool keeps its first template and is only topped up to the
// amount.
void PrefabManager::CreatePool(const std::string& name, Template prefab, int amount) {
    SimplePool::Preload(prefab, amount, name);
}

void PrefabManager::CreateEnemyPool(const std::string& name) {
    Log::Info("CreateEnemyPool :{}", name);
    // An existing pool is left at whatever size it has, not topped up to ENEMY_POOL_SIZE.
    if (!HasPool(name)) CreatePool(name, GetEnemyPrefabByName(name), ENEMY_POOL_SIZE);
}

void PrefabManager::InitIngamePrefab() {
    for (size_t pool = 0; pool < IngamePoolCount(); ++pool) InitIngamePool(pool);
}

size_t PrefabManager::IngamePoolCount() {
    return std::size(MATCH_POOLS);
}

// The index must be below IngamePoolCount, as the table is read without a check. The answer is the
// table's figure, not a count of new instances: the second "Effect_PickupEnergyUp" row answers 1
// as well.
int PrefabManager::InitIngamePool(size_t index) {
    const auto& [name, source, instances] = MATCH_POOLS[index];
    CreatePool(name, source == Source::BULLETS ? GetBulletPrefabByName(name) : GetPrefabByName(name), instances);
    return instances;
}

bool PrefabManager::HasPool(const std::string& name) const {
    return SimplePool::IsHasPool(name);
}

void PrefabManager::ClearPools() {
    SimplePool::Release();
}

void PrefabManager::ReleasePools(const std::string& name) {
    SimplePool::Release(name);
}

Ref<Node> PrefabManager::SpawnPool(const std::string& name, Vec3 position) {
    return SpawnFrom(m_IngameObjectPrefabDic, name, position);
}

Ref<Node> PrefabManager::SpawnEnemyPool(const std::string& name, Vec3 position) {
    return SpawnFrom(m_EnemyPrefabDic, name, position);
}

Ref<Node> PrefabManager::SpawnBulletPool(const std::string& name, Vec3 position) {
    return SpawnFrom(m_BulletPrefabDic, name, position);
}

// Answers null when blood is switched off or the decal has no template, so callers must expect it.
Ref<Node> PrefabManager::SpawnBloodPool(Vec3 position) {
    if (GameManager::Instance()->GetBloodType() == BloodLifeType::NONE) return nullptr;
    // Asked before SpawnPool, because that call makes a missing pool. The decal is pitched by 90
    // when the pool was there already and by -90 when this call makes it.
    const float pitch = HasPool(BLOOD_DECAL) ? DECAL_PITCH : -DECAL_PITCH;
    const Ref<Node> decal = SpawnPool(BLOOD_DECAL, position);
    if (!decal) return nullptr;
    decal->SetEulerAngles({pitch, 0, 0});
    // Run at every spawn, since a reused decal still carries the state of its last use. The
    // template must have a Blood component.
    decal->GetComponent<Blood>()->Init();
    m_BloodSprite.push_back(decal);
    return decal;
}

void PrefabManager::DespawnBlood() {
    // A decal destroyed in the meantime is an empty Ref, which Despawn ignores, so the list can be
    // emptied without checks.
    for (; !m_BloodSprite.empty(); m_BloodSprite.pop_back()) DespawnPool(m_BloodSprite.back());
}

void PrefabManager::DespawnPool(Ref<Node> instance) {
    SimplePool::Despawn(instance);
}

void PrefabManager::DespawnPool(Ref<Node> instance, float delay) {
    // The spawn count taken now identifies this use of the instance. If it is 3 here and the
    // instance is returned and spawned again during the delay, it is 4 by then and the late return
    // is dropped.
    if (instance) StartRoutine(DespawnLater(instance, SimplePool::SpawnCount(*instance), delay));
}

Routine PrefabManager::DespawnLater(Ref<Node> instance, int spawnCount, float delay) {
    co_await Seconds(delay);
    // The node may have been destroyed during the wait, so it is tested before its count is read.
    // One that was returned but not spawned again still matches, and Despawn does not stack it
    // twice.
    if (instance && SimplePool::SpawnCount(*instance) == spawnCount) SimplePool::Despawn(instance);
}

}  // namespace qv
