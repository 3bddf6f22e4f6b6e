#pragma once

namespace qv {

/// The kinds of reward and inventory item. The numbers are saved and appear in the tables.
enum class ItemType {
    GOLD = 0,
    GEM = 1,
    NORMAL_BOX = 2,
    EPIC_BOX = 3,
    LEGEND_BOX = 4,
    EQUIPMENT = 5,
    X2_ALL = 6,
    WEAPON_RECIPE = 7,
    HELMET_RECIPE = 8,
    ARMOR_RECIPE = 9,
    WING_RECIPE = 10,
    WEAPON = 11,
    HELMET = 12,
    ARMOR = 13,
    WING = 14,
    LEGEND_KEY = 15,
    ITEM_PRIORITY = 16,
    ITEM_HIGH_PRIORITY = 17,
    ENERGY = 18,
    COURIER = 19,
    FOOD = 20,
    GADIUM = 21,
    DUST = 22,
};

constexpr bool IsEquipmentItem(ItemType type) {
    return type >= ItemType::WEAPON && type <= ItemType::WING;
}

}  // namespace qv
