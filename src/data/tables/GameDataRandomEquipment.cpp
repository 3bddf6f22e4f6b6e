/*
 * Picks a random piece of equipment of a wanted rarity. Callers can leave the kind to chance, name
 * the kind, or go straight to one hero's pool; every route ends in PickByRarity. The general pools
 * depend on the player's profile when the caller asks for that check, while the hero pools ignore
 * it. The pools must be filled beforehand, and a null result means that the pool has no piece of
 * that rarity.
 */
#include "data/GameData.h"

#include "engine/scene/Random.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace qv {

namespace {

template <class Config>
const Config* PickByRarity(const std::vector<const Config*>& pool, Rarity rarity) {
    // Filtering first gives each piece of the rarity the same odds, however many others share the
    // pool. The pool's entries must not be null.
    std::vector<const Config*> candidates;
    for (const Config* item : pool) {
        if (item->rarity == rarity) candidates.push_back(item);
    }
    // The empty case is handled before the roll because there would be no valid index. Range
    // excludes its upper bound, so the size itself is never used as an index.
    return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

/// A beginner has only Larz to dress.
bool UsesBeginnerPool(bool isCheckPassedLevel) {
    // Inclusive: level 9 still counts as a beginner and level 10 does not.
    constexpr int LAST_BEGINNER_LEVEL = 9;
    // Leaves before the profile is fetched, so unchecked picks do not depend on it.
    if (!isCheckPassedLevel) return false;
    const auto profile = ProfileManager::MyProfile();
    // Both conditions must hold. Unlocking HANK at level 5 already opens the larger choice of
    // pools, and so does reaching level 10 without him.
    return profile->lv <= LAST_BEGINNER_LEVEL && !profile->IsUnlockCharacter(CharacterType::HANK);
}

}  // namespace

// Rolls the kind with weights that add up to 100, then a piece of it. The rarity is not part of
// the first roll, so a kind without such a piece gives null and is not rolled again.
const EquipmentConfigData* GameData::GetRandomEquipmentConfigByRarity(Rarity rarity) const {
    ChanceTable<EquipmentType> kinds;
    kinds.AddItem(EquipmentType::WEAPON, 25);
    kinds.AddItem(EquipmentType::HELMET, 35);
    kinds.AddItem(EquipmentType::ARMOR, 35);
    kinds.AddItem(EquipmentType::WING, 5);
    return GetRandomEquipmentConfigData(kinds.GetRandomItem(), rarity);
}

// Always asks for the profile check, so drops and loot boxes that come through here respect the
// beginner pools. A type other than these four gives null.
const EquipmentConfigData* GameData::GetRandomEquipmentConfigData(EquipmentType type, Rarity rarity) const {
    switch (type) {
        case EquipmentType::WEAPON: return GetRandomWeaponConfigDataByRarity(rarity, true);
        case EquipmentType::HELMET: return GetRandomHelmetConfigDataByRarity(rarity, true);
        case EquipmentType::ARMOR: return GetRandomArmorConfigDataByRarity(rarity, true);
        case EquipmentType::WING: return GetRandomWingConfigDataByRarity(rarity, true);
        default: return nullptr;
    }
}

// Despite its name, the Under20 pool has no upper level limit here: it serves every pick that does
// not use the beginner pool, including all unchecked ones. The helmet, armor and wing versions
// choose in the same way.
const WeaponConfigData* GameData::GetRandomWeaponConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const {
    return PickByRarity(UsesBeginnerPool(isCheckPassedLevel) ? m_DroppingWeaponUnder10 : m_DroppingWeaponUnder20,
                        rarity);
}

const HelmetConfigData* GameData::GetRandomHelmetConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const {
    return PickByRarity(UsesBeginnerPool(isCheckPassedLevel) ? m_DroppingHelmetUnder10 : m_DroppingHelmetUnder20,
                        rarity);
}

const ArmorConfigData* GameData::GetRandomArmorConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const {
    return PickByRarity(UsesBeginnerPool(isCheckPassedLevel) ? m_DroppingArmorUnder10 : m_DroppingArmorUnder20, rarity);
}

const WingConfigData* GameData::GetRandomWingConfigDataByRarity(Rarity rarity, bool isCheckPassedLevel) const {
    return PickByRarity(UsesBeginnerPool(isCheckPassedLevel) ? m_DroppingWingUnder10 : m_DroppingWingUnder20, rarity);
}

// Reads one hero's own pool, whatever the player's level or unlocked heroes. The first video box
// relies on this for its weapon. The other getters tied to a hero follow the same pattern and can
// also return null.
const WeaponConfigData* GameData::GetRandomLazrWeaponConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Larz_WeaponDataConfigs, rarity);
}

const HelmetConfigData* GameData::GetRandomLazrHelmetConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Larz_HelmetDataConfigs, rarity);
}

const ArmorConfigData* GameData::GetRandomLazrArmorConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Larz_ArmorDataConfigs, rarity);
}

const WingConfigData* GameData::GetRandomLazrWingConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Larz_WingDataConfigs, rarity);
}

// Does not test whether HANK is unlocked; a caller that cares has to check first.
const WeaponConfigData* GameData::GetRandomHankWeaponConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Hank_WeaponDataConfigs, rarity);
}

const HelmetConfigData* GameData::GetRandomHankHelmetConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Hank_HelmetDataConfigs, rarity);
}

const ArmorConfigData* GameData::GetRandomHankArmorConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Hank_ArmorDataConfigs, rarity);
}

const WingConfigData* GameData::GetRandomHankWingConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Hank_WingDataConfigs, rarity);
}

const WeaponConfigData* GameData::GetRandomFenrirWeaponConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Fenrir_WeaponDataConfigs, rarity);
}

const HelmetConfigData* GameData::GetRandomFenrirHelmetConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Fenrir_HelmetDataConfigs, rarity);
}

const ArmorConfigData* GameData::GetRandomFenrirArmorConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Fenrir_ArmorDataConfigs, rarity);
}

const WingConfigData* GameData::GetRandomFenrirWingConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Fenrir_WingDataConfigs, rarity);
}

const WeaponConfigData* GameData::GetRandomAdaWeaponConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Ada_WeaponDataConfigs, rarity);
}

const HelmetConfigData* GameData::GetRandomAdaHelmetConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Ada_HelmetDataConfigs, rarity);
}

const ArmorConfigData* GameData::GetRandomAdaArmorConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Ada_ArmorDataConfigs, rarity);
}

const WingConfigData* GameData::GetRandomAdaWingConfigDataByRarity(Rarity rarity) const {
    return PickByRarity(m_Ada_WingDataConfigs, rarity);
}

}  // namespace qv
