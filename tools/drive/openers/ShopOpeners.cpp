#include "drive/Openers.h"
#include "meta/vip/PopupPrivilegeCard.h"

namespace qv {

std::vector<Opener> ShopOpeners() {
    return {
        {UIID::POPUP_PRIVILEGE_CARD, Opener::Place::MENU,
         [] { ScreenOf<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD)->Setup(true); }},
    };
}

}  // namespace qv
