/*
 * Maps a screen's id to the name of its template through one fixed table, searched from the top on
 * each request. The table is the single place where the two are tied together, so a popup that is
 * to be found by id needs a row here.
 */
#include "ui/shell/UIID.h"

#include <utility>

namespace qv {
namespace {

// The names cannot be worked out from the ids: POPUP_RATE goes with PopupRateGame and
// POPUP_SETTINGS with PopupSetting. Each id has one row; with two, the lower one would never be
// reached.
constexpr std::pair<UIID, const char*> TEMPLATE_NAMES[] = {
    {UIID::POPUP_LOADING, "PopupLoading"},
    {UIID::POPUP_BOX, "PopupBox"},
    {UIID::POPUP_FUSE, "PopupFuse"},
    {UIID::POPUP_SELECT_WORLD, "PopupSelectWorld"},
    {UIID::POPUP_SELECT_LEVEL, "PopupSelectLevel"},
    {UIID::POPUP_WIN_LEVEL, "PopupWinLevel"},
    {UIID::POPUP_SELECT_DRONE, "PopupSelectDrone"},
    {UIID::POPUP_ITEM_DETAILS, "PopupItemDetails"},
    {UIID::POPUP_CHARACTER, "PopupCharacter"},
    {UIID::POPUP_SKILLTREE, "PopupSkillTree"},
    {UIID::POPUP_BOX_OPEN, "PopupBoxOpen"},
    {UIID::POPUP_MAIL, "PopupMail"},
    {UIID::POPUP_DAILYGIFT, "PopupDailyGift"},
    {UIID::POPUP_STARTERPACK, "PopupStarterPack"},
    {UIID::POPUP_MESSAGE, "PopupMessage"},
    {UIID::POPUP_SUPERSALE, "PopupSuperSale"},
    {UIID::POPUP_RATE, "PopupRateGame"},
    {UIID::POPUP_SPECIAL_OFFER, "PopupSpecialOffer"},
    {UIID::POPUP_VIP, "PopupVip"},
    {UIID::POPUP_READ_MAIL, "PopupReadMail"},
    {UIID::POPUP_PAUSE, "PopupPause"},
    {UIID::POPUP_REVIVE, "PopupRevive"},
    {UIID::POPUP_SETTINGS, "PopupSetting"},
    {UIID::POPUP_TUTORIAL, "PopupTutorial"},
    {UIID::POPUP_PRIVILEGE_CARD, "PopupPrivilegeCard"},
    {UIID::POPUP_LOSE_LEVEL, "PopupLoseLevel"},
    {UIID::POPUP_OUT_OF_ENERGY, "PopupOutOfEnergy"},
    {UIID::POPUP_COURIER, "PopupCourier"},
    {UIID::POPUP_OFFER_VIDEO, "PopupOfferVideo"},
    {UIID::POPUP_ALL_ITEM, "PopupAllItem"},
    {UIID::POPUP_END_GAME_REWARDS, "PopupEndGameRewards"},
    {UIID::POPUP_UPGRADE_GEAR, "PopupUpgradeGear"},
    {UIID::POPUP_CONVERT_GEAR, "PopupConvertGear"},
    {UIID::POPUP_ENDLESS, "PopupEndless"},
    {UIID::POPUP_ENDLESS_QUEST, "PopupEndlessQuest"},
    {UIID::POPUP_RANK_ENDLESS, "PopupRankEndless"},
    {UIID::POPUP_RANK, "PopupRank"},
    {UIID::POPUP_STATS, "PopupStats"},
    {UIID::POPUP_BOSSMODE, "PopupBossMode"},
    {UIID::POPUP_TOWER, "PopupTower"},
    {UIID::POPUP_STARREWARD, "PopupStarReward"},
};

}  // namespace

const char* TemplateNameOf(UIID id) {
    for (const auto& [screen, name] : TEMPLATE_NAMES) {
        if (screen == id) return name;
    }
    // An id without a row, such as PANEL_INGAME, ends here with a literal instead of null. All
    // returned pointers are to literals, so callers may keep them and must not free them.
    return "";
}

}  // namespace qv
