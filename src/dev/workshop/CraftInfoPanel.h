#pragma once

#include <string>

#include "data/items/Recipe.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;

/// The bench's odds of each rarity, from the craft value laid on it.
class CraftInfoPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Every tenth of the total is one step: COMMON fills first, then RARE, EPIC and, slowly, LEGEND.
    void RefreshCIP(int total);

    Ref<Label> C;
    Ref<Label> R;
    Ref<Label> E;
    Ref<Label> L;
    float c = 0;
    float r = 0;
    float e = 0;
    float l = 0;
};

/// A recipe's picture on the bench, by its kind.
class CraftRecipe final : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeImage(RecipeType type);

    RecipeType m_RecipeType = RecipeType::Weapon;
    CharacterType m_CharacterType = CharacterType::ALL;
    std::string RecipeWeapon;
    std::string RecipeArmor;
    std::string RecipeHelmet;
    std::string RecipeAccesory;
    Ref<Image> m_Image;
};

/// Marks the panel that shows a finished craft.
class CraftComplete final : public Component {};

}  // namespace qv
