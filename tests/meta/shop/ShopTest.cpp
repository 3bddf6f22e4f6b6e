/*
 * Drives the shop page through taps, events and direct calls, and compares its cards, tiles and
 * bars with the profile. Enter seeds and starts the game, fixes the day's sale if one is given,
 * then builds the menu and opens the shop. After a change made straight to the profile, tests tell
 * the page to reload and step two frames before they read the screen. m_Page belongs to the menu
 * that was open when it was found, so it has to be looked up again once the menu is rebuilt.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/shop/PanelShop.h"
#include "meta/shop/UIIAPPackage.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/crafting/UIItemRecipe.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr double VIDEO_SECONDS = 12;
constexpr const char* ADVERT_CLOSE = "AdvertScreen.m_ButtonClose";
constexpr const char* SUPER_SALE = "kProductIDPackSuperSale1";
constexpr const char* SALE = "Sections/Content/SalePanel/";
constexpr const char* GEMS = "Sections/Content/GemPanel/";

class Shop : public testing::Test {
protected:
    /// The midgame player, with the shop opened from the tab bar.
    void Enter(std::string_view changes = "{}", const std::string& daysSale = "") {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        // A day's sale is drawn at each start; the tiles take theirs when the menu is built.
        if (!daysSale.empty()) Profile()->SID = daysSale;
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        m_Game.Tap("ShopTab");
        m_Game.Wait(0.5);
        m_Page = Node::FindAll<PanelShop>().front();
    }

    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    // Takes a path below the shop page and throws with that path when nothing is there, so a moved
    // node is named instead of failing later as a null reference.
    Ref<Node> Find(const std::string& path) const {
        const Ref<Node> node = m_Page->Self().FindChild(path);
        if (!node) throw std::invalid_argument("no " + path);
        return node;
    }
    bool IsEnabled(std::string_view query) const { return m_Game.Find(query).value().enabled; }
    Ref<PanelShopSale> Card(std::string_view name) const {
        return Find(std::string(SALE) + std::string(name))->GetComponent<PanelShopSale>();
    }
    Ref<UIIAPPackage> Tile(std::string_view path) const {
        return Find(std::string(GEMS) + std::string(path))->GetComponent<UIIAPPackage>();
    }

    Harness m_Game;
    Ref<PanelShop> m_Page;
};

TEST_F(Shop, TheSectionEventMustFollowTheOpening) {
    Enter();
    using enum PanelShop::Section;
    // Each half starts from the main board. A section event works on a shop that is already open:
    // the gem event after OPEN_SHOP shows GEM, while the gold event sent before it is lost and the
    // shop opens on SALE.
    EventManager::TriggerEvent(Event::OPEN_MAIN_BOARD);
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EventManager::TriggerEvent(Event::OPEN_GEM_TAB);
    EXPECT_EQ(m_Page->ShownSection(), GEM);
    EXPECT_FALSE(IsEnabled("PanelShop.m_BtnShortcutGem"));
    EXPECT_TRUE(IsEnabled("PanelShop.m_BtnShortcutSale"));

    EventManager::TriggerEvent(Event::OPEN_MAIN_BOARD);
    EventManager::TriggerEvent(Event::OPEN_GOLD_TAB);
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EXPECT_EQ(m_Page->ShownSection(), SALE);

    m_Game.Tap("PanelShop.m_BtnShortcutScrew");
    EXPECT_EQ(m_Page->ShownSection(), SCREW);
    m_Game.Tap("PanelShop.m_BtnShortcutAdsPackage");
    EXPECT_EQ(m_Page->ShownSection(), ADS);
}

// Open starter packs by level: 0, 11 and 16 give three.
TEST_F(Shop, TheStarterPagerWalksFromTheNewestToTheFirstAndBack) {
    struct Case {
        int passed;
        bool isCardShown, isNextShown;
    };
    Enter(R"({"lv": 16})");
    ASSERT_EQ(Profile()->GetStarterPackSaleList().size(), 3u);
    const auto card = Card("StarterPack");
    // The pager opens on the newest pack, index 2 of 0 to 2. Next walks down towards the first
    // pack and Back up again, and each button is hidden at its own end.
    EXPECT_EQ(m_Page->StarterPackIndex(), 2);
    EXPECT_EQ(card->Pack()->productID, "starterpack3");
    EXPECT_FALSE(m_Game.IsShown("PanelShop.m_ButtonBackStarterPack"));

    m_Game.Tap("PanelShop.m_ButtonNextStarterPack");
    m_Game.Tap("PanelShop.m_ButtonNextStarterPack");
    EXPECT_EQ(card->Pack()->productID, "starterpack1");
    EXPECT_FALSE(m_Game.IsShown("PanelShop.m_ButtonNextStarterPack"));
    EXPECT_THAT(m_Game.TextOf("StarterPack/Head/Title"), testing::EndsWith(" 1"));

    m_Game.Tap("PanelShop.m_ButtonBackStarterPack");
    m_Game.Tap("PanelShop.m_ButtonBackStarterPack");
    EXPECT_EQ(card->Pack()->productID, "starterpack3");
    EXPECT_FALSE(m_Game.IsShown("PanelShop.m_ButtonBackStarterPack"));
    EXPECT_TRUE(m_Game.IsShown("PanelShop.m_ButtonNextStarterPack"));

    // With 10 passed the packs for 11 and 16 are not open, so one card remains and there is
    // nothing to page to. With 8 passed and that first pack bought, no card is left.
    for (const auto [passed, isCardShown, isNextShown] : {Case{10, true, false}, Case{8, false, false}}) {
        SCOPED_TRACE(passed);
        Profile()->lv = passed;
        Profile()->STL.clear();
        if (!isCardShown) Profile()->AddBoughtIAP("starterpack1");
        m_Page->LoadSalePack();
        m_Game.Step(2);
        EXPECT_EQ(m_Game.IsShown("StarterPack/Head/Title"), isCardShown);
        EXPECT_EQ(m_Game.IsShown("PanelShop.m_ButtonNextStarterPack"), isNextShown);
        EXPECT_FALSE(m_Game.IsShown("PanelShop.m_ButtonBackStarterPack"));
    }
}

TEST_F(Shop, TheSuperSaleComesBeforeTheDaysSaleAndATakenSaleShowsNoCard) {
    Enter("{}", "gempack4_sale");
    const auto card = Card("DailySale");
    EXPECT_EQ(card->Pack()->productID, "gempack4_sale");
    EXPECT_EQ(m_Game.TextOf("DailySale/Discount/Percent"), "SALE\n25%");
    EXPECT_EQ(Find(std::string(SALE) + "DailySale/Foot/Vip/Points")->GetComponent<Label>()->Text(), "1500 VIP POINT");

    Profile()->ActiveSuperSale(SUPER_SALE);
    // The day's sale is still open here, so the change of pack shows that the super sale goes
    // first.
    EventManager::TriggerEvent(Event::UPDATE_SHOP);
    EXPECT_EQ(card->Pack()->productID, SUPER_SALE);
    EXPECT_EQ(m_Game.TextOf("DailySale/Discount/Percent"), "SALE\n40%");
    m_Game.Step(2);
    EXPECT_THAT(Find(std::string(SALE) + "DailySale/Foot/Time/Left")->GetComponent<Label>()->Text(),
                testing::StartsWith("Ends in: "));

    Profile()->OffSuperSale();
    Profile()->BoughtSaleDaily();
    m_Page->LoadSalePack();
    m_Game.Step(2);
    EXPECT_FALSE(m_Game.IsShown("DailySale/Head/Title"));
}

// Nothing can be bought with money yet, so the store's grant is called directly.
TEST_F(Shop, ATakenDaysSaleLeavesTheCardAndTheTilesAtTheNextEntry) {
    Enter("{}", "gempack4_sale");
    m_Game.Tap("PanelShop.m_BtnShortcutGem");
    const auto tile = Tile("GemPacks/Pack4");
    ASSERT_TRUE(tile->Shown());
    EXPECT_EQ(tile->Shown()->productID, "gempack4_sale");
    EXPECT_EQ(m_Game.TextOf("GemPacks/Pack4/Sale/Text"), "SALE OFF");
    EXPECT_EQ(m_Game.TextOf("GemPacks/Pack4/Price/Value"), "14.99$");
    EXPECT_EQ(Tile("GemPacks/Pack5")->Shown()->productID, "gempack5");

    // The card in the sale section drops the pack at once, but the gem tile keeps it until the
    // menu is built again.
    Card("DailySale")->OnBuySuccessCallback();
    EXPECT_EQ(Profile()->GetJudgeSaleIdCurrent(), PlayerProfile::SALE_BOUGHT);
    m_Game.Tap("PanelShop.m_BtnShortcutSale");
    EXPECT_FALSE(m_Game.IsShown("DailySale/Head/Title"));
    EXPECT_EQ(tile->Shown()->productID, "gempack4_sale");

    GameManager::Instance()->ChangeToStartMenu();
    WaitUntilSettled(m_Game);
    GoToMainMenu(m_Game);
    AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
    // OPEN_SHOP has to come first, or the gem event would be lost.
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EventManager::TriggerEvent(Event::OPEN_GEM_TAB);
    m_Game.Step(2);
    m_Page = Node::FindAll<PanelShop>().front();
    ASSERT_TRUE(Tile("GemPacks/Pack4")->Shown());
    EXPECT_EQ(Tile("GemPacks/Pack4")->Shown()->productID, "gempack4");
    EXPECT_FALSE(m_Game.IsShown("GemPacks/Pack4/Sale/Text"));
}

TEST_F(Shop, TheVipBarSpansTheWayToTheNextRankAndIsFullAtTheTop) {
    struct Case {
        int points;
        const char* text;
        const char* nextBadge;
    };
    Enter();
    // The bar counts from the start of the current rank: 250 points are 150 past the 100 that gave
    // rank one, out of the 400 that lie between 100 and 500. At the top no span is left, so the
    // bare total is shown with the last badge.
    for (const auto [points, text, nextBadge] :
         {Case{250, "150/400", "ico-vip-2"}, Case{40, "40/100", "ico-vip-1"}, Case{2000000, "2000000", "ico-vip-10"}}) {
        SCOPED_TRACE(points);
        Profile()->vp = points;
        // The rank is worked out from the points first, because the bar and the next badge depend
        // on it.
        Profile()->UpdateVipRank();
        m_Page->UpdateVIPShopStatus();
        m_Game.Step(2);
        EXPECT_EQ(m_Game.TextOf("Vip/Status/Middle/Bar/Caption"), text);
        EXPECT_EQ(Find(std::string(SALE) + "Vip/Status/Next")->GetComponent<Image>()->Sprite(), nextBadge);
    }
}

TEST_F(Shop, FreeGemsArePaidOnceADayAndNotForAnAbortedVideo) {
    Enter(R"({"cc": 0})");
    m_Game.Tap("PanelShop.m_BtnShortcutGem");
    m_Game.Tap("PanelShop.m_ButtonWatchVideoGem");
    // Closed before its end, the video pays nothing, and the button can be used again the same
    // day.
    m_Game.Tap(ADVERT_CLOSE);
    m_Game.Wait(1);
    EXPECT_EQ(Profile()->cc, 0);

    m_Game.Tap("PanelShop.m_ButtonWatchVideoGem");
    m_Game.WaitUntil([] { return Profile()->cc == PanelShop::ADS_GEMS; }, "the free gems", VIDEO_SECONDS);
    // A second success on the same day must not pay, so the total stays at one helping.
    m_Page->OnWatchAdsGemSuccess();
    m_Game.Step(2);
    EXPECT_EQ(Profile()->cc, PanelShop::ADS_GEMS);
    EXPECT_FALSE(IsEnabled("PanelShop.m_ButtonWatchVideoGem"));
    EXPECT_TRUE(m_Game.IsShown("PanelShop.m_TextTimeToNextAdsGem"));

    // The payment and the day's use are both saved: after the restart the gems are there and the
    // free ones are still not to be had.
    m_Game.Restart();
    WaitUntilSettled(m_Game);
    EXPECT_EQ(Profile()->cc, PanelShop::ADS_GEMS);
    EXPECT_FALSE(Profile()->IsGoodToGetAdsGem());
}

TEST_F(Shop, ARecipePackShowsItsCountWithoutChangingTheCatalogue) {
    Enter();
    // The workshop page holds a recipe cell of its own.
    std::vector<Ref<UIItemRecipe>> recipes;
    for (const Ref<UIItemRecipe>& cell : Node::FindAll<UIItemRecipe>()) {
        if (cell->Self().IsWithin(m_Page->Self())) recipes.push_back(cell);
    }
    // One cell for each recipe package; the count also comes out wrong if the workshop's cell
    // slips in.
    ASSERT_EQ(recipes.size(), GameData::Instance()->GetRecipePackages().size());
    const Recipe& shown = recipes.front()->GetRecipe();
    EXPECT_EQ(shown.ct, CharacterType::ALL);
    EXPECT_EQ(shown.am, 15);
    // A recipe for all characters has no single hero to picture, so that part of the cell is
    // switched off.
    EXPECT_FALSE(recipes.front()->Self().FindChild("Hero")->IsActiveSelf());
    const Ref<Node> cell = Find(std::string(SALE) + "Recipes/Grid")->Children().front();
    EXPECT_EQ(cell->FindChild("Words/Price/Value")->GetComponent<Label>()->Text(), "4.99$");
}

}  // namespace
}  // namespace qv
