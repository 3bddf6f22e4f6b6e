/*
 * Checks how gear slots open, how a gear is converted and how it is upgraded, by comparing what
 * the popups show with the piece in the profile. Slot tests go through the gear panel inside the
 * item details popup, while conversion and upgrade tests hand a gear of the piece straight to
 * their own popup. An upgrade changes the profile's piece in place, so results are read back from
 * the same object. A converted gear is read from the popup as a pending roll instead.
 */
#include "data/GameData.h"
#include "data/equipment/GearData.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "ui/equipment/EquipmentPopupsFixture.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/gears/PopupConvertGear.h"
#include "ui/equipment/gears/PopupUpgradeGear.h"
#include "ui/equipment/gears/UIGear.h"
#include "ui/equipment/gears/UIPanelGear.h"

namespace qv {
namespace {

class GearPopups : public EquipmentPopups {
protected:
    // Fills the details popup before showing it and returns the gear panel found among its
    // children, so that a test can click slots or set the panel up again without reopening the
    // popup.
    Ref<UIPanelGear> OpenDetails(int inventoryID) {
        const Ref<PopupItemDetails> details = Screen<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
        details->Setup(inventoryID, CharacterType::LARZ, true);
        GUIManager::Instance()->ShowUIPopup(details, false);
        m_Game.Wait(FADE_SECONDS);
        return details->Self().GetComponentInChildren<UIPanelGear>();
    }

    // Each active cell adds 1 and each hidden one 0.
    int ShownSlots(const Ref<UIPanelGear>& panel) const {
        int shown = 0;
        for (const Ref<UIGear>& cell : panel->Self().GetComponentsInChildren<UIGear>())
            shown += cell->Self().IsActive();
        return shown;
    }

