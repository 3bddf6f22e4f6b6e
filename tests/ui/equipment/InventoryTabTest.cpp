/*
 * Walks through the inventory page on the midgame save: what the grid offers, how the totals add
 * up, when locked hunters can be unlocked and how the grid fills over time. Each test begins with
 * Enter, which takes changes to the save and returns once spare pieces are on show. Later changes
 * go straight into the profile and reach the page through Refresh or Setup, except for the unlock
 * buttons, which look again by themselves. Several waits are therefore chosen to fall just after a
 * timed step, or between two of them.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "data/GameData.h"
#include "data/equipment/OwnedEquipment.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "profile/ProfileManager.h"
#include "profile/heroes/CharacterProfileData.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/inventory/PanelInventory.h"
#include "ui/equipment/inventory/UIEquipSlot.h"
#include "ui/equipment/inventory/UIPanelItemList.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

// Asks the manager anew on each call, so it can also be used after the game has been restarted.
std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

// Searches the whole node tree and counts active cells only, so cells kept hidden for later use do
// not raise the number.
int ShownCells() {
    int shown = 0;
    for (const Ref<UIItemMenu>& cell : Node::FindAll<UIItemMenu>()) shown += cell->Self().IsActive() ? 1 : 0;
    return shown;
}

/// The midgame player: Larz at level 7 wears pieces 1 to 3, Hank is still locked.
class InventoryTab : public testing::Test {
protected:
    // Called by each test instead of a constructor, because the changes must be seeded before the
    // game starts. The final wait is needed because tapping the tab does not put the cells there
    // at once.
    void Enter(std::string_view changes = "{}") {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
        GUIManager::Instance()->HideAllUIPopup();
        m_Game.Tap("InventoryTab");
        m_Game.WaitUntil([] { return ShownCells() > 0; }, "the spare pieces");
    }

    static Ref<PanelInventory> Page() { return PanelInventory::Instance(); }
    // Needs the page to have been opened by Enter, since front() requires at least one list.
    static Ref<UIPanelItemList> Grid() { return Node::FindAll<UIPanelItemList>().front(); }
    bool IsShown(std::string_view field) { return m_Game.IsShown(field); }
    // This waits for the field first, so it suits a button that is expected to be on show; IsShown
    // is the one to use for a hidden one.
    bool IsEnabled(std::string_view field) { return m_Game.WaitFor(field).enabled; }

    Harness m_Game;
};

TEST_F(InventoryTab, OffersOnlyWhatNoHeroWears) {
    Enter();
    for (const int worn : {1, 2, 3}) EXPECT_FALSE(Grid()->GetUIItem(worn)) << worn;
    EXPECT_TRUE(Grid()->GetUIItem(4));
    EXPECT_EQ(m_Game.TextOf("PanelInventory.m_TextCharacterName"), "LARZ");

    // The hero's record wins over a wear mark that disagrees with it.
    Profile()->GetAllWeapons()[0]->us = 0;
    Profile()->GetEquipmentItemByInventoryID(4, EquipmentType::WEAPON)->us = 1;
    // The page does not follow direct changes to the profile, so it is refreshed before the grid
    // is checked again.
    Page()->Refresh();
    EXPECT_FALSE(Grid()->GetUIItem(1));
    EXPECT_FALSE(Grid()->GetUIItem(4));
}

TEST_F(InventoryTab, TotalsAddTheWornPiecesAndTheSkills) {
    Enter();
    const auto larz = Profile()->GetCharacterProfile(CharacterType::LARZ);
    const CharacterDataConfig& config = GameData::Instance()->GetCharacterDataConfig(CharacterType::LARZ);
    const float skillHP = Profile()->GetStatValueFromSkillData(StatType::HP);
    // The skill percentage applies to the sum of the hero's own and the pieces' health: 100 and 50
    // with a skill of 10 would give 165. The shield below takes no such percentage.
    const BigNumber health = (config.GetHP(larz->lv) + larz->GetTotalHPFromItem()) * BigNumber(1 + skillHP / 100.0);
    EXPECT_EQ(m_Game.TextOf("PanelInventory.m_TextTotalHP"), health.ToString2());
    EXPECT_EQ(m_Game.TextOf("PanelInventory.m_TextTotalShield"), larz->GetTotalShieldFromItem().ToString2());
}

TEST_F(InventoryTab, ALockedHunterWearsItsBaseOutfitUntilTheFreeUnlock) {
    Enter(R"({"lv": 9, "slv": 10})");
    const Ref<GameData> data = GameData::Instance();
    const UnlockCharacterCondition& rule = data->GetUnlockCharacterCondition(CharacterType::HANK);
    // The level 9 seeded above and the level 10 passed later only make sense under this rule, so a
    // changed configuration stops the test here.
    ASSERT_EQ(rule.unlockType, UnlockCharacterCondition::FREE_AT_LEVEL);
    ASSERT_EQ(rule.requiredLevel, 10);
    Page()->Setup(CharacterType::HANK);
    m_Game.Wait(0.6);

    EXPECT_FALSE(IsShown("PanelInventory.m_UIWeaponItem"));
    EXPECT_FALSE(IsShown("PanelInventory.m_UICourierItem"));
    EXPECT_FALSE(IsShown("PanelInventory.m_ButtonUnlockGold"));
    EXPECT_FALSE(IsShown("PanelInventory.m_SkillNotify"));
    EXPECT_FALSE(IsEnabled("PanelInventory.m_ButtonUnlockFree"));
    EXPECT_EQ(m_Game.TextOf("PanelInventory.m_TextRequiredLevelFree"), "Pass level 10 to unlock.");
    const CharacterBaseEquipment& base = data->GetCharacterBaseEquipment(CharacterType::HANK);
    // A hero not yet owned is valued at level 1 with the base weapon at level 1.
    const BigNumber attack = data->GetCharacterDataConfig(CharacterType::HANK).GetAttack(1) +
                             BigNumber(data->GetWeaponConfigData(base.weapon)->GetBaseAttackDamage(1));
    EXPECT_EQ(m_Game.TextOf("PanelInventory.m_TextTotalAttackDamage"), attack.ToString3());

    // The button wakes up by itself within half a second of the level being reached.
    Profile()->SetPassedLevel(10);
    // Slightly more than the half second between two looks of the button. No Refresh is called,
    // since the button must notice the level unaided.
    m_Game.Wait(0.55);
    ASSERT_TRUE(IsEnabled("PanelInventory.m_ButtonUnlockFree"));
    m_Game.Tap("PanelInventory.m_ButtonUnlockFree");
    m_Game.WaitFor("PanelInventory.m_UIWeaponItem");
    EXPECT_TRUE(Profile()->IsUnlockCharacter(CharacterType::HANK));
    EXPECT_FALSE(IsShown("PanelInventory.m_ButtonUnlockFree"));

    // Starting again from the stored save shows that the unlock was written and not merely held in
    // memory.
    m_Game.Restart();
    WaitUntilSettled(m_Game);
    EXPECT_TRUE(Profile()->IsUnlockCharacter(CharacterType::HANK));
}

// The lock covers the page's tools, so a hunter not yet owned shows none of them as if they could be tapped.
TEST_F(InventoryTab, ALockedHunterShowsNoToolsUnderItsLock) {
    constexpr std::string_view TOOLS[] = {"PanelInventory.m_ButtonChangeCharacter", "PanelInventory.m_ButtonSkillTree",
                                          "PanelInventory.m_ButtonStats", "PanelInventory.m_ButtonAllItem"};
    Enter();
    // The page slides in from the side: the change-hero button, at its far edge, arrives last.
    m_Game.WaitFor("PanelInventory.m_ButtonChangeCharacter");
    // Hank comes first and Larz second, so the tools must not only vanish under the lock but also
    // return on the same page.
    for (const auto [hero, isOwned] : {std::pair{CharacterType::HANK, false}, {CharacterType::LARZ, true}}) {
        SCOPED_TRACE(EnumName(hero));
        Page()->Setup(hero);
        m_Game.Wait(0.1);
        // Makes sure the page has really changed to the locked or the owned state before the tools
        // are judged.
        ASSERT_EQ(IsShown("PanelInventory.m_ButtonUnlockFree"), !isOwned);
        for (const std::string_view tool : TOOLS) EXPECT_EQ(IsShown(tool), isOwned) << tool;
    }
}

TEST_F(InventoryTab, GoldUnlocksWhenTheLevelAndTheBalanceAreThere) {
    Enter(R"({"lv": 20, "slv": 21, "cc": 999})");
    const UnlockCharacterCondition& rule = GameData::Instance()->GetUnlockCharacterCondition(CharacterType::FENRIR);
    Profile()->SetPassedLevel(rule.requiredLevel);
    // Emptying the balance first makes the next line leave exactly one gold less than the price,
    // whatever the save held.
    Profile()->ConsumeGold(Profile()->GetGold());
    Profile()->AddGold(rule.requiredGold - 1);
    Page()->Setup(CharacterType::FENRIR);
    m_Game.Wait(0.6);
    EXPECT_TRUE(IsShown("PanelInventory.m_ButtonUnlockGem"));
    EXPECT_FALSE(IsShown("PanelInventory.m_ButtonUnlockFree"));
    // The level is reached and the gold is not, so the button is on show but disabled.
    EXPECT_FALSE(IsEnabled("PanelInventory.m_ButtonUnlockGold"));
    EXPECT_FALSE(IsEnabled("PanelInventory.m_ButtonUnlockGem"));

    // Exactly the price is enough, and paying it leaves 0.
    Profile()->AddGold(1);
    m_Game.Wait(0.55);
    m_Game.Tap("PanelInventory.m_ButtonUnlockGold");
    m_Game.WaitFor("PanelInventory.m_UIWeaponItem");
    EXPECT_TRUE(Profile()->IsUnlockCharacter(CharacterType::FENRIR));
    EXPECT_EQ(Profile()->GetGold(), BigNumber(0));
}

TEST_F(InventoryTab, TheSkillTreeAndTheWingSlotOpenWithLevels) {
    struct Case {
        int passed, heroLevel;
        bool hasSkillTree, hasWingSlot;
    };
    Enter();
    const auto larz = Profile()->GetCharacterProfile(CharacterType::LARZ);
    // The cases sit on both sides of the thresholds: 4 passed levels and hero level 9 keep both
    // features shut, 5 and 10 open both.
    for (const auto [passed, heroLevel, hasSkillTree, hasWingSlot] :
         {Case{4, 9, false, false}, Case{5, 10, true, true}}) {
        SCOPED_TRACE(passed);
        Profile()->lv = passed;
        larz->lv = heroLevel;
        Page()->Refresh();
        m_Game.Wait(0.1);
        EXPECT_EQ(IsShown("PanelInventory.m_ButtonSkillTree"), hasSkillTree);
        EXPECT_EQ(Node::FindByName("Wing")->GetComponent<UIEquipSlot>()->IsUnlocked, hasWingSlot);
    }
}

TEST_F(InventoryTab, FillsTwentyCellsAtOnceAndOneMoreEveryTenthOfASecond) {
    Enter();
    // Repeats one and the same piece, so the grid must give a cell to each entry and not to each
    // distinct piece.
    const auto piecesOf = [](int count) {
        PieceList pieces;
        for (int i = 0; i < count; ++i)
            pieces.push_back(Profile()->GetEquipmentItemByInventoryID(4, EquipmentType::WEAPON));
        return pieces;
    };
    struct Case {
        int pieces, atOnce;
    };
    // With 25 pieces, 20 cells and the first follower appear at once, making 21. After 0.35
    // seconds three more have come, making 24, and the next tenth brings the last. The 0.35 falls
    // between two steps, so small timing differences do not change the count.
    for (const auto [pieces, atOnce] : {Case{20, 20}, Case{21, 21}, Case{25, 21}}) {
        SCOPED_TRACE(pieces);
        Grid()->Setup(piecesOf(pieces), nullptr);
        EXPECT_EQ(ShownCells(), atOnce);
        m_Game.Wait(0.35);
        EXPECT_EQ(ShownCells(), std::min(pieces, atOnce + 3));
        m_Game.Wait(0.1);
        EXPECT_EQ(ShownCells(), pieces);
    }

    // A new content stops the filling of the old one.
    Grid()->Setup(piecesOf(50), nullptr);
    // If the filling for 50 pieces went on, the second that follows would push the count past 5.
    Grid()->Setup(piecesOf(5), nullptr);
    m_Game.Wait(1);
    EXPECT_EQ(ShownCells(), 5);
}

TEST_F(InventoryTab, TwoThousandPiecesOpenAndScrollACellAtATime) {
    constexpr int FIRST_CELLS = 20;
    Enter();
    const int weapon = Profile()->GetEquipmentItemByInventoryID(4, EquipmentType::WEAPON)->did;
    // The pieces go into the profile only; the page learns of them with the Refresh below.
    for (int i = 0; i < 2000; ++i) Profile()->AddEquipmentItem(weapon, EquipmentType::WEAPON);

    // No frame carries the whole grid: opening builds a screenful, and the rest follow one cell at a time.
    Page()->Refresh();
    int shown = ShownCells();
    // At most the first twenty cells and one follower may exist right after opening.
    EXPECT_LE(shown, FIRST_CELLS + 1);
    const Ref<ScrollView> view = Grid()->Self().GetComponentInChildren<ScrollView>();
    int mostInOneFrame = 0;
    for (int step = 0; step < 120; ++step) {
        // Moves from 1 at the first step to 0 at step 119, with one frame for each position.
        view->SetVerticalPosition(1 - step / 119.0f);
        m_Game.Step();
        mostInOneFrame = std::max(mostInOneFrame, ShownCells() - shown);
        shown = ShownCells();
    }
    // Proves that scrolling did bring in more cells; without growth the limit on cells per frame
    // would hold trivially.
    EXPECT_GT(shown, FIRST_CELLS + 1);
    EXPECT_LE(mostInOneFrame, 1);
}

}  // namespace
}  // namespace qv
