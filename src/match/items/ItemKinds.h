#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kinds/CorePowerType.h"
#include "core/kinds/EquipmentType.h"
#include "data/items/Recipe.h"
#include "match/items/IngameItem.h"

namespace qv {

class Drawable;
class GearData;
struct Material;

// The boosters differ only in their templates.
class HealthBooster final : public IngameItem {};
class EnergyBooster final : public IngameItem {};
class PowerBooster final : public IngameItem {};
class AttackBooster final : public IngameItem {};

/// A pick-up that carries a core power.
class CorePowerItem final : public IngameItem {
public:
    void InitCorePower(CorePowerType corePowerType) { m_CorePowerType = corePowerType; }

    CorePowerType m_CorePowerType = CorePowerType::None;
};

/// A piece of equipment: its values are the configuration's id and kind.
class IngameEquipItem final : public IngameItem {
public:
    void InitEquipment(int id, EquipmentType eq) {
        m_Value = id;
        m_Value2 = static_cast<int>(eq);
    }
};

/// A recipe, which shows what it makes: its values are the recipe's type and hero.
class RecipeItem final : public IngameItem {
public:
    void Describe(Fields& fields) override;

    void InitRecipe(RecipeType recipeType, CharacterType characterType);

private:
    /// Sprites, by `RecipeType`.
    std::vector<std::string> m_Textures;
    Ref<Drawable> m_Mesh;
};

/// A gear, which shows its icon.
class GearItem final : public IngameItem {
public:
    void Describe(Fields& fields) override;

    void SetupGear(std::shared_ptr<GearData> gearData);
    const std::shared_ptr<GearData>& GetGearData() const { return m_GearData; }
    Material& GetGearMaterial() const;

private:
    Ref<Drawable> m_SkinnedMeshRenderer;
    std::shared_ptr<GearData> m_GearData;
};

/// Stands beside a gear's model and gives access to its material. It is no item.
class IngameGear final : public Component {
public:
    void Describe(Fields& fields) override;

    Material& GetGearMaterial() const;

private:
    Ref<Drawable> m_SkinnedMeshRenderer;
};

}  // namespace qv
