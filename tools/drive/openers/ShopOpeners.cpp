#include "drive/Openers.h"
#include "meta/boxes/PopupBox.h"
#include "meta/vip/PopupPrivilegeCard.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

/// A super sale runs only now and then, so the opener starts the one of the catalogue.
constexpr const char* SUPER_SALE = "kProductIDPackSuperSale1";

}  // namespace

std::vector<Opener> ShopOpeners() {
    return {
        {UIID::POPUP_BOX, Opener::Place::MENU},
        {UIID::POPUP_VIP, Opener::Place::MENU},
        {UIID::POPUP_SPECIAL_OFFER, Opener::Place::MENU},
        {UIID::POPUP_STARTERPACK, Opener::Place::MENU},
        {UIID::POPUP_SUPERSALE, Opener::Place::MENU, [] { ProfileManager::MyProfile()->ActiveSuperSale(SUPER_SALE); }},
        {UIID::POPUP_PRIVILEGE_CARD, Opener::Place::MENU,
         [] { ScreenOf<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD)->Setup(true); }},
    };
}

}  // namespace qv
