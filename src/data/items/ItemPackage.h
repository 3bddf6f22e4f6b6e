#pragma once

#include <optional>
#include <string>

#include "core/kinds/EquipmentType.h"
#include "core/kinds/ItemType.h"
#include "core/kinds/Rarity.h"
#include "data/items/Recipe.h"

namespace qv {

/// The item type of a weapon, helmet, armour or wing; none for the other kinds.
std::optional<ItemType> ToItemType(EquipmentType type);
std::optional<ItemType> ToItemType(RecipeType type);
/// The kind of an equipment item; none for every other item.
std::optional<EquipmentType> ToEquipmentType(ItemType type);
/// What a recipe item makes; none for every other item.
std::optional<RecipeType> ToRecipeType(ItemType type);

/// An amount of one kind of item: a reward, a price, a drop, or an entry of a pack or a mail. Passed by value.
class ItemPackage {
public:
    /// As `i2` of an equipment item: the piece is drawn by rarity when it is granted.
    static constexpr int RANDOM_EQUIPMENT = -1;

    ItemPackage() = default;
    ItemPackage(ItemType type, int amount, std::string spriteName = {});

    void Describe(Fields& fields);

    void init(ItemType type, int amount);
    void init(ItemType type, int amount, std::string spriteName);
    void initRecipe(const Recipe& recipe, int amount);
    void initRecipe(RecipeType type, CharacterType hero, int amount);
    void initEquipItem(ItemType type, int id, int rank, int level);
    void initEquipItem(EquipmentType type, int id, int rank, int level);
    void initEquipItemRewards(EquipmentType type, int id, Rarity itemRarity, int rank, int level);
    /// The amount is drawn from `min` up to but excluding `max` when it is first asked for.
    void initRandomAmount(int min, int max);

    /// The amount to grant, with both multipliers applied.
    int GetAmount() const;
    void SetAmount(int amount) { am = amount; }
    void AddAmount(int amount) { am += amount; }
    Rarity GetRarity() const { return rarity; }
    void SetRarity(Rarity value) { rarity = value; }
    ItemType GetItemType() const { return it; }
    const std::optional<Recipe>& GetRecipe() const { return rc; }
    CharacterType GetRecipeCharacterType() const { return rc ? rc->ct : CharacterType::ALL; }
    bool IsUsingK() const { return iK == 1; }
    bool IsRandomAmount() const { return iR == 1; }
    float ModifiedRatio() const { return modifiedRatio; }
    void SetModifiedRatio(float ratio) { modifiedRatio = ratio; }

    std::string itc;
    ItemType it = ItemType::GOLD;
    mutable int am = 0;  ///< Amount before the multipliers.
    std::optional<Recipe> rc;
    int k = 1;           ///< Whole multiplier of the amount.
    int i2 = 0;          ///< Equipment configuration id, or a recipe's hero.
    int i3 = 0;          ///< Equipment rank.
    int i4 = 0;          ///< Equipment level.
    int i5 = 0;          ///< Extra value carried with the earnings of a match.
    std::string sp;      ///< Sprite name.
    mutable int iD = 0;  ///< 1 once a random amount has been drawn.
    int iR = 0;          ///< 1 when the amount is random.
    int iK = 0;

private:
    int amount1 = 0;
    int amount2 = 0;
    Rarity rarity{};
    float modifiedRatio = 1;
};

}  // namespace qv
