#pragma once

#include <array>
#include <memory>

#include "core/kinds/EquipmentType.h"
#include "core/kinds/Rarity.h"
#include "data/items/Recipe.h"

namespace qv {

class PlayerProfile;

/// The rules of a craft that need no screen.
namespace CraftingRules {

/// Percentages for a common, rare, epic and legend result.
using Rates = std::array<float, 4>;

/// The kind of equipment that a recipe makes.
EquipmentType KindOf(RecipeType type);
/// Whether the result is below the best rarity that the rates allowed, which earns dust back.
bool IsRefunded(Rarity result, const Rates& rates);
/// The dust given back for such a result; 0 for any other.
int DustRefund(Rarity result, const Rates& rates);
/// Adds a random piece of the recipe's kind for its hero, counts the craft, and answers the piece's inventory id.
int CreatePiece(PlayerProfile& profile, const Recipe& recipe, const Rates& rates);

}  // namespace CraftingRules

}  // namespace qv
