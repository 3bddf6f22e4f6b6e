/*
 * Creates random equipment for the profile and keeps its crafting recipes. The named AddRandom
 * methods differ only in the kind and hero they hand to AddRandomEquipment, which rolls a rarity,
 * picks a matching config and adds the piece to the inventory. Recipes are held one entry per pair
 * of recipe type and hero, and GetRecipe is the lookup that adding, counting and checking share.
 */
#include <fmt/format.h>

#include "core/collections/ChanceTable.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Math.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int CRAFTING_LEVEL = 8;
constexpr int FUSE_SLOTS = 4;

using HeroPick = const EquipmentConfigData* (*)(const GameData&, Rarity);

// Wraps a GameData member in an ordinary function with one common signature. This lets lookups
// that return more specific config pointers sit in the same table, since the pointer converts on
// return.
template <auto LookUp>
const EquipmentConfigData* Pick(const GameData& data, Rarity rarity) {
    return (data.*LookUp)(rarity);
}

/// By hero, then by kind of equipment.
constexpr HeroPick HERO_PICKS[4][4] = {
    {Pick<&GameData::GetRandomLazrWeaponConfigDataByRarity>, Pick<&GameData::GetRandomLazrHelmetConfigDataByRarity>,
     Pick<&GameData::GetRandomLazrArmorConfigDataByRarity>, Pick<&GameData::GetRandomLazrWingConfigDataByRarity>},
    {Pick<&GameData::GetRandomHankWeaponConfigDataByRarity>, Pick<&GameData::GetRandomHankHelmetConfigDataByRarity>,
     Pick<&GameData::GetRandomHankArmorConfigDataByRarity>, Pick<&GameData::GetRandomHankWingConfigDataByRarity>},
    {Pick<&GameData::GetRandomFenrirWeaponConfigDataByRarity>, Pick<&GameData::GetRandomFenrirHelmetConfigDataByRarity>,
     Pick<&GameData::GetRandomFenrirArmorConfigDataByRarity>, Pick<&GameData::GetRandomFenrirWingConfigDataByRarity>},
    {Pick<&GameData::GetRandomAdaWeaponConfigDataByRarity>, Pick<&GameData::GetRandomAdaHelmetConfigDataByRarity>,
     Pick<&GameData::GetRandomAdaArmorConfigDataByRarity>, Pick<&GameData::GetRandomAdaWingConfigDataByRarity>},
};

const EquipmentConfigData* PickConfig(EquipmentType type, CharacterType hero, Rarity rarity) {
    const GameData& data = *GameData::Instance();
    // Guards the table access: a hero outside the four, such as ALL, or a kind that ToItemType
    // does not accept goes on to the general lookups below.
    if (hero >= CharacterType::LARZ && hero <= CharacterType::ADA && ToItemType(type)) {
        // The row is the hero's value less one, and the column is the value of the kind. The Hank
        // row has index 1, so HANK must be 2, and the kinds must count from 0 in the order weapon,
        // helmet, armor, wing. Reordering either enum means reordering HERO_PICKS.
        const EquipmentConfigData* own = HERO_PICKS[static_cast<int>(hero) - 1][static_cast<int>(type)](data, rarity);
        // Every wing suits every hero, so a hero without wings of its own takes any.
        if (own || type != EquipmentType::WING) return own;
    }
    switch (type) {
        case EquipmentType::WEAPON: return data.GetRandomWeaponConfigDataByRarity(rarity, true);
        case EquipmentType::HELMET: return data.GetRandomHelmetConfigDataByRarity(rarity, true);
        case EquipmentType::ARMOR: return data.GetRandomArmorConfigDataByRarity(rarity, true);
        case EquipmentType::WING: return data.GetRandomWingConfigDataByRarity(rarity, true);
        default: return nullptr;
    }
}

}  // namespace

bool PlayerProfile::IsUnlockedCrafting() const {
    return lv >= CRAFTING_LEVEL;
}

int PlayerProfile::GetMaxFuseSlot() const {
    return FUSE_SLOTS;
}

// The position of a rate decides its rarity, starting with COMMON.
Rarity PlayerProfile::RandomRarity(RarityRates rates) {
    constexpr Rarity RARITIES[] = {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGEND};
    ChanceTable<Rarity> table;
    // Stops at the shorter of the two lists: two rates leave EPIC and LEGEND out of the draw, and
    // a fifth rate is ignored.
    for (size_t i = 0; i < std::min(rates.size(), std::size(RARITIES)); ++i) {
        // The table takes whole weights, so rates are scaled first: 0.75 and 0.25 become 75 and
        // 25.
        table.AddItem(RARITIES[i], ToInt(rates[i] * 100));
    }
    const Rarity rarity = table.GetRandomItem();
    Log::Info("{}", EnumName(rarity));
    // Besides being returned, the rolled rarity is left with GameManager, so each roll replaces
    // the one set before.
    GameManager::Instance()->SetCraftRarity(rarity);
    return rarity;
}

