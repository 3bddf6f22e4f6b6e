#include "profile/inventory/CharacterEquipmentGroup.h"

namespace qv {

void CharacterEquipmentGroup::AddWeapon(std::shared_ptr<WeaponData> weapon) {
    weaponDatas.push_back(std::move(weapon));
}

void CharacterEquipmentGroup::AddHelmet(std::shared_ptr<HelmetData> helmet) {
    helmetDatas.push_back(std::move(helmet));
}

void CharacterEquipmentGroup::AddArmor(std::shared_ptr<ArmorData> armor) {
    armorDatas.push_back(std::move(armor));
}

// By value on purpose: callers hand in entries of the very lists that these erase from, and the copy keeps the
// piece alive until the last list has let it go.
// NOLINTBEGIN(performance-unnecessary-value-param)
void CharacterEquipmentGroup::RemoveWeapon(std::shared_ptr<WeaponData> weapon) {
    std::erase(weaponDatas, weapon);
}

void CharacterEquipmentGroup::RemoveHelmet(std::shared_ptr<HelmetData> helmet) {
    std::erase(helmetDatas, helmet);
}

void CharacterEquipmentGroup::RemoveArmor(std::shared_ptr<ArmorData> armor) {
    std::erase(armorDatas, armor);
}
// NOLINTEND(performance-unnecessary-value-param)

void CharacterEquipmentGroup::ClearAll() {
    weaponDatas.clear();
    helmetDatas.clear();
    armorDatas.clear();
}

int CharacterEquipmentGroup::GetTotalItems() const {
    return static_cast<int>(weaponDatas.size() + helmetDatas.size() + armorDatas.size());
}

}  // namespace qv
