/*
 * Checks what the details popup of one equipment piece offers: its action buttons, level caption,
 * upgrade price, the way into fusing and the ability text. The tests first bring the profile's
 * hero or pieces into the state they need, then show the popup, and read the result through node
 * paths or the popup's own getters. The base fixture supplies the running game, the profile and
 * the inventory ids of the prepared pieces. A catalogue piece has no inventory id, so its test
 * sets the popup up by another route.
 */
#include "core/text/Format.h"
#include "data/GameData.h"
#include "ui/equipment/EquipmentPopupsFixture.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/fusing/PopupFuse.h"
#include "ui/equipment/widgets/UIPanelAbility.h"

namespace qv {
namespace {

class ItemDetails : public EquipmentPopups {
protected:
    // Setup runs before the popup is shown, and the wait lets the fade pass, so a caller can read
    // or tap the popup at once.
    Ref<PopupItemDetails> Open(int inventoryID, CharacterType hero = CharacterType::LARZ) {
        const Ref<PopupItemDetails> details = Screen<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
        details->Setup(inventoryID, hero, true);
        GUIManager::Instance()->ShowUIPopup(details, false);
        m_Game.Wait(FADE_SECONDS);
        return details;
    }
};

TEST_F(ItemDetails, OffersUseOnlyToAHeroThatCanWearThePiece) {
    struct Case {
        int piece;
        CharacterType hero;
        int heroLevel;
        bool canUse, isLevelTooLow;
    };
    // The rows keep two refusals apart. A weapon that does not suit Larz hides the button even at
    // level 80 and gives no level text; a wing hides it at level 9 and shows the text. Level 10 is
    // enough, so the limit is inclusive.
    for (auto [piece, hero, heroLevel, canUse, isLevelTooLow] : {
             Case{SPARE_WEAPON, CharacterType::LARZ, 80, true, false},
             {SPARE_HANK_WEAPON, CharacterType::LARZ, 80, false, false},
             {SPARE_WING, CharacterType::LARZ, 10, true, false},
             {SPARE_WING, CharacterType::LARZ, 9, false, true},
         }) {
        SCOPED_TRACE(testing::Message() << "piece " << piece << " hero level " << heroLevel);
        Profile().GetCharacterProfile(hero)->lv = heroLevel;
        Open(piece, hero);
        EXPECT_EQ(IsShown("PopupItemDetails.m_ButtonUse"), canUse);
        EXPECT_EQ(IsShown("PopupItemDetails.m_TextRequireHeroLevel"), isLevelTooLow);
        // Closing the popup keeps the next row from reading nodes that belong to this one.
        GUIManager::Instance()->HideAllUIPopup();
    }
    Profile().ucpd.pop_back();  // Ada is not owned any more
    // Larz could use this same wing in the table above, so here the button is hidden because of
    // the hero and not the piece.
    Open(SPARE_WING, CharacterType::ADA);
    EXPECT_FALSE(IsShown("PopupItemDetails.m_ButtonUse"));
}

TEST_F(ItemDetails, AMaximalPieceOffersNeitherUpgradeNorFuse) {
    Piece(WORN_WEAPON)->lv = GameData::GetEquipItemMaxLevel(EquipmentItemData::MAX_RANK);
    Open(WORN_WEAPON);
    EXPECT_TRUE(IsShown("Actions/Max/Caption"));
    EXPECT_FALSE(IsShown("PopupItemDetails.m_ButtonUpgrade"));
    EXPECT_FALSE(IsShown("PopupItemDetails.m_ButtonFuse"));

    // This cap is the one for rank 2, not for the highest rank. The caption for a full level
    // appears all the same, but fusing stays on offer, so the caption alone does not mean that
    // nothing is left to do.
    Piece(LOCKED_WEAPON)->lv = GameData::GetEquipItemMaxLevel(2);
    Open(LOCKED_WEAPON);
    EXPECT_TRUE(IsShown("Actions/Max/Caption"));
    EXPECT_TRUE(IsShown("PopupItemDetails.m_ButtonFuse"));
}

TEST_F(ItemDetails, VipAndPremiumDiscountsAddUp) {
    const Ref<PopupItemDetails> details = Open(SPARE_WEAPON);
    const auto piece = Piece(SPARE_WEAPON);
    const BigNumber list = GameData::Instance()->GetEquipmentPrice(piece->dvt, piece->did, 2, piece->GetRarity());
    const int discount = Profile().GetReduceCostFromVIP() + Profile().GetReduceCostFromPremiumMember();
    // With no discount the price check below would pass without testing one.
    ASSERT_GT(discount, 0) << "the veteran is a VIP";
    // The percentages are summed and taken off once: 10 and 20 leave 70 of 100, whereas one after
    // the other would leave 72.
    EXPECT_EQ(details->UpgradePrice(), list * (100 - discount) / 100);
}

TEST_F(ItemDetails, ACataloguePieceShowsLevelOneWithoutActions) {
    const Ref<PopupItemDetails> details = Screen<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
    details->SetupShowItem(52, EquipmentType::WEAPON);
    GUIManager::Instance()->ShowUIPopup(details, false);
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(m_Game.TextOf("Level/Bar/Caption"), "1/40");
    for (const char* action : {"m_ButtonUpgrade", "m_ButtonUse", "m_ButtonFuse", "m_ButtonLockCombine"}) {
        EXPECT_FALSE(IsShown(std::string("PopupItemDetails.") + action)) << action;
    }
    EXPECT_FALSE(IsShown("UIPanelGear.m_ButtonUnlock"));
    // Stops the test before the first element of an empty list is read.
    ASSERT_FALSE(details->CurrentStats().empty());
    EXPECT_FLOAT_EQ(details->CurrentStats()[0].value,
                    GameData::Instance()->GetWeaponConfigData(52)->GetAttackDamage(1, 1));
}

TEST_F(ItemDetails, OpensTheFuseOfThePieceInItsPlace) {
    const Ref<PopupItemDetails> details = Open(SPARE_WEAPON);
    m_Game.Tap("PopupItemDetails.m_ButtonFuse");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(GUIManager::Instance()->GetCurrentPopup()->ID(), UIID::POPUP_FUSE);
    // The details are only switched off under the fuse popup; the same object has to come back as
    // the current popup after Escape.
    EXPECT_FALSE(details->Self().IsActive());
    m_Game.PressKey("Escape");
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(GUIManager::Instance()->GetCurrentPopup(), details) << "closing the fuse goes back to the details";
}

// A common piece has one ability: a choice left from a legend piece must not show another piece's text.
TEST_F(ItemDetails, TheChosenAbilityFallsBackToTheFirstWhenTheNextPieceHasNoSuch) {
    const int legend = Profile().AddNewWeapon(54, 1, 1);
    const int common = Profile().AddNewWeapon(51, 1, 1);
    const Ref<PopupItemDetails> details = Open(legend);
    const Ref<UIPanelAbility> abilities = details->Self().GetComponentInChildren<UIPanelAbility>();
    // The index counts from 0, so 3 picks the fourth ability, which the common piece does not
    // have.
    abilities->OnSelectAbility(3);
    const std::string fourth = m_Game.TextOf("UIPanelAbility.m_TextAbilityDescription");

    // Setup runs again on the popup that is already open, so the ability panel still carries the
    // choice of 3 when the new piece arrives.
    details->Setup(common, CharacterType::LARZ, true);
    const StatConfig first = GameData::Instance()->GetWeaponConfigData(51)->GetStatConfigByRank(1);
    const std::string expected = Format(GameData::Instance()->GetStatDescriptionFormat(first.statType), first.value);
    EXPECT_EQ(m_Game.TextOf("UIPanelAbility.m_TextAbilityDescription"), expected);
    // Were both texts equal, the check above could not tell a fallback from a stale text.
    EXPECT_NE(expected, fourth);
}

}  // namespace
}  // namespace qv