    // The gear belongs to no piece until a test attaches it with ApplyGear.
    static std::shared_ptr<GearData> Gear(int id, int level) {
        auto gear = std::make_shared<GearData>();
        gear->Init(id, level);
        return gear;
    }
};

TEST_F(GearPopups, TheRarityGivesTheSlotsAndLevelTwentyOpensTheFirst) {
    // Common, rare, epic and legend weapons of Larz.
    struct Case {
        int configID, slots;
    };
    // Each step in rarity adds a slot, from 1 for the common weapon 51 to 4 for the legend weapon
    // 54. The weapons are created at level 5, so the first slot starts closed.
    for (auto [configID, slots] : {Case{51, 1}, {52, 2}, {53, 3}, {54, 4}}) {
        const int id = Profile().AddNewWeapon(configID, 5, 1);
        const Ref<UIPanelGear> panel = OpenDetails(id);
        EXPECT_EQ(ShownSlots(panel), slots) << configID;
        EXPECT_EQ(m_Game.TextOf("UIPanelGear.m_TextGearRequireStar"), "Unlocks at level 20");
        EXPECT_FALSE(IsShown("UIPanelGear.m_ButtonUnlock"));

        Piece(id)->lv = UIPanelGear::FIRST_SLOT_LEVEL;
        // The piece was changed directly, so the panel has to be set up again before it can show
        // the difference.
        panel->Setup(Piece(id), GameData::Instance()->GetEquipmentConfigData(configID, EquipmentType::WEAPON));
        EXPECT_TRUE(IsShown("UIPanelGear.m_ButtonUnlock")) << configID;
        GUIManager::Instance()->HideAllUIPopup();
    }
}

TEST_F(GearPopups, ALaterSlotOpensWithTheRankOnceTheOneBeforeHoldsAGear) {
    const int id = Profile().AddNewWeapon(54, 5, 2);
    // Filling slot 1 directly skips the level rule. At rank 2 that leaves slot 2 ready to open,
    // while slot 3 still waits for rank 3.
    Piece(id)->ApplyGear(Gear(1, 1), 1);
    const Ref<UIPanelGear> panel = OpenDetails(id);
    panel->OnClick(2);
    EXPECT_TRUE(IsShown("UIPanelGear.m_ButtonUnlock")) << "below level 20, since slot 1 is filled";
    panel->OnClick(3);
    EXPECT_EQ(m_Game.TextOf("UIPanelGear.m_TextGearRequireStar"), "Unlocks at rank 3");
    EXPECT_FALSE(IsShown("UIPanelGear.m_ButtonUnlock"));
}

TEST_F(GearPopups, ANewPlayersFirstWeaponGearIsTheTutorialsAndOnlyOnce) {
    Profile().lv = 3;
    // The veteran's stored mark is set back to 0, so that the first unlock below counts as the
    // first ever.
    Engine::Get<Store>().SetInt(UIPanelGear::FIRST_GEAR_KEY, 0);
    // The first round must give the fixed gear. The second unlocks a slot on a fresh weapon and
    // must leave the stored number at 1.
    for (int round = 0; round < 2; ++round) {
        const int id = Profile().AddNewWeapon(54, UIPanelGear::FIRST_SLOT_LEVEL, 1);
        OpenDetails(id);
        m_Game.Tap("UIPanelGear.m_ButtonUnlock");
        // An assert, because the next line reads the first entry.
        ASSERT_EQ(Piece(id)->gs.size(), 1U);
        if (round == 0) EXPECT_EQ(Piece(id)->gs[0]->i, UIPanelGear::FIRST_WEAPON_GEAR);
        GUIManager::Instance()->HideAllUIPopup();
    }
    EXPECT_EQ(Engine::Get<Store>().GetInt(UIPanelGear::FIRST_GEAR_KEY), 1);
}

TEST_F(GearPopups, AConversionCostsByRarityAndNeverRollsAKindAlreadyThere) {
    const int id = Profile().AddNewWeapon(53, 40, 3);  // epic
    // Slots 1 to 3 receive the kinds 1 to 3, so a roll is valid only above 3.
    for (int slot = 1; slot <= 3; ++slot) Piece(id)->ApplyGear(Gear(slot, 5), slot);
    const Ref<PopupConvertGear> convert = Screen<PopupConvertGear>(UIID::POPUP_CONVERT_GEAR);
    convert->Setup(Piece(id)->gs[0], 1, Piece(id));
    EXPECT_EQ(convert->GoldCost(), 20000);
    EXPECT_EQ(convert->GadiumCost(), 1000);
    int previous = 0;
    // A single roll could pass by luck, so twenty are made. Each must also differ from the one
    // before it; the starting 0 excludes nothing, because a valid roll is above 3 anyway. The
    // level stays 5 throughout.
    for (int roll = 0; roll < 20; ++roll) {
        convert->OnConvert();
        const int rolled = convert->PendingRoll()->i;
        EXPECT_THAT(rolled, testing::AllOf(testing::Gt(3), testing::Ne(previous)));
        EXPECT_EQ(convert->PendingRoll()->l, 5);
        previous = rolled;
    }
}

TEST_F(GearPopups, ShortOfGadiumAnUpgradeTakesNothing) {
    const auto piece = Piece(LOCKED_WEAPON);
    const Ref<PopupUpgradeGear> upgrade = Show<PopupUpgradeGear>(UIID::POPUP_UPGRADE_GEAR);
    upgrade->Setup(piece, piece->gs[0], piece->dvt);
    // The cost is asked of the popup after its Setup, and the balance is then placed one below it.
    Profile().dst = upgrade->GadiumCost() - 1;
    const BigNumber gold = Profile().GetGold();
    const int level = piece->gs[0]->l;
    upgrade->OnUpgradeWithLockAttribute();
    EXPECT_EQ(piece->gs[0]->l, level);
    // Gold is compared as well, since an upgrade needs both currencies and a refusal must not
    // leave one of them spent.
    EXPECT_EQ(Profile().GetGold(), gold);
    EXPECT_EQ(Profile().GetTotalGadium(), upgrade->GadiumCost() - 1);
}

TEST_F(GearPopups, AGearThatReachesTheTopOffersOnlyTheCloseButton) {
    const auto piece = Piece(LOCKED_WEAPON);
    // One level below the top, so that a single upgrade reaches it. This is set before Setup,
    // which reads the gear.
    piece->gs[0]->l = GearData::MAX_LEVEL - 1;
    const Ref<PopupUpgradeGear> upgrade = Show<PopupUpgradeGear>(UIID::POPUP_UPGRADE_GEAR);
    upgrade->Setup(piece, piece->gs[0], piece->dvt);
    m_Game.Tap("PopupUpgradeGear.m_ButtonUpgradeLockAttribute");
    EXPECT_EQ(piece->gs[0]->l, GearData::MAX_LEVEL);
    EXPECT_TRUE(IsShown("PopupUpgradeGear.m_ButtonMaxClose"));
    EXPECT_FALSE(IsShown("PopupUpgradeGear.m_ButtonUpgradeLockAttribute"));
}

TEST_F(GearPopups, AnUpgradeInTheOtherModeRollsANewKind) {
    const auto piece = Piece(LOCKED_WEAPON);
    const int kind = piece->gs[0]->i, level = piece->gs[0]->l;
    const Ref<PopupUpgradeGear> upgrade = Show<PopupUpgradeGear>(UIID::POPUP_UPGRADE_GEAR);
    upgrade->Setup(piece, piece->gs[0], piece->dvt);
    // Switches the popup to the other mode first. The upgrade must then change the kind and still
    // raise the level by exactly one.
    upgrade->OnSelectLockAttribute();
    upgrade->OnUpgrade();
    EXPECT_NE(piece->gs[0]->i, kind);
    EXPECT_EQ(piece->gs[0]->l, level + 1);
}

}  // namespace
}  // namespace qv
