#pragma once

namespace qv {

/// What a hero can wear or bring along.
enum class EquipmentType { WEAPON = 0, HELMET = 1, ARMOR = 2, WING = 3, DRONE = 4, COURIER = 5 };

}  // namespace qv
