#pragma once

#include <map>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/managers/SingleInstance.h"
#include "core/pools/PrefabEntries.h"
#include "engine/scene/Template.h"

namespace qv {

/// The registry of the models that a hero wears. Each look-up takes a table id, and answers empty for no model.
class EquipmentManager final : public Component, public SingleInstance<EquipmentManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Template GetWeaponEquipmentPrefab(int id, int rank) const;
    /// These two log a hero's missing model as an error.
    Template GetHelmetEquipmentPrefab(int id, CharacterType hero) const;
    Template GetArmorEquipmentPrefab(int id, CharacterType hero) const;
    Template GetWingPrefab(int id) const;
    /// Not for wings.
    Template GetEquipmentPrefab(int id, EquipmentType type, CharacterType hero, int rank) const;

private:
    using PrefabMap = std::map<int, Template>;

    /// Null for any other kind than a helmet or an armour, and for any other hero than the four.
    static PrefabMap EquipmentManager::* OutfitMap(EquipmentType type, CharacterType hero);
    Template GetOutfitPrefab(int id, EquipmentType type, CharacterType hero) const;
    void AddWeapon(Template design);
    void AddOutfits();

    PrefabMap m_LarzHelmetDic, m_HankHelmetDic, m_FenrirHelmetDic, m_AdaHelmetDic;
    PrefabMap m_LarzArmorDic, m_HankArmorDic, m_FenrirArmorDic, m_AdaArmorDic;
    PrefabMap m_WingPrefabDic;
    std::vector<WeaponPrefabConfig> m_WeaponConfigs;

    std::vector<Template> m_WingPrefabs;
    std::vector<Template> m_IngameLarzEquipmentPrefabs;
    std::vector<Template> m_IngameHankEquipmentPrefabs;
    std::vector<Template> m_IngameFenrirEquipmentPrefabs;
    std::vector<Template> m_IngameAdaEquipmentPrefabs;
    /// One for each weapon, "Weapon_ID", from which its ranks "Weapon_ID_RANK" are derived.
    std::vector<Template> m_WeaponPrefabs;
};

}  // namespace qv
