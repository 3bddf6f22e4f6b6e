#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Marks a sub-weapon's node. Its figures are an ordinary `WeaponConfigData` of the "SubWeapon" table.
class SubWeaponConfigData final : public Component {};

}  // namespace qv
