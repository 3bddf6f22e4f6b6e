#pragma once

#include "core/kinds/CharacterType.h"

namespace qv {

class Fields;

/// What a recipe makes. Armour and helmet are numbered the other way round than in `EquipmentType`.
enum class RecipeType { Weapon = 0, Armor = 1, Helmet = 2, Wing = 3 };

/// A stack of recipes of one kind for one hero.
struct Recipe {
    Recipe() = default;
    Recipe(RecipeType type, CharacterType hero, int amount) : tp(type), ct(hero), am(amount) {}

    void Describe(Fields& fields);

    RecipeType tp = RecipeType::Weapon;
    CharacterType ct = CharacterType::NONE;
    int am = 0;
};

}  // namespace qv
