/*
 * Opens the three offer popups over the main menu and checks their texts, cells and closing
 * against the pack each one has loaded. The profile decides what is on sale, so a test sets SID or
 * STL first and then opens the popup or calls LoadSalePack to have it read again. Purchases are
 * played by calling OnBuySuccessCallback directly. The last test moves the clock to see a super
 * sale run out.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/shop/IAPPackage.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "meta/offers/OfferPopups.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

class OfferPopups : public testing::Test {
protected:
    OfferPopups() {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start();
        WaitUntilSettled(m_Game);
        GoToMainMenu(m_Game);
    }
    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    // Counts cells by their own active flag. A popup may keep more cells than the pack needs, and
    // the hidden ones must not count.
    int ShownCells(std::string_view popup) const {
        int shown = 0;
        for (const Ref<Node>& cell : Node::FindByName(popup)->FindChild("Window/Contents")->Children())
            shown += cell->IsActiveSelf();
        return shown;
    }

    Harness m_Game;
};

TEST_F(OfferPopups, TheDaysSaleFollowsANewSaleAndCloseOnceBought) {
    Profile()->SID = "gempack4_sale";
    OpenScreen(m_Game, UIID::POPUP_SPECIAL_OFFER);
    EXPECT_EQ(m_Game.TextOf("PopupSpecialOffer.m_TxtPercentSale"), "25% OFF");
    EXPECT_EQ(m_Game.TextOf("PopupSpecialOffer.m_TxtSalePrice"), "14.99$");
    EXPECT_EQ(m_Game.TextOf("PopupSpecialOffer.m_TxtVipPoint"), "1500 VIP POINT");
    EXPECT_THAT(m_Game.TextOf("PopupSpecialOffer.m_TxtEventTime"), testing::StartsWith("Ends in: "));

    // A new day's sale replaces the shown one at once.
    const auto popup = ScreenOf<PopupSpecialOffer>(UIID::POPUP_SPECIAL_OFFER);
    Profile()->SID = "gempack6_sale";
    EventManager::TriggerEvent(Event::ON_RESET_JUDGE_SALE);
    m_Game.Step();
    ASSERT_NE(popup->m_CurrentSaleID, "gempack4_sale");
    // Compared with the profile's SID and not with a fixed name, so it holds whichever sale the
    // profile names after the event.
    EXPECT_EQ(popup->m_CurrentSaleID, Profile()->SID);
    const std::string price = m_Game.TextOf("PopupSpecialOffer.m_TxtSalePrice");
    EXPECT_EQ(price, popup->pSale->GetPrice());

    // A sale that was bought leaves the view as it stood.
    Profile()->SID = std::string(PlayerProfile::SALE_BOUGHT);
    popup->LoadSalePack();
    m_Game.Step();
    EXPECT_EQ(m_Game.TextOf("PopupSpecialOffer.m_TxtSalePrice"), price);

    // Puts a real sale back, so that the purchase below has one to mark as bought.
    Profile()->SID = "gempack4_sale";
    popup->LoadSalePack();
    popup->OnBuySuccessCallback();
    m_Game.Wait(0.5);
    EXPECT_EQ(Profile()->SID, PlayerProfile::SALE_BOUGHT);
    EXPECT_FALSE(popup->Self().IsActive());
}

TEST_F(OfferPopups, TheStarterPackShowsItsTitleAndOneCellAnEntry) {
    Profile()->STL = {"pack_70"};
    OpenScreen(m_Game, UIID::POPUP_STARTERPACK);
    const auto popup = ScreenOf<PopupStarterPack>(UIID::POPUP_STARTERPACK);
    EXPECT_EQ(m_Game.TextOf("PopupStarterPack.m_TxtTitle"), "STARTER PACK");
    const int bigger = ShownCells("PopupStarterPack");
    EXPECT_EQ(bigger, std::ssize(popup->pSale->GetRewards()));

    Profile()->STL = {"pack_70", "starterpack1"};
    // Loads a different pack into the open popup. Cells left over from the first one have to be
    // hidden, or the count would no longer match the new pack's rewards.
    popup->LoadSalePack();
    EXPECT_EQ(ShownCells("PopupStarterPack"), std::ssize(popup->pSale->GetRewards()));
    EXPECT_EQ(m_Game.TextOf("PopupStarterPack.m_TxtSalePrice"), "1.99$");

    popup->OnBuySuccessCallback();
    m_Game.Wait(0.5);
    EXPECT_FALSE(popup->Self().IsActive());
}

TEST_F(OfferPopups, TheSuperSaleFillsItsFixedCellsAndCountsDown) {
    OpenScreen(m_Game, UIID::POPUP_SUPERSALE);
    const auto popup = ScreenOf<PopupSuperSale>(UIID::POPUP_SUPERSALE);
    EXPECT_EQ(m_Game.TextOf("PopupSuperSale.m_TxtPercentSale"), "60%");
    EXPECT_EQ(ShownCells("PopupSuperSale"), std::ssize(popup->pSale->GetRewards()));
    // The sale lasts 48 hours, and one second of it has gone by the time the text is read.
    EXPECT_EQ(m_Game.TextOf("PopupSuperSale.m_TxtEventTime"), "Ends in: 01D:23H:59M:59S");
    // The catalogue holds no regular pack for this sale.
    EXPECT_FALSE(m_Game.IsShown("PopupSuperSale.m_TxtNonSalePrice"));
}

// A super sale lasts two days, and then the day's sales come back.
TEST_F(OfferPopups, TheSuperSaleEndsAfterTwoDays) {
    OpenScreen(m_Game, UIID::POPUP_SUPERSALE);
    EXPECT_FALSE(ProfileManager::MyProfile()->GetSuperSaleIdCurrent().empty());
    // 2 * 86400 - 60 = 172740 seconds, which leaves less than a minute, so days, hours and minutes
    // all read 00. The 120 seconds skipped further down then pass the end.
    m_Game.Skip(2 * DateTime::SECONDS_PER_DAY - 60);
    m_Game.Wait(1);
    EXPECT_THAT(m_Game.TextOf("PopupSuperSale.m_TxtEventTime"), testing::StartsWith("Ends in: 00D:00H:00M:"));
    m_Game.Skip(120);
    m_Game.Wait(1);
    EXPECT_TRUE(ProfileManager::MyProfile()->GetSuperSaleIdCurrent().empty());
}

}  // namespace
}  // namespace qv
