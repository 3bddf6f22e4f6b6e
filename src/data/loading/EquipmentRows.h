#pragma once

#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/UpgradePrices.h"

namespace qv {

class TableRow;

// Each of these throws for a bad row.

/// A row of a hero's weapon table or of "SubWeapon".
WeaponConfigData ReadHeroWeapon(const TableRow& row);
WeaponConfigData ReadDroneWeapon(const TableRow& row);
HelmetConfigData ReadHelmet(const TableRow& row);
ArmorConfigData ReadArmor(const TableRow& row);
WingConfigData ReadWing(const TableRow& row);
PriceData ReadPrice(const TableRow& row);

}  // namespace qv
