#include "data/items/ItemPackage.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace qv {

namespace {

/// The item types and the recipe type that go with one kind of equipment.
struct KindRow {
    EquipmentType equipment;
    ItemType item;
    RecipeType recipe;
    ItemType recipeItem;
};

constexpr KindRow KINDS[] = {
    {EquipmentType::WEAPON, ItemType::WEAPON, RecipeType::Weapon, ItemType::WEAPON_RECIPE},
    {EquipmentType::HELMET, ItemType::HELMET, RecipeType::Helmet, ItemType::HELMET_RECIPE},
    {EquipmentType::ARMOR, ItemType::ARMOR, RecipeType::Armor, ItemType::ARMOR_RECIPE},
    {EquipmentType::WING, ItemType::WING, RecipeType::Wing, ItemType::WING_RECIPE},
};

template <class From, class To>
std::optional<To> Translate(From value, From KindRow::* from, To KindRow::* to) {
    for (const KindRow& kind : KINDS) {
        if (kind.*from == value) return kind.*to;
    }
    return std::nullopt;
}

/// The saved form has null for a text that was never set.
void DescribeNullable(Fields& fields, std::string_view name, std::string& text) {
    std::optional<std::string> value;
    if (!text.empty()) value = text;
    fields(name, value);
    if (fields.IsReading()) text = value.value_or("");
}

}  // namespace

std::optional<ItemType> ToItemType(EquipmentType type) {
    return Translate(type, &KindRow::equipment, &KindRow::item);
}

std::optional<ItemType> ToItemType(RecipeType type) {
    return Translate(type, &KindRow::recipe, &KindRow::recipeItem);
}

std::optional<EquipmentType> ToEquipmentType(ItemType type) {
    return Translate(type, &KindRow::item, &KindRow::equipment);
}

std::optional<RecipeType> ToRecipeType(ItemType type) {
    return Translate(type, &KindRow::recipeItem, &KindRow::recipe);
}

ItemPackage::ItemPackage(ItemType type, int amount, std::string spriteName)
    : it(type), am(amount), sp(std::move(spriteName)) {}

void ItemPackage::Describe(Fields& fields) {
    DescribeNullable(fields, "itc", itc);
    fields("it", it);
    fields("am", am);
    fields("rc", rc);
    fields("k", k);
    fields("i2", i2);
    fields("i3", i3);
    fields("i4", i4);
    fields("i5", i5);
    DescribeNullable(fields, "sp", sp);
    fields("iD", iD);
    fields("iR", iR);
    fields("iK", iK);
}

void ItemPackage::init(ItemType type, int amount) {
    it = type;
    am = amount;
}

void ItemPackage::init(ItemType type, int amount, std::string spriteName) {
    init(type, amount);
    sp = std::move(spriteName);
}

void ItemPackage::initRecipe(const Recipe& recipe, int amount) {
    init(ToItemType(recipe.tp).value_or(it), amount);
    rc = recipe;
}

void ItemPackage::initRecipe(RecipeType type, CharacterType hero, int amount) {
    initRecipe(Recipe(type, hero, amount), amount);
    i2 = static_cast<int>(hero);
}

void ItemPackage::initEquipItem(ItemType type, int id, int rank, int level) {
    it = type;
    i2 = id;
    i3 = rank;
    i4 = level;
}

void ItemPackage::initEquipItem(EquipmentType type, int id, int rank, int level) {
    initEquipItem(ToItemType(type).value_or(it), id, rank, level);
}

void ItemPackage::initEquipItemRewards(EquipmentType type, int id, Rarity itemRarity, int rank, int level) {
    initEquipItem(type, id, rank, level);
    rarity = itemRarity;
}

void ItemPackage::initRandomAmount(int min, int max) {
    amount1 = min;
    amount2 = max;
    iD = 0;
    iR = 1;
}

int ItemPackage::GetAmount() const {
    if (iR != 0 && iD != 1) {
        am = Random::Range(amount1, amount2);
        iD = 1;
    }
    return ToInt(static_cast<double>(am) * k * modifiedRatio);
}

}  // namespace qv
