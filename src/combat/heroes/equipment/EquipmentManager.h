#pragma once

#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/managers/SingleInstance.h"
#include "engine/scene/Template.h"

namespace qv {

/// The registry of the models that a hero wears. Each look-up takes a table id, and answers empty for no model.
class EquipmentManager final : public Component, public SingleInstance<EquipmentManager> {
public:
    Template GetWeaponEquipmentPrefab(int id, int rank) const;
    Template GetHelmetEquipmentPrefab(int id, CharacterType hero) const;
    Template GetArmorEquipmentPrefab(int id, CharacterType hero) const;
    Template GetWingPrefab(int id) const;
    Template GetEquipmentPrefab(int id, EquipmentType type, CharacterType hero, int rank) const;
};

}  // namespace qv
