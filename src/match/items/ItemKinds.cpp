/*
 * Registers the item kinds and gives recipes and gears their looks. InitRecipe and SetupGear each
 * store what the item stands for and then put the matching picture on its material, so the
 * drawable has to be set before either is called.
 */
#include "match/items/ItemKinds.h"

#include "core/registries/SpriteManager.h"
#include "data/equipment/GearData.h"
#include "data/equipment/GearDataConfig.h"
#include "engine/render/Drawable.h"

namespace qv {

REGISTER_COMPONENT(HealthBooster);
REGISTER_COMPONENT(EnergyBooster);
REGISTER_COMPONENT(PowerBooster);
REGISTER_COMPONENT(AttackBooster);
REGISTER_COMPONENT(CorePowerItem);
REGISTER_COMPONENT(IngameEquipItem);
REGISTER_COMPONENT(RecipeItem);
REGISTER_COMPONENT(GearItem);
REGISTER_COMPONENT(IngameGear);

void RecipeItem::Describe(Fields& fields) {
    IngameItem::Describe(fields);
    fields("m_Textures", m_Textures);
    fields("m_Mesh", m_Mesh);
}

void RecipeItem::InitRecipe(RecipeType recipeType, CharacterType characterType) {
    m_Value = static_cast<int>(recipeType);
    m_Value2 = static_cast<int>(characterType);
    // The recipe type doubles as the index, so the order of m_Textures must follow RecipeType; a
    // type past its end throws.
    m_Mesh->GetMaterial().texture = m_Textures.at(m_Value);
}

void GearItem::Describe(Fields& fields) {
    IngameItem::Describe(fields);
    fields("m_SkinnedMeshRenderer", m_SkinnedMeshRenderer);
}

void GearItem::SetupGear(std::shared_ptr<GearData> gearData) {
    m_GearData = std::move(gearData);
    // The data must not be null, but its config may be, and then no sprite is looked up.
    const GearDataConfig* config = m_GearData->GetGearDataConfig();
    GetGearMaterial().SetTexture("_BaseMap",
                                 config ? SpriteManager::Instance()->GetGearSprite(config->GetGearSpriteName()) : "");
}

Material& GearItem::GetGearMaterial() const {
    return m_SkinnedMeshRenderer->GetMaterial();
}

void IngameGear::Describe(Fields& fields) {
    // There is no item part to describe first, since this class derives straight from Component.
    fields("m_SkinnedMeshRenderer", m_SkinnedMeshRenderer);
}

Material& IngameGear::GetGearMaterial() const {
    return m_SkinnedMeshRenderer->GetMaterial();
}

}  // namespace qv
