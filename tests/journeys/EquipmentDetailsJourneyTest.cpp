/*
 * Drives the popups for one piece of equipment by taps and compares the outcome with the profile:
 * upgrading, equipping, locking, fusing, and unlocking, upgrading and converting gear. Start comes
 * first in each test, then the details popup is opened from code and the taps go on from there.
 * Purses are often set to exactly one price, so that the first purchase leaves nothing and the
 * next must be refused. Many tests end with a restart and look the piece up again, which shows
 * that the change was saved and not merely held in memory.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/GearData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/heroes/CharacterProfileData.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/fusing/PopupFuse.h"
#include "ui/equipment/gears/PopupConvertGear.h"
#include "ui/equipment/gears/PopupUpgradeGear.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

// The time a popup gets to open or close before a test asks which one is on top or goes on
// tapping.
constexpr double FADE_SECONDS = 0.3;
/// In the veteran's bag: a spare weapon at level 1, rank 1, with no gear; another like it; and a locked Larz weapon at
/// rank 2 with one gear.
constexpr int SPARE_WEAPON = 18;
constexpr int OTHER_SPARE_WEAPON = 19;
constexpr int GEARED_WEAPON = 17;

/// Plays the popups of one piece by taps, on the veteran's save.
class EquipmentJourney : public testing::Test {
protected:
    // The changes are a JSON object applied to the fixture, such as {"ugrd": 7}; the default
    // changes nothing. The profile is seeded before the game starts, so that the game starts from
    // it.
    void Start(std::string_view changes = "{}") {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
    }

    // Popups and pieces fetched before a restart belong to the earlier run, so the tests look
    // pieces up again by id afterwards.
    void Restart() {
        m_Game.Restart();
        GoToMainMenu(m_Game);
    }

    static PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }
    static std::shared_ptr<EquipmentItemData> Piece(int id) { return Profile().GetEquipmentItemByInventoryID(id); }
    // Spends all the gold first, so that the amount replaces the purse instead of adding to it:
    // with 500 in hand and 200 asked for, it goes to 0 and then to 200.
    static void SetGold(const BigNumber& amount) {
        Profile().ConsumeGold(Profile().GetGold());
        Profile().AddGold(amount);
    }
    template <class Popup>
    static Ref<Popup> Screen(UIID id) {
        return GUIManager::Instance()->GetUICanvasByID<Popup>(id);
    }

    // Skips the way through the bag. The popup is set up for the piece before it is shown, and the
    // wait lets it come up before the first tap.
    Ref<PopupItemDetails> OpenDetails(int inventoryID) {
        const Ref<PopupItemDetails> details = Screen<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
        details->Setup(inventoryID, CharacterType::LARZ, true);
        GUIManager::Instance()->ShowUIPopup(details, false);
        m_Game.Wait(FADE_SECONDS);
        return details;
    }

    // With no popup open this answers the main menu's id, so a check that some popup is gone also
    // holds when none is left.
    UIID TopPopup() const {
        const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
        return top ? top->ID() : UIID::PANEL_MAINMENU;
    }

    // The place is looked up once and both taps go there with no wait between them, as from a
    // quick finger. The second tap therefore lands even if the first has disabled or removed the
    // button. For a button at x 100 and 40 wide, both land at 120.
    void TapTwice(std::string_view query) {
        const Vec4 rect = m_Game.WaitFor(query).rect;
        for (int tap = 0; tap < 2; ++tap) m_Game.TapAt({rect.x + rect.z / 2, rect.y + rect.w / 2});
    }

    // Finds the node by identity and not by a query, for cells that are told apart by the item
    // they hold. A missing node fails the test but ends just this method, so the test's later
    // lines still run.
    void TapNode(const Node& node) {
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (seen.node.Get() != &node) continue;
            m_Game.TapAt({seen.rect.x + seen.rect.z / 2, seen.rect.y + seen.rect.w / 2});
            return;
        }
        FAIL() << node.Path() << " is not on the screen";
    }

    // Closes the message, so that the next taps reach the popup beneath it.
    void SayNoToTheShop() {
        m_Game.Tap("PopupMessage.m_BtnCancle");
        m_Game.Wait(FADE_SECONDS);
    }

    Harness m_Game;
};

TEST_F(EquipmentJourney, AnUpgradeTakesItsPriceAndAShortPurseOnlyOffersTheShop) {
    // Seven upgrades already made are past the free ones, so the first tap has to be paid for.
    Start(R"({"ugrd": 7})");
    const Ref<PopupItemDetails> details = OpenDetails(SPARE_WEAPON);
    SetGold(details->UpgradePrice());
    m_Game.Tap("PopupItemDetails.m_ButtonUpgrade");
    EXPECT_EQ(Piece(SPARE_WEAPON)->lv, 2);
    EXPECT_EQ(Profile().GetGold(), 0);

    m_Game.Tap("PopupItemDetails.m_ButtonUpgrade");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(TopPopup(), UIID::POPUP_MESSAGE);
    EXPECT_EQ(Piece(SPARE_WEAPON)->lv, 2);
    SayNoToTheShop();

    // Two quick taps are two upgrades, each at its own level's price.
    const BigNumber purse = 1'000'000;
    SetGold(purse);
    const BigNumber second = details->UpgradePrice();
    const Rarity rarity = Piece(SPARE_WEAPON)->GetRarity();
    // The popup quotes just the next step, from level 2 to 3. The price of reaching level 4 is
    // therefore taken from the game data, where the discount is not yet applied.
    const BigNumber third =
        GameData::Instance()->GetEquipmentPrice(EquipmentType::WEAPON, Piece(SPARE_WEAPON)->did, 4, rarity);
    const int discount = Profile().GetReduceCostFromVIP() + Profile().GetReduceCostFromPremiumMember();
    TapTwice("PopupItemDetails.m_ButtonUpgrade");
    EXPECT_EQ(Piece(SPARE_WEAPON)->lv, 4);
    // The popup's own quote already has the discount, so it comes off the third price alone: at
    // 200 with a discount of 10, 20 is taken off and 180 paid.
    EXPECT_EQ(Profile().GetGold(), purse - second - (third - third * discount / 100));
    // Seven at the start, one from the first tap and two from the double tap make ten; the refused
    // tap does not count.
    EXPECT_EQ(Profile().ugrd, 10);

    const BigNumber left = Profile().GetGold();
    Restart();
    EXPECT_EQ(Piece(SPARE_WEAPON)->lv, 4);
    EXPECT_EQ(Profile().GetGold(), left);
}

TEST_F(EquipmentJourney, TheFirstThreeUpgradesAreFree) {
    Start(R"({"ugrd": 0})");
    OpenDetails(SPARE_WEAPON);
    // With an empty purse an upgrade can go through only if it costs nothing.
    SetGold(0);
    EXPECT_EQ(m_Game.TextOf("PopupItemDetails.m_TextPrice"), "FREE");
    for (int upgrade = 0; upgrade < PopupItemDetails::FREE_UPGRADES; ++upgrade) {
        m_Game.Tap("PopupItemDetails.m_ButtonUpgrade");
    }
    EXPECT_EQ(Piece(SPARE_WEAPON)->lv, 4);
    EXPECT_NE(m_Game.TextOf("PopupItemDetails.m_TextPrice"), "FREE");
    // The spare weapon has gone from level 1 to 4 for free. This fourth tap has a price again, and
    // the empty purse must bring up the message and leave the level alone.
    m_Game.Tap("PopupItemDetails.m_ButtonUpgrade");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(TopPopup(), UIID::POPUP_MESSAGE);
    EXPECT_EQ(Piece(SPARE_WEAPON)->lv, 4);
}

TEST_F(EquipmentJourney, EquippingDressesTheHeroOnceAndIsSaved) {
    Start();
    // Read before the change, because wp is about to name the new weapon and the old one must be
    // checked for having been let go.
    const int worn = Profile().GetCharacterProfile(CharacterType::LARZ)->wp;
    OpenDetails(GEARED_WEAPON);
    TapTwice("PopupItemDetails.m_ButtonUse");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_NE(TopPopup(), UIID::POPUP_ITEM_DETAILS);
    EXPECT_EQ(Profile().GetCharacterProfile(CharacterType::LARZ)->wp, GEARED_WEAPON);

    Restart();
    EXPECT_EQ(Profile().GetCharacterProfile(CharacterType::LARZ)->wp, GEARED_WEAPON);
    EXPECT_TRUE(Piece(GEARED_WEAPON)->IsUsing());
    EXPECT_FALSE(Piece(worn)->IsUsing());
}

TEST_F(EquipmentJourney, TheCombineLockTogglesOnEachTapAndIsSaved) {
    Start();
    OpenDetails(SPARE_WEAPON);
    m_Game.Tap("PopupItemDetails.m_ButtonLockCombine");
    EXPECT_TRUE(Piece(SPARE_WEAPON)->IsLockCombine());
    // From locked, two taps unlock and lock again. If the second were swallowed, the piece would
    // end unlocked.
    TapTwice("PopupItemDetails.m_ButtonLockCombine");
    EXPECT_TRUE(Piece(SPARE_WEAPON)->IsLockCombine());
    Restart();
    EXPECT_TRUE(Piece(SPARE_WEAPON)->IsLockCombine());
}

TEST_F(EquipmentJourney, AFuseAtExactlyItsPriceRanksUpOnceAndSpendsTheMaterial) {
    Start();
    OpenDetails(SPARE_WEAPON);
    const Ref<PopupFuse> fuse = Screen<PopupFuse>(UIID::POPUP_FUSE);
    // The fuse popup takes the dust on hand as it opens, so the dust is set first.
    const auto material = Piece(OTHER_SPARE_WEAPON);
    const Rarity rarity = Piece(SPARE_WEAPON)->GetRarity();
    const int cost = GameData::Instance()->GetFuseCost(rarity, 2);
    const int worth = GameData::Instance()->GetFuseValue(material->GetRarity(), material->rk, material->lv);
    // The dust set next is the difference, so it has to be above zero for the dust part of the
    // fuse to be tested. At a cost of 100 and a worth of 30, the purse gets 70 dust.
    ASSERT_GT(cost, worth);
    Profile().SetDust(cost - worth);
    m_Game.Tap("PopupItemDetails.m_ButtonFuse");
    m_Game.Wait(FADE_SECONDS);
    ASSERT_EQ(TopPopup(), UIID::POPUP_FUSE);
    // The dust is on hand but nothing has been put in yet, so the fuse must not be offered.
    EXPECT_FALSE(m_Game.WaitFor("PopupFuse.m_ButtonFuse").enabled);

    for (const Ref<UIItem>& cell : fuse->Self().GetComponentsInChildren<UIItem>()) {
        if (cell->m_InventoryID == OTHER_SPARE_WEAPON) TapNode(cell->Self());
    }
    EXPECT_EQ(fuse->MaterialValue(), worth);
    m_Game.Tap("PopupFuse.m_UIPoolDust");
    m_Game.Tap("UIPanelAddDust.m_ButtonAddAll");
    m_Game.Tap("UIPanelAddDust.m_ButtonConfirm");
    // The piece and the dust add up to the cost exactly, one dust counting as one, which tests the
    // price at its boundary.
    EXPECT_EQ(fuse->MaterialValue(), cost);

    // The second tap must neither raise the rank again nor spend anything more.
    TapTwice("PopupFuse.m_ButtonFuse");
    EXPECT_EQ(Piece(SPARE_WEAPON)->rk, 2);
    EXPECT_EQ(Piece(OTHER_SPARE_WEAPON), nullptr);
    EXPECT_EQ(Profile().GetDust(), 0);
    m_Game.WaitUntil([&] { return fuse->GetTotalAddItem() == 0 && fuse->PoolDust() == 0; }, "the new rank");
    // Once the popup has emptied its choice, the further wait gives a late effect of the second
    // tap time to show before the rank is read again.
    m_Game.Wait(2);
    EXPECT_EQ(Piece(SPARE_WEAPON)->rk, 2);
    EXPECT_FALSE(m_Game.WaitFor("PopupFuse.m_ButtonFuse").enabled) << "nothing is chosen for the next rank";

    Restart();
    EXPECT_EQ(Piece(SPARE_WEAPON)->rk, 2);
    EXPECT_EQ(Piece(OTHER_SPARE_WEAPON), nullptr);
    EXPECT_EQ(Profile().GetDust(), 0);
}

TEST_F(EquipmentJourney, UnlockingAGearIsFreeAndHappensOnce) {
    Start();
    // The level is written straight to the piece, before the popup opens, so that a gear can be
    // unlocked on a weapon that starts at level 1.
    Piece(SPARE_WEAPON)->lv = 20;
    OpenDetails(SPARE_WEAPON);
    const BigNumber gold = Profile().GetGold();
    TapTwice("UIPanelGear.m_ButtonUnlock");
    m_Game.Wait(FADE_SECONDS);
    // This must stop the test when it fails, since the next line reads the first gear.
    ASSERT_EQ(Piece(SPARE_WEAPON)->gs.size(), 1U);
    EXPECT_EQ(Piece(SPARE_WEAPON)->gs[0]->l, 1);
    EXPECT_EQ(Profile().GetGold(), gold);
    EXPECT_EQ(TopPopup(), UIID::POPUP_ITEM_DETAILS);

    Restart();
    EXPECT_EQ(Piece(SPARE_WEAPON)->gs.size(), 1U);
}

TEST_F(EquipmentJourney, AGearUpgradeTakesGoldAndGadiumAtExactlyThePrice) {
    Start();
    const int level = Piece(GEARED_WEAPON)->gs[0]->l;
    OpenDetails(GEARED_WEAPON);
    m_Game.Tap("UIPanelGear.m_ButtonUpgrade");
    m_Game.Wait(FADE_SECONDS);
    const Ref<PopupUpgradeGear> upgrade = Screen<PopupUpgradeGear>(UIID::POPUP_UPGRADE_GEAR);
    // The costs are read from the popup after it has opened for this gear, and the purse and the
    // gadium are set to match them, so one upgrade uses up both.
    SetGold(upgrade->GoldCost());
    Profile().dst = upgrade->GadiumCost();
    m_Game.Tap("PopupUpgradeGear.m_ButtonUpgradeLockAttribute");
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->l, level + 1);
    EXPECT_EQ(Profile().GetGold(), 0);
    EXPECT_EQ(Profile().GetTotalGadium(), 0);

    // Nothing is left to pay with, so this tap must bring up the message and leave the gear one
    // level above its start.
    m_Game.Tap("PopupUpgradeGear.m_ButtonUpgradeLockAttribute");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(TopPopup(), UIID::POPUP_MESSAGE);
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->l, level + 1);
    SayNoToTheShop();

    Restart();
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->l, level + 1);
}

TEST_F(EquipmentJourney, AConversionPaysForEachRollAndKeepsOnlyTheSavedOne) {
    Start();
    const auto original = Piece(GEARED_WEAPON)->gs[0];
    // Kept as plain numbers, so that the later checks compare with the gear as it was before any
    // roll.
    const int kind = original->i, level = original->l;
    OpenDetails(GEARED_WEAPON);
    m_Game.Tap("UIPanelGear.m_ButtonConvert");
    m_Game.Wait(FADE_SECONDS);
    const Ref<PopupConvertGear> convert = Screen<PopupConvertGear>(UIID::POPUP_CONVERT_GEAR);
    SetGold(convert->GoldCost());
    Profile().dst = convert->GadiumCost();
    m_Game.Tap("PopupConvertGear.m_ButtonConvert");
    // The pending roll is read through a pointer further down, so the test must not go on without
    // one.
    ASSERT_TRUE(convert->HasPendingRoll());
    EXPECT_EQ(Profile().GetGold(), 0);
    EXPECT_EQ(Profile().GetTotalGadium(), 0);
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->i, kind) << "a roll is not kept before it is saved";

    m_Game.Tap("PopupConvertGear.m_ButtonConvert");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(TopPopup(), UIID::POPUP_MESSAGE);
    SayNoToTheShop();

    // Two prices for two taps: an empty purse afterwards shows that both rolls were paid for, even
    // with a roll still unsaved.
    SetGold(convert->GoldCost() * 2);
    Profile().dst = convert->GadiumCost() * 2;
    const int first = convert->PendingRoll()->i;
    TapTwice("PopupConvertGear.m_ButtonConvert");
    EXPECT_EQ(Profile().GetGold(), 0);
    EXPECT_EQ(Profile().GetTotalGadium(), 0);
    const int rolled = convert->PendingRoll()->i;
    // The roll left after the double tap may repeat neither the gear's own kind nor the roll that
    // stood before it.
    EXPECT_NE(rolled, kind);
    EXPECT_NE(rolled, first);

    m_Game.Tap("PopupConvertGear.m_ButtonSave");
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->i, rolled);
    // Saving replaces the kind but keeps the level the gear had reached.
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->l, level);
    Restart();
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->i, rolled);
}

TEST_F(EquipmentJourney, LeavingAnUnsavedRollAsksAndTheBackKeyStillWorksAfterwards) {
    Start();
    const int kind = Piece(GEARED_WEAPON)->gs[0]->i;
    OpenDetails(GEARED_WEAPON);
    m_Game.Tap("UIPanelGear.m_ButtonConvert");
    m_Game.Wait(FADE_SECONDS);
    // No purse is set in this test, so the veteran's save itself has to hold enough for one roll.
    m_Game.Tap("PopupConvertGear.m_ButtonConvert");
    m_Game.PressKey("Escape");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_TRUE(m_Game.IsShown("PopupConvertGear.m_ButtonConfirmQuit"));
    m_Game.PressKey("Escape");
    EXPECT_EQ(TopPopup(), UIID::POPUP_CONVERT_GEAR) << "the question holds the back key";
    // Cancelling returns to the popup with the paid roll still waiting, so the next Escape has
    // something to ask about again.
    m_Game.Tap("PopupConvertGear.m_ButtonConfirmCancel");
    EXPECT_TRUE(Screen<PopupConvertGear>(UIID::POPUP_CONVERT_GEAR)->HasPendingRoll());

    m_Game.PressKey("Escape");
    m_Game.Tap("PopupConvertGear.m_ButtonConfirmQuit");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(TopPopup(), UIID::POPUP_ITEM_DETAILS);
    // Quitting drops the roll, and the gear keeps the kind it had.
    EXPECT_EQ(Piece(GEARED_WEAPON)->gs[0]->i, kind);

    // Opened again with no roll made, the popup must close on the first Escape. That would fail if
    // the earlier question still held the back key.
    m_Game.Tap("UIPanelGear.m_ButtonConvert");
    m_Game.Wait(FADE_SECONDS);
    m_Game.PressKey("Escape");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(TopPopup(), UIID::POPUP_ITEM_DETAILS);
}

}  // namespace
}  // namespace qv