int PlayerProfile::AddRandomEquipment(EquipmentType type, CharacterType hero, RarityRates rates) {
    const Rarity rarity = RandomRarity(rates);
    const EquipmentConfigData* config = PickConfig(type, hero, rarity);
    // Reached when no config fits, for instance when a hero has no weapon of the rolled rarity.
    // The throw comes before the inventory is touched, so no piece is added.
    if (!config)
        throw std::out_of_range(fmt::format("no {} {} for {}", EnumName(rarity), EnumName(type), EnumName(hero)));
    return AddEquipmentItem(config->id, type);
}

// ALL has no row in HERO_PICKS, so the piece comes from the general lookup of its kind; the same
// goes for the next three methods.
int PlayerProfile::AddRandomWeapon(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WEAPON, CharacterType::ALL, rates);
}

int PlayerProfile::AddRandomHelmet(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::HELMET, CharacterType::ALL, rates);
}

int PlayerProfile::AddRandomArmor(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::ARMOR, CharacterType::ALL, rates);
}

int PlayerProfile::AddRandomWing(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WING, CharacterType::ALL, rates);
}

// With a hero named, a weapon, helmet or armor comes from that hero's own row, with no fallback to
// other pieces.
int PlayerProfile::AddRandomLarzWeapon(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WEAPON, CharacterType::LARZ, rates);
}

int PlayerProfile::AddRandomLarzHelmet(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::HELMET, CharacterType::LARZ, rates);
}

int PlayerProfile::AddRandomLarzArmor(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::ARMOR, CharacterType::LARZ, rates);
}

// Unlike the other three kinds, a wing falls back to the general lookup when the hero has none of
// the rolled rarity.
int PlayerProfile::AddRandomLarzWing(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WING, CharacterType::LARZ, rates);
}

int PlayerProfile::AddRandomHankWeapon(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WEAPON, CharacterType::HANK, rates);
}

int PlayerProfile::AddRandomHankHelmet(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::HELMET, CharacterType::HANK, rates);
}

int PlayerProfile::AddRandomHankArmor(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::ARMOR, CharacterType::HANK, rates);
}

int PlayerProfile::AddRandomHankWing(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WING, CharacterType::HANK, rates);
}

int PlayerProfile::AddRandomFenrirWeapon(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WEAPON, CharacterType::FENRIR, rates);
}

int PlayerProfile::AddRandomFenrirHelmet(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::HELMET, CharacterType::FENRIR, rates);
}

int PlayerProfile::AddRandomFenrirArmor(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::ARMOR, CharacterType::FENRIR, rates);
}

int PlayerProfile::AddRandomFenrirWing(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WING, CharacterType::FENRIR, rates);
}

int PlayerProfile::AddRandomAdaWeapon(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WEAPON, CharacterType::ADA, rates);
}

int PlayerProfile::AddRandomAdaHelmet(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::HELMET, CharacterType::ADA, rates);
}

int PlayerProfile::AddRandomAdaArmor(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::ARMOR, CharacterType::ADA, rates);
}

int PlayerProfile::AddRandomAdaWing(RarityRates rates) {
    return AddRandomEquipment(EquipmentType::WING, CharacterType::ADA, rates);
}

void PlayerProfile::AddRecipe(RecipeType recipeType, CharacterType recipeCharType, int amount) {
    AddRecipe(Recipe(recipeType, recipeCharType, amount));
}

// Merges with the entry of the same type and hero, which keeps the list at one entry per pair.
void PlayerProfile::AddRecipe(const Recipe& recipe) {
    if (const auto held = GetRecipe(recipe.tp, recipe.ct)) {
        Increase(held->am, recipe.am);
    } else {
        // Stores a copy, so the caller's recipe and the held one change independently afterwards.
        rcp.push_back(std::make_shared<Recipe>(recipe));
    }
}

// Hands out the held entry itself, not a copy: AddRecipe relies on this to raise the amount in
// place. Null when no entry matches.
std::shared_ptr<Recipe> PlayerProfile::GetRecipe(RecipeType type, CharacterType cType) const {
    return FindFirst(rcp, [=](const Recipe& held) { return held.tp == type && held.ct == cType; });
}

int PlayerProfile::GetRecipeAmount(RecipeType type, CharacterType cType) const {
    const auto held = GetRecipe(type, cType);
    // A recipe never received counts as 0, so callers need no null test.
    return held ? held->am : 0;
}

bool PlayerProfile::IsGoodToConsumeRecipe(RecipeType type, CharacterType cType, int amount) const {
    const auto held = GetRecipe(type, cType);
    // Without an entry the answer is false, even for an amount of 0.
    return held && held->am >= amount;
}

// Only the type and hero of the recipe serve to find the entry; its own amount is not read, and
// the second argument says how much to spend. Nothing is reported back, so a caller that must know
// whether enough is held asks IsGoodToConsumeRecipe first.
void PlayerProfile::ConsumeRecipe(const Recipe& recipe, int amount) {
    for (const auto& held : rcp) {
        if (held->tp == recipe.tp && held->ct == recipe.ct) TrySpend(held->am, amount);
    }
}

}  // namespace qv
