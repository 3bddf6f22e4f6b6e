/*
 * Finds the model for a piece of equipment by its id, kind, hero or rank. On creation the
 * described lists are sorted into maps for wings and for each hero's helmets and armour, while
 * each weapon design is spread into one template per rank. The getters only read these, so they
 * find nothing before `OnCreate` has run. Broken weapon or outfit data throws there, whereas an
 * unknown id later gives an empty template.
 */
#include "combat/heroes/equipment/EquipmentManager.h"

#include <algorithm>

#include "combat/heroes/equipment/Outfit.h"
#include "data/equipment/EquipmentItemData.h"
#include "engine/platform/Log.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Json.h"

namespace qv {
namespace {

// An unknown id gives an empty template, which tests as false, so callers can check the result
// directly.
Template Lookup(const std::map<int, Template>& prefabs, int id) {
    const auto found = prefabs.find(id);
    return found == prefabs.end() ? Template() : found->second;
}

/// The id and kinds written on a model's root, read without building the model.
std::unique_ptr<EquipmentItem> RequireItem(const Template& model) {
    std::unique_ptr<EquipmentItem> item = model.ReadFields<EquipmentItem>();
    if (!item) throw DataError(fmt::format("\"{}\" has no EquipmentItem on its root", model.Name()));
    return item;
}

}  // namespace

REGISTER_COMPONENT(EquipmentManager);

void EquipmentManager::Describe(Fields& fields) {
    fields("m_WingPrefabs", m_WingPrefabs);
    fields("m_IngameLarzEquipmentPrefabs", m_IngameLarzEquipmentPrefabs);
    fields("m_IngameHankEquipmentPrefabs", m_IngameHankEquipmentPrefabs);
    fields("m_IngameFenrirEquipmentPrefabs", m_IngameFenrirEquipmentPrefabs);
    fields("m_IngameAdaEquipmentPrefabs", m_IngameAdaEquipmentPrefabs);
    fields("m_WeaponPrefabs", m_WeaponPrefabs);
}

void EquipmentManager::OnCreate() {
    if (!ClaimInstance()) return;
    // Only the ids and kinds on the models' roots are wanted here, so no model is built until a hero wears it.
    for (const Template& prefab : m_WingPrefabs) {
        if (const auto wing = prefab ? prefab.ReadFields<Wing>() : nullptr) {
            // Empty entries and models without a `Wing` are skipped, and the first of two wings
            // with the same id stays.
            m_WingPrefabDic.emplace(wing->m_DeviceID, prefab);
        }
    }
    for (const Template& design : m_WeaponPrefabs) AddWeapon(design);
    AddOutfits();
}

// A design named "Weapon_12" yields "Weapon_12_1", "Weapon_12_2" and so on up to the highest rank.
// Each extends the design and changes only its rank.
void EquipmentManager::AddWeapon(Template design) {
    const int id = RequireItem(design)->m_DeviceID;
    for (int rank = 1; rank <= EquipmentItemData::MAX_RANK; ++rank) {
        const std::string name = fmt::format("{}_{}", design.Name(), rank);
        // Templates outlive this registry, which is made anew when a backup is restored.
        Template weapon = Template::Find(name);
        if (!weapon) weapon = Template::FromJson(name, Json::MakeObject({{"extends", design.Name()}, {"rank", rank}}));
        m_WeaponConfigs.push_back({id, name, weapon});
    }
}

void EquipmentManager::AddOutfits() {
    for (const auto* prefabs : {&m_IngameLarzEquipmentPrefabs, &m_IngameHankEquipmentPrefabs,
                                &m_IngameFenrirEquipmentPrefabs, &m_IngameAdaEquipmentPrefabs}) {
        for (const Template& prefab : *prefabs) {
            const auto item = RequireItem(prefab);
            const auto map = OutfitMap(item->m_EquipmentType, item->m_CharacterType);
            // Models of a kind or hero without a map are passed over. `emplace` does not
            // overwrite, so a repeated id is noticed here instead of hiding one of the two models.
            if (map && !(this->*map).emplace(item->m_DeviceID, prefab).second) {
                throw DataError(fmt::format("\"{}\" repeats the device id {}", prefab.Name(), item->m_DeviceID));
            }
        }
    }
}

// Chooses the map as a pointer to a member, so that filling and looking up share one choice
// although the first changes the registry and the second is const. Null means that the pair has no
// map: the type is neither helmet nor armour, or the hero is not one of the four.
EquipmentManager::PrefabMap EquipmentManager::* EquipmentManager::OutfitMap(EquipmentType type, CharacterType hero) {
    using Maps = EquipmentManager;
    const bool isHelmet = type == EquipmentType::HELMET;
    if (!isHelmet && type != EquipmentType::ARMOR) return nullptr;
    switch (hero) {
        case CharacterType::LARZ: return isHelmet ? &Maps::m_LarzHelmetDic : &Maps::m_LarzArmorDic;
        case CharacterType::HANK: return isHelmet ? &Maps::m_HankHelmetDic : &Maps::m_HankArmorDic;
        case CharacterType::FENRIR: return isHelmet ? &Maps::m_FenrirHelmetDic : &Maps::m_FenrirArmorDic;
        case CharacterType::ADA: return isHelmet ? &Maps::m_AdaHelmetDic : &Maps::m_AdaArmorDic;
        default: return nullptr;
    }
}

Template EquipmentManager::GetOutfitPrefab(int id, EquipmentType type, CharacterType hero) const {
    const auto map = OutfitMap(type, hero);
    // A pair without a map is no error and gives an empty template quietly; only an id missing
    // from an existing map is logged.
    if (!map) return {};
    const Template prefab = Lookup(this->*map, id);
    if (!prefab) Log::Error("{} has no model for the {} {}", EnumName(hero), EnumName(type), id);
    return prefab;
}

Template EquipmentManager::GetWeaponEquipmentPrefab(int id, int rank) const {
    const auto found =
        std::ranges::find(m_WeaponConfigs, fmt::format("Weapon_{}_{}", id, rank), &WeaponPrefabConfig::prefabName);
    return found == m_WeaponConfigs.end() ? Template() : found->weapon;
}

Template EquipmentManager::GetHelmetEquipmentPrefab(int id, CharacterType hero) const {
    return GetOutfitPrefab(id, EquipmentType::HELMET, hero);
}

Template EquipmentManager::GetArmorEquipmentPrefab(int id, CharacterType hero) const {
    return GetOutfitPrefab(id, EquipmentType::ARMOR, hero);
}

// A missing wing is not logged, unlike a missing helmet or armour.
Template EquipmentManager::GetWingPrefab(int id) const {
    return Lookup(m_WingPrefabDic, id);
}

Template EquipmentManager::GetEquipmentPrefab(int id, EquipmentType type, CharacterType hero, int rank) const {
    // The rank counts for weapons only and the hero for the rest only. A type other than weapon,
    // helmet or armour ends up empty.
    return type == EquipmentType::WEAPON ? GetWeaponEquipmentPrefab(id, rank) : GetOutfitPrefab(id, type, hero);
}

}  // namespace qv
