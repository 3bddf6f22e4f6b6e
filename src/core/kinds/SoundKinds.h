/*
 * Numbers sound choices in three scoped enums, so `MENU` and `PASS_ROOM`, both 2, cannot be mixed
 * without a cast.
 */
#pragma once

namespace qv {

enum class BGMType { INGAME = 0, INGAME_BOSS = 1, MENU = 2, VICTORY = 3, DEFEAT = 4 };

enum class PlayEffectType { OPEN_CHEST = 0, OPEN_REWAWRD = 1, PASS_ROOM = 2 };

enum class ClickType {
    Click = 0,
    Click_UpgradeDevice = 1,
    Click_Enchance = 2,
    Click_Convert = 3,
    Click_UpgradeGear = 4,
    Click_ClaimReward = 5,
};

}  // namespace qv
