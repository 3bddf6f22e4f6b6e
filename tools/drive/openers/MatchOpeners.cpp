#include "combat/heroes/drones/PopupSelectDrone.h"
#include "drive/Openers.h"
#include "match/IngameManager.h"
#include "ui/shell/results/PopupEndgameReward.h"
#include "ui/shell/results/PopupLoseLevel.h"
#include "ui/shell/results/PopupPause.h"
#include "ui/shell/results/PopupRevive.h"
#include "ui/shell/results/PopupWinLevel.h"

namespace qv {
namespace {

/// A first win's pay, and what a short fight picks up.
std::vector<ItemPackage> SampleRewards() {
    ItemPackage gold(ItemType::GOLD, 2400);
    gold.i4 = 100;
    ItemPackage piece;
    piece.initEquipItem(EquipmentType::WEAPON, 1, 1, 1);
    return {gold, {ItemType::FOOD, 120}, {ItemType::GADIUM, 3}, piece};
}

}  // namespace

std::vector<Opener> MatchOpeners() {
    return {
        {UIID::PANEL_INGAME, Opener::Place::MATCH},
        {UIID::POPUP_PAUSE, Opener::Place::MATCH, [] { ScreenOf<PopupPause>(UIID::POPUP_PAUSE)->Setup(); }},
        {UIID::POPUP_REVIVE, Opener::Place::MATCH, [] { ScreenOf<PopupRevive>(UIID::POPUP_REVIVE)->Setup(); }},
        {UIID::POPUP_LOSE_LEVEL, Opener::Place::MATCH,
         [] {
             const auto popup = ScreenOf<PopupLoseLevel>(UIID::POPUP_LOSE_LEVEL);
             popup->Setup();
             popup->SetupRewards(SampleRewards());
         }},
        {UIID::POPUP_WIN_LEVEL, Opener::Place::MATCH,
         [] {
             const auto popup = ScreenOf<PopupWinLevel>(UIID::POPUP_WIN_LEVEL);
             popup->Setup(IngameManager::Instance()->GetCurrentLevel(), 100, 100, 120, true);
             popup->SetupRewards(SampleRewards());
         }},
        {UIID::POPUP_END_GAME_REWARDS, Opener::Place::MATCH,
         [] { ScreenOf<PopupEndgameReward>(UIID::POPUP_END_GAME_REWARDS)->Setup(nullptr); }},
        {UIID::POPUP_SELECT_DRONE, Opener::Place::MATCH,
         [] { ScreenOf<PopupSelectDrone>(UIID::POPUP_SELECT_DRONE)->Setup(1, 2); }},
    };
}

}  // namespace qv
