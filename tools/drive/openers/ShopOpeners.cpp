#include "drive/Openers.h"
#include "meta/boxes/PopupBox.h"
#include "meta/vip/PopupPrivilegeCard.h"

namespace qv {

std::vector<Opener> ShopOpeners() {
    return {
        {UIID::POPUP_BOX, Opener::Place::MENU},
        {UIID::POPUP_VIP, Opener::Place::MENU},
        {UIID::POPUP_PRIVILEGE_CARD, Opener::Place::MENU,
         [] { ScreenOf<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD)->Setup(true); }},
    };
}

}  // namespace qv
