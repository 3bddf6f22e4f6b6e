#pragma once

#include <string>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/managers/SingleInstance.h"
#include "core/pools/PrefabEntries.h"

namespace qv {

/// The registry of a match's templates, through which everything in a match is spawned and returned by name.
/// Every look-up and spawn answers empty for a template that does not exist.
class PrefabManager final : public Component, public SingleInstance<PrefabManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// An effect, a pickup or another of the match's objects.
    Template GetPrefabByName(const std::string& name) const;
    Template GetEnemyPrefabByName(const std::string& name) const;
    Template GetBulletPrefabByName(const std::string& name) const;
    Template GetDronePrefabByName(const std::string& name) const;
    Template GetCharacterPrefabByID(CharacterType type) const;
    /// By its place in the list, counted from 0.
    Template GetDronePrefabByID(int id) const;
    /// By its place in the list, counted from 1.
    Template GetCourierByID(int id) const;
    Template GetCourierFlyByID(int id) const;

    void CreatePool(const std::string& name, Template prefab, int amount);
    void CreateEnemyPool(const std::string& name);
    /// Preloads the pools of a match.
    void InitIngamePrefab();
    /// The same a pool at a time, so that it can be spread over frames: there are IngamePoolCount of them. Answers how
    /// many instances the pool was given.
    static size_t IngamePoolCount();
    int InitIngamePool(size_t index);
    bool HasPool(const std::string& name) const;
    void ClearPools();
    void ReleasePools(const std::string& name);

    Ref<Node> SpawnPool(const std::string& name, Vec3 position = Vec3(0));
    Ref<Node> SpawnEnemyPool(const std::string& name, Vec3 position = Vec3(0));
    Ref<Node> SpawnBulletPool(const std::string& name, Vec3 position);
    Ref<Node> SpawnBloodPool(Vec3 position);
    void DespawnBlood();
    void DespawnPool(Ref<Node> instance);
    /// After that much game time, unless the instance has been returned and spawned again by then.
    void DespawnPool(Ref<Node> instance, float delay);

private:
    using Registry = OrderedMap<std::string, Template>;

    void InitPrefab();
    Routine DespawnLater(Ref<Node> instance, int spawnCount, float delay);

    std::vector<Template> m_IngameObjectPrefabs;
    std::vector<Template> m_EnemyPrefabs;
    std::vector<Template> m_BulletPrefabs;
    std::vector<Template> m_DronePrefabs;
    std::vector<Template> m_CourierPrefab;
    std::vector<Template> m_CourierFlyPrefab;
    /// A hero without an entry is the template of its name in the folder "heroes".
    std::vector<CharacterPrefab> m_CharacterPrefabs;

    Registry m_IngameObjectPrefabDic;
    Registry m_EnemyPrefabDic;
    Registry m_BulletPrefabDic;
    Registry m_DronePrefabDic;
    OrderedMap<int, Template> m_CourierPrefabDic;
    OrderedMap<int, Template> m_CourierFlyPrefabDic;
    OrderedMap<CharacterType, Template> m_CharacterPrefabDic;
    std::vector<Ref<Node>> m_BloodSprite;
};

}  // namespace qv
