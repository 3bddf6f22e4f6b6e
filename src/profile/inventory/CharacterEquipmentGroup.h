/*
 * Keeps three separate lists of shared pointers, one per kind of equipment, so a piece removed
 * here lives on for as long as another owner holds it.
 */
#pragma once

#include <memory>
#include <vector>

namespace qv {

class ArmorData;
class HelmetData;
class WeaponData;

/// The owned weapons, helmets and armours that one hero can use.
struct CharacterEquipmentGroup {
    void AddWeapon(std::shared_ptr<WeaponData> weapon);
    void AddHelmet(std::shared_ptr<HelmetData> helmet);
    void AddArmor(std::shared_ptr<ArmorData> armor);
    // Matches by pointer, not by content: an equal copy stays, while repeated entries of the same
    // pointer all go.
    void RemoveWeapon(std::shared_ptr<WeaponData> weapon);
    void RemoveHelmet(std::shared_ptr<HelmetData> helmet);
    void RemoveArmor(std::shared_ptr<ArmorData> armor);
    void ClearAll();
    int GetTotalItems() const;

    int characterID = 0;
    std::vector<std::shared_ptr<WeaponData>> weaponDatas;
    std::vector<std::shared_ptr<HelmetData>> helmetDatas;
    std::vector<std::shared_ptr<ArmorData>> armorDatas;
};

}  // namespace qv
