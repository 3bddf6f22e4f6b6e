#include "drive/Openers.h"

namespace qv {

std::vector<Opener> MenuOpeners() {
    return {
        {UIID::POPUP_MESSAGE, Opener::Place::MENU, [] { GUIManager::Instance()->ShowConfirmConsumeGem(nullptr); }},
    };
}

}  // namespace qv
