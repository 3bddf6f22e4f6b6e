#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "drive/Openers.h"
#include "meta/boxes/PopupBox.h"
#include "meta/mail/PopupReadMail.h"
#include "meta/vip/PopupPrivilegeCard.h"
#include "profile/ProfileManager.h"
#include "profile/mail/Mail.h"
#include "profile/mail/MailHandler.h"

namespace qv {
namespace {

/// A super sale runs only now and then, so the opener starts the one of the catalogue.
constexpr const char* SUPER_SALE = "kProductIDPackSuperSale1";

/// The shop page, on one of its sections; the sale section needs no event of its own.
Opener ShopPage(const char* section) {
    return {UIID::PANEL_MAINMENU, Opener::Place::MENU, [section] {
                ProfileManager::MyProfile()->ActiveSuperSale(SUPER_SALE);
                EventManager::TriggerEvent(Event::OPEN_SHOP);
                if (section) EventManager::TriggerEvent(section);
            }};
}

/// A letter with a reward, as a privilege card sends, in the language loaded.
std::shared_ptr<Mail> SampleMail() {
    const RewardPackage& reward = GameData::Instance()->GetPrivilegeDailyPack();
    return std::make_shared<Mail>(MailType::Client, DateTime::UtcNow().AddSeconds(-90), reward.m_Name, reward.m_Des,
                                  reward);
}

/// The box screen on the panel of one kind, with its ways to open it.
Opener BoxPanel(BoxType type) {
    return {UIID::POPUP_BOX, Opener::Place::MENU, [type] { ScreenOf<PopupBox>(UIID::POPUP_BOX)->OpenInner(type); }};
}

}  // namespace

std::vector<Opener> ShopOpeners() {
    return {
        {UIID::POPUP_BOX, Opener::Place::MENU},
        BoxPanel(BoxType::NORMAL),
        BoxPanel(BoxType::EPIC),
        BoxPanel(BoxType::LEGEND),
        // A victory's box reveals what it held as soon as the screen opens.
        {UIID::POPUP_BOX, Opener::Place::MATCH,
         [] { ScreenOf<PopupBox>(UIID::POPUP_BOX)->SetupVideoBox(BoxType::VIDEO); }},
        {UIID::POPUP_VIP, Opener::Place::MENU},
        {UIID::POPUP_SPECIAL_OFFER, Opener::Place::MENU},
        {UIID::POPUP_STARTERPACK, Opener::Place::MENU},
        {UIID::POPUP_SUPERSALE, Opener::Place::MENU, [] { ProfileManager::MyProfile()->ActiveSuperSale(SUPER_SALE); }},
        {UIID::POPUP_PRIVILEGE_CARD, Opener::Place::MENU,
         [] { ScreenOf<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD)->Setup(true); }},
        ShopPage(nullptr),
        ShopPage(Event::OPEN_ADS_TAB),
        ShopPage(Event::OPEN_GEM_TAB),
        ShopPage(Event::OPEN_FOOD_GAD_TAB),
        ShopPage(Event::OPEN_GOLD_TAB),
        {UIID::POPUP_DAILYGIFT, Opener::Place::MENU},
        {UIID::POPUP_MAIL, Opener::Place::MENU,
         [] {
             if (MailHandler::Instance()->GetMailList().empty()) MailHandler::Instance()->SendMail(SampleMail());
         }},
        {UIID::POPUP_READ_MAIL, Opener::Place::MENU,
         [] { ScreenOf<PopupReadMail>(UIID::POPUP_READ_MAIL)->Setup(SampleMail()); }},
    };
}

}  // namespace qv
