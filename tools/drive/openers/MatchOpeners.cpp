#include "combat/heroes/drones/PopupSelectDrone.h"
#include "drive/Openers.h"

namespace qv {

std::vector<Opener> MatchOpeners() {
    return {
        {UIID::PANEL_INGAME, Opener::Place::MATCH},
        {UIID::POPUP_SELECT_DRONE, Opener::Place::MATCH,
         [] { ScreenOf<PopupSelectDrone>(UIID::POPUP_SELECT_DRONE)->Setup(1, 2); }},
    };
}

}  // namespace qv
