#pragma once

namespace qv {

/// The steps of the guided first moves. The numbers are saved.
enum class TutorialType {
    Battle = 0,
    BattleSelectLevel = 1,
    BattleEnter = 2,
    CraftTab = 3,
    CraftRecipe = 4,
    InventoryTab = 5,
    InventoryEquip = 6,
    InventoryFuse = 7,
    InventoryUpgrade = 8,
    FuseSelect = 9,
    FuseStart = 10,
    BoxOpen = 11,
    VIPOpen = 12,
    InventoryPreUpgrade = 13,
    DashBoard = 14,
    InventoryPreEquip = 15,
    FirstOpenVideoBox = 16,
    /// The way on from the first victory, once its box is opened.
    WinNext = 17,
    /// The way out of the item details, once the last free upgrade and the first gear are done.
    CloseDetails = 18,
    OpenConvert = 111,
    Convert = 112,
    UnlockSkill = 113,
};

}  // namespace qv
