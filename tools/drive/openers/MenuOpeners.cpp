#include "drive/Openers.h"
#include "profile/ProfileManager.h"
#include "ui/shell/levels/PopupSelectLevel.h"
#include "ui/shell/levels/PopupSelectWorld.h"
#include "ui/shell/modes/PopupEndlessQuest.h"
#include "ui/shell/modes/PopupTower.h"
#include "ui/shell/popups/PopupOutOfEnergy.h"
#include "ui/shell/popups/PopupSettings.h"

namespace qv {

std::vector<Opener> MenuOpeners() {
    return {
        {UIID::PANEL_MAINMENU, Opener::Place::MENU},
        {UIID::POPUP_MESSAGE, Opener::Place::MENU, [] { GUIManager::Instance()->ShowConfirmConsumeGem(nullptr); }},
        {UIID::POPUP_SELECT_LEVEL, Opener::Place::MENU,
         [] { ScreenOf<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL)->Setup(); }},
        {UIID::POPUP_SELECT_WORLD, Opener::Place::MENU,
         [] { ScreenOf<PopupSelectWorld>(UIID::POPUP_SELECT_WORLD)->Setup(false); }},
        {UIID::POPUP_STARREWARD, Opener::Place::MENU},
        {UIID::POPUP_OUT_OF_ENERGY, Opener::Place::MENU},
        {UIID::POPUP_OFFER_VIDEO, Opener::Place::MENU,
         [] { ScreenOf<PopupOfferVideo>(UIID::POPUP_OFFER_VIDEO)->Setup(false); }},
        {UIID::POPUP_SETTINGS, Opener::Place::MENU, [] { ScreenOf<PopupSettings>(UIID::POPUP_SETTINGS)->Setup(); }},
        {UIID::POPUP_RATE, Opener::Place::MENU},
        {UIID::POPUP_ENDLESS, Opener::Place::MENU},
        {UIID::POPUP_ENDLESS_QUEST, Opener::Place::MENU,
         [] {
             ScreenOf<PopupEndlessQuest>(UIID::POPUP_ENDLESS_QUEST)
                 ->Setup(ProfileManager::MyProfile()->GetEndlessQuests());
         }},
        {UIID::POPUP_RANK_ENDLESS, Opener::Place::MENU},
        {UIID::POPUP_RANK, Opener::Place::MENU},
        {UIID::POPUP_BOSSMODE, Opener::Place::MENU},
        {UIID::POPUP_TOWER, Opener::Place::MENU, [] { ScreenOf<PopupTower>(UIID::POPUP_TOWER)->Setup(); }},
    };
}

}  // namespace qv
