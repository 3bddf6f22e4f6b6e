/*
 * Decides what a craft yields: which random draw of the profile makes the piece, and how much dust
 * a result below the best possible rarity gives back. A table, with a row for each recipe type,
 * holds the kind, the draws by hero and the craft counter, and the functions look up their answers
 * there. Nothing is kept between calls.
 */
#include "ui/equipment/crafting/CraftingRules.h"

#include "data/GameData.h"
#include "profile/PlayerProfile.h"

namespace qv {
namespace {

using Make = int (PlayerProfile::*)(PlayerProfile::RarityRates);
using Count = void (PlayerProfile::*)();

struct Workshop {
    EquipmentType kind;
    /// For any hero, then LARZ, HANK, FENRIR and ADA.
    Make makers[5];
    Count counter;
};

/// By `RecipeType`.
constexpr Workshop WORKSHOPS[] = {
    {EquipmentType::WEAPON,
     {&PlayerProfile::AddRandomWeapon, &PlayerProfile::AddRandomLarzWeapon, &PlayerProfile::AddRandomHankWeapon,
      &PlayerProfile::AddRandomFenrirWeapon, &PlayerProfile::AddRandomAdaWeapon},
     &PlayerProfile::MarkCraftWeapon},
    {EquipmentType::ARMOR,
     {&PlayerProfile::AddRandomArmor, &PlayerProfile::AddRandomLarzArmor, &PlayerProfile::AddRandomHankArmor,
      &PlayerProfile::AddRandomFenrirArmor, &PlayerProfile::AddRandomAdaArmor},
     &PlayerProfile::MarkCraftArmor},
    {EquipmentType::HELMET,
     {&PlayerProfile::AddRandomHelmet, &PlayerProfile::AddRandomLarzHelmet, &PlayerProfile::AddRandomHankHelmet,
      &PlayerProfile::AddRandomFenrirHelmet, &PlayerProfile::AddRandomAdaHelmet},
     &PlayerProfile::MarkCraftHelmet},
    {EquipmentType::WING,
     {&PlayerProfile::AddRandomWing, &PlayerProfile::AddRandomLarzWing, &PlayerProfile::AddRandomHankWing,
      &PlayerProfile::AddRandomFenrirWing, &PlayerProfile::AddRandomAdaWing},
     &PlayerProfile::MarkCraftWing},
};

const Workshop& WorkshopOf(RecipeType type) {
    // The type is used as the row number unchecked, so a new recipe type needs a row at its own
    // place.
    return WORKSHOPS[static_cast<int>(type)];
}

int HeroPlace(CharacterType hero) {
    // The hero's number is the place in makers; a value outside LARZ to ADA takes place 0, the
    // draw for any hero.
    return hero >= CharacterType::LARZ && hero <= CharacterType::ADA ? static_cast<int>(hero) : 0;
}

}  // namespace

EquipmentType CraftingRules::KindOf(RecipeType type) {
    return WorkshopOf(type).kind;
}

bool CraftingRules::IsRefunded(Rarity result, const Rates& rates) {
    int top = 0;
    for (int i = 0; i < std::ssize(rates); ++i) {
        if (rates[i] > 0) top = i;
    }
    // Rarities count from 1, places from 0. With rates of 60, 30, 10 and 0 top is 2, so a rare
    // result (1) is refunded and an epic one (2) is not.
    return static_cast<int>(result) - 1 < top;
}

int CraftingRules::DustRefund(Rarity result, const Rates& rates) {
    if (!IsRefunded(result, rates)) return 0;
    const int resultPlace = static_cast<int>(result) - 1;
    int amount = 0;
    for (int j = 0; j < std::ssize(rates); ++j) {
        // Each term is cut to a whole number by itself, so two terms of 0.9 add 0, not 1.
        if (j != resultPlace) amount += static_cast<int>(rates[j] * GameData::CRAFTING_DUST_POINT[j]);
    }
    return amount;
}

int CraftingRules::CreatePiece(PlayerProfile& profile, const Recipe& recipe, const Rates& rates) {
    const Workshop& workshop = WorkshopOf(recipe.tp);
    // The draw runs before the counter, so a draw that throws is not counted as a craft.
    const int inventoryID = (profile.*workshop.makers[HeroPlace(recipe.ct)])(rates);
    (profile.*workshop.counter)();
    return inventoryID;
}

}  // namespace qv
