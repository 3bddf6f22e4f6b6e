/*
 * Tests the equipment workshop, from the arithmetic of single panels and cells to the whole screen
 * played by taps. The Workshop fixture starts the game on a seeded profile and strips the hero's
 * weapons, so each test adds just the copies it needs with Add and then calls Open. Screen, cells
 * and tests work on the same profile, which is why most results are read back from the weapon data
 * or the inventory and not only from the labels.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/CraftInfoPanel.h"
#include "dev/workshop/CraftingUI.h"
#include "dev/workshop/EquipmentUI.h"
#include "dev/workshop/FusingUI.h"
#include "dev/workshop/UIItemCraft.h"
#include "dev/workshop/UIItemInventory.h"
#include "dev/workshop/WeaponSlot.h"
#include "drive/Harness.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/inventory/CharacterEquipmentGroup.h"
#include "support/LogCapture.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

// The four values fill in turn: the first is full at a total of 1000, the second at 3000 and the
// third at 7000. A total of 1010 thus puts 10 of the next 2000 into the second, which is 0.5. The
// first is rounded up, so 5 gives 1 and not 0.5. Zero and negative totals leave all four at 0.
TEST(CraftOdds, FillOneRarityAfterAnother) {
    Harness game;
    game.StartEmpty();
    const auto panel = Node::Create("Odds")->AddComponent<CraftInfoPanel>();
    struct Case {
        int total;
        float c, r, e, l;
    };
    for (const auto [total, c, r, e, l] : {Case{0, 0, 0, 0, 0},
                                           {-50, 0, 0, 0, 0},
                                           {5, 1, 0, 0, 0},
                                           {1000, 100, 0, 0, 0},
                                           {3000, 100, 100, 0, 0},
                                           {1010, 100, 0.5f, 0, 0},
                                           {7000, 100, 100, 100, 0},
                                           {7100, 100, 100, 100, 0.175f}}) {
        panel->RefreshCIP(total);
        EXPECT_FLOAT_EQ(panel->c, c) << total;
        EXPECT_FLOAT_EQ(panel->r, r) << total;
        EXPECT_FLOAT_EQ(panel->e, e) << total;
        EXPECT_NEAR(panel->l, l, 1e-4f) << total;
    }
}

TEST(CraftValue, GrowsWithRarityRankAndLevel) {
    Harness game;
    game.StartEmpty();
    // The cell stands alone, without a weapon behind it; CraftValue needs just the three fields
    // set below.
    const auto cell = Template::Require("dev/Workshop/DevBenchSlot").Make<UIItemCraft>();
    struct Case {
        Rarity rarity;
        int rank, level, value;
    };
    // The first two cases differ by one level and show what it adds to a common piece of rank 1:
    // 5, from 250 to 255.
    for (const auto [rarity, rank, level, value] : {Case{Rarity::COMMON, 1, 0, 250},
                                                    {Rarity::COMMON, 1, 1, 255},
                                                    {Rarity::RARE, 3, 10, 1100},
                                                    {Rarity::EPIC, 2, 4, 1935},
                                                    {Rarity::LEGEND, 5, 100, 6000}}) {
        cell->m_Rarity = rarity;
        cell->m_Rank = rank;
        cell->m_Level = level;
        EXPECT_EQ(cell->CraftValue(), value) << static_cast<int>(rarity) << " " << rank << " " << level;
    }
    // A rarity out of the table keeps the steps of the last one.
    cell->m_Rarity = static_cast<Rarity>(9);
    cell->m_Rank = 1;
    cell->m_Level = 0;
    EXPECT_EQ(cell->CraftValue(), 2000);
}

/// The workshop over the profile "midgame", with the weapons of its hero replaced by the test's.
class Workshop : public testing::Test {
protected:
    // The profile is seeded before the game starts, so that it is the one in place when MyProfile
    // is asked for it.
    Workshop() {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start("InitScene");
        m_Game.Step(2);
        m_Hero = ProfileManager::MyProfile()->GetCharacterEquipmentGroup(EquipmentUI::HERO);
        // A copy of the list, because removing weapons from the profile may change the list that
        // the loop would be walking.
        const auto owned = m_Hero->weaponDatas;
        for (const auto& weapon : owned) ProfileManager::MyProfile()->RemoveWeapon(weapon);
        m_Hero->weaponDatas.clear();
        // Finds the two lowest ids below 100 that belong to HANK instead of fixing them here, so
        // the tests do not depend on particular ids. Ids without a config are passed over.
        for (int id = 1; id < 100 && m_Kinds.size() < 2; ++id) {
            const WeaponConfigData* config = GameData::Instance()->GetWeaponConfigData(id);
            if (config && config->GetCharacterType() == CharacterType::HANK) m_Kinds.push_back(id);
        }
    }

    // Weapons meant to be on the cards are added before this call. The step lets the new screen
    // run a frame before a test reads it.
    Ref<EquipmentUI> Open() {
        const auto screen = Template::Require("dev/Workshop/DevScreen").Make<EquipmentUI>();
        m_Game.Step();
        return screen;
    }

    // Returns the weapon as the profile holds it, so a test can prepare its fields before opening
    // the screen and see there what the screen changed.
    std::shared_ptr<WeaponData> Add(int kind, int rank = 1) {
        const int id = ProfileManager::MyProfile()->AddNewWeapon(kind, 1, rank);
        return ProfileManager::MyProfile()->GetWeaponByInventoryID(id);
    }

    Harness m_Game;
    // Not owned: it points into the profile.
    CharacterEquipmentGroup* m_Hero = nullptr;
    std::vector<int> m_Kinds;
    // Begins before the constructor's body runs, so it may also hold lines from the start of the
    // game. Tests that expect an exact list of lines clear it first.
    LogCapture m_Log{LogLevel::INFO};
};

TEST_F(Workshop, ShowsOneCardAKindAndTheCopiesOfTheKindInFocus) {
    ASSERT_EQ(m_Kinds.size(), 2u);
    Add(m_Kinds[0]);
    // A second copy of the same kind raises the amount on the first card and does not take a card
    // of its own.
    Add(m_Kinds[0]);
    const auto screen = Open();
    ASSERT_EQ(screen->WeaponSlots.size(), 5u);
    EXPECT_EQ(screen->WeaponSlots[0]->AmountOfWeapon, 2);
    EXPECT_EQ(screen->WeaponSlots[0]->Did, m_Kinds[0]);
    EXPECT_EQ(std::ranges::count(m_Log.lines, "Weapon Duplicate"), 1);
    EXPECT_EQ(std::ranges::count(m_Log.lines, "Weapon Locked"), 4);
    EXPECT_EQ(screen->GOWeaponSlots.size(), 2u);
    int locked = 0;
    for (const Ref<Node>& card : screen->m_ContentPanel->Self().Children()) locked += card->Name() == "Locked";
    EXPECT_EQ(locked, 4);

    // Moving the focus slides the carousel until the card stands at its centre, within a second.
    screen->SnapRight();
    screen->SnapRight();
    EXPECT_EQ(screen->Slot, 2);
    // The card now in focus is a locked one, and there are no copies of it to show in the strip.
    EXPECT_TRUE(screen->GOWeaponSlots.empty());
    m_Game.Wait(1.1);
    const Node& view = screen->m_ScrollView->Self();
    EXPECT_NEAR(view.InverseTransformPoint(screen->Target->Position()).x, 0, 1);
    screen->SnapLeft();
    screen->SnapLeft();
    // One step more than the way back from 2: the focus has to stop at 0 and not wrap or go below.
    screen->SnapLeft();
    EXPECT_EQ(screen->Slot, 0);

    // Shown again, the workshop starts over at the first card, with its copies in the strip.
    screen->SnapRight();
    screen->Self().SetActive(false);
    screen->Self().SetActive(true);
    EXPECT_EQ(screen->Slot, 0);
    EXPECT_EQ(screen->Target, screen->WeaponSlots[0]->GetComponent<RectTransform>());
    EXPECT_EQ(screen->StripCells().size(), 2u);
}

TEST_F(Workshop, FusingRanksUpToThreeAndStopsThere) {
    const auto weapon = Add(m_Kinds[0]);
    const auto screen = Open();
    // Taken before the fuse, as it is the rank value that the fuse is expected to leave on the
    // weapon.
    const int projection = screen->FUI->RankValueProjection;
    screen->ShowFusePanel();
    EXPECT_TRUE(screen->FUI->Self().IsActive());
    screen->FuseWeapons();
    EXPECT_EQ(weapon->rv, projection);
    // Works out the expected rank from the weapon's own thresholds: it rises from 1 for as long as
    // the projection covers the next amount, up to 3.
    int rank = 1;
    while (rank < 3 && projection >= weapon->GetNextRankAmount(rank)) ++rank;
    EXPECT_EQ(weapon->rk, rank);
    EXPECT_EQ(screen->WeaponSlots[0]->Rank, rank);

    // Sets the top rank by hand, so this part holds whatever rank the fuse above has reached.
    weapon->rk = 3;
    weapon->rv = 0;
    m_Log.lines.clear();
    screen->FuseWeapons();
    EXPECT_THAT(m_Log.lines, testing::ElementsAre("At Max Rank"));
    EXPECT_EQ(weapon->rv, 0);
}

TEST_F(Workshop, TheFusePanelFillsItsBarsUpToTheRankValue) {
    const auto weapon = Add(m_Kinds[0]);
    // One and a half times the first amount, which is enough to fill the first bar and run on past
    // it.
    weapon->rv = static_cast<int>(weapon->GetNextRankAmount(0) * 1.5f);
    const auto screen = Open();
    screen->AddRV();
    // Compares with the weapon as it stands after AddRV, not with the value set above.
    EXPECT_EQ(screen->WeaponSlots[0]->Rv, weapon->rv);
    screen->ShowFusePanel();
    const auto& bars = screen->FUI->RankBars;
    const std::vector<float>& values = screen->FUI->RankBarsValue;
    EXPECT_EQ(bars[0]->SizeDelta(), FusingUI::FULL_BAR);
    // The index of the first bar whose value is not yet exceeded, and so the one that is filled in
    // part.
    const auto filled = std::ranges::find_if(values, [&](float v) { return v >= weapon->rv; }) - values.begin();
    // With no such bar the index would lie past the end, and the next line would read outside the
    // list.
    ASSERT_LT(filled, 4);
    // The width is the share of the bar's value out of 1000: a rank value of 300 against 400 gives
    // 750.
    EXPECT_NEAR(bars[filled]->SizeDelta().x, weapon->rv / values[filled] * 1000, 0.01f);
}

TEST_F(Workshop, TheStripPutsACopyOnTheCardAndALevelUpRaisesThatCopy) {
    const auto first = Add(m_Kinds[0]);
    const auto second = Add(m_Kinds[0]);
    // Differs from the first copy's level, so that the checks after the upgrade show which of the
    // two was raised.
    second->lv = 7;
    const auto screen = Open();
    auto cells = screen->StripCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->Selected);
    EXPECT_FALSE(cells[1]->Selected);
    EXPECT_EQ(cells[1]->RankProjection, second->GetFuseWorth());

    cells[1]->SelectInInventory();
    EXPECT_EQ(screen->WeaponSlots[0]->InvID, second->id);
    EXPECT_THAT(m_Log.lines, testing::Contains("Changed weapon in slot"));
    // Fetched again, so that the checks see the strip as it is after the selection.
    cells = screen->StripCells();
    EXPECT_FALSE(cells[0]->Selected);
    EXPECT_TRUE(cells[1]->Selected);

    screen->UpgradeWeapon();
    EXPECT_EQ(second->lv, 8);
    EXPECT_EQ(first->lv, 1);
    EXPECT_EQ(screen->WeaponSlots[0]->Lv->Text(), "8");
}

TEST_F(Workshop, AFuseSpendsTheCopiesInUseButNeitherTheFusedOneNorAWornOne) {
    const auto fused = Add(m_Kinds[0]);
    const auto spare = Add(m_Kinds[0]);
    const auto worn = Add(m_Kinds[0]);
    worn->Use(true);
    const auto screen = Open();
    // Marks all the copies, including the one on the card and the worn one, to show that the fuse
    // itself spares those two.
    for (const Ref<UIItemInventory>& cell : screen->StripCells()) cell->InUse = true;
    screen->FuseWeapons();
    const PlayerProfile& profile = *ProfileManager::MyProfile();
    EXPECT_NE(profile.GetWeaponByInventoryID(fused->id), nullptr);
    EXPECT_EQ(profile.GetWeaponByInventoryID(spare->id), nullptr);
    EXPECT_NE(profile.GetWeaponByInventoryID(worn->id), nullptr);
    EXPECT_THAT(m_Log.lines, testing::Contains(fmt::format("Remove {}", spare->id)));
    // The fused copy and the worn one remain.
    EXPECT_EQ(screen->StripCells().size(), 2u);
}

TEST_F(Workshop, TheBenchTakesFourPiecesAndSumsTheirOdds) {
    for (int i = 0; i < 5; ++i) Add(m_Kinds[0], 1);
    const auto screen = Open();
    const Ref<CraftingUI> bench = screen->CUI;
    bench->Self().SetActive(true);
    m_Game.Step();
    const int owned = static_cast<int>(ProfileManager::MyProfile()->eqi.size());
    // The bench has a cell for each piece in the profile, not just for weapons, hence the filter
    // below.
    ASSERT_EQ(std::ssize(bench->UIItems), owned);
    std::vector<Ref<UIItemCraft>> cells;
    for (const Ref<UIItemCraft>& cell : bench->UIItems) {
        if (cell->m_EquipmentType == EquipmentType::WEAPON && cell->m_CharacterType == CharacterType::HANK) {
            cells.push_back(cell);
        }
    }
    ASSERT_GE(cells.size(), 5u);

    int expected = 0;
    for (int i = 0; i < 4; ++i) {
        cells[i]->AddToSlot();
        expected += cells[i]->CraftValue();
        EXPECT_TRUE(cells[i]->InUse);
        EXPECT_TRUE(cells[i]->Blocker->IsActiveSelf());
    }
    EXPECT_EQ(bench->SlotsCount, 4);
    EXPECT_EQ(bench->TotalCraft, expected);
    // The same rule as in CraftOdds: a tenth of the total, rounded up and held at 100, so 1020
    // would give 100 and not 102.
    EXPECT_FLOAT_EQ(bench->CIP->c, std::min(100.f, std::ceil(expected / 10.f)));
    // Leaves only what the fifth piece logs. It must be turned away with the one message and stay
    // unused.
    m_Log.lines.clear();
    cells[4]->AddToSlot();
    EXPECT_THAT(m_Log.lines, testing::ElementsAre("Slots Full"));
    EXPECT_FALSE(cells[4]->InUse);

    // Taking a piece back empties its own slot; the next piece takes that slot.
    const int second = cells[1]->CraftValue();
    cells[1]->RemoveFromSlot();
    EXPECT_EQ(bench->SlotsCount, 3);
    EXPECT_EQ(bench->TotalCraft, expected - second);
    EXPECT_FALSE(bench->Slots[1]->InUse);
    EXPECT_TRUE(bench->Slots[1]->m_ImageItem->Sprite().empty());
    // The piece refused before now fits, and goes to the gap at index 1 while the pieces around it
    // stay where they are.
    cells[4]->AddToSlot();
    EXPECT_EQ(bench->Slots[1]->SlotID, cells[4]->SlotID);
}

TEST_F(Workshop, ACraftSpendsTheBenchsSparePiecesAndShowsTheNewestPiece) {
    const auto spare = Add(m_Kinds[0]);
    const auto worn = Add(m_Kinds[0]);
    worn->Use(true);
    const auto screen = Open();
    const Ref<CraftingUI> bench = screen->CUI;
    bench->Self().SetActive(true);
    m_Game.Step();
    bench->CraftButton();
    EXPECT_TRUE(bench->CraftBut->IsInteractable()) << "an empty bench crafts nothing";

    for (const Ref<UIItemCraft>& cell : bench->UIItems) {
        // A worn piece may be laid on the bench too; the craft then has to leave it in the
        // profile.
        if (cell->m_InventoryID == spare->id || cell->m_InventoryID == worn->id) cell->AddToSlot();
    }
    bench->CraftButton();
    // The pieces are spent at once, but the result appears only after CRAFT_SECONDS. Until then
    // the button is off, so a second craft cannot start.
    EXPECT_FALSE(bench->CraftBut->IsInteractable());
    const PlayerProfile& profile = *ProfileManager::MyProfile();
    EXPECT_EQ(profile.GetWeaponByInventoryID(spare->id), nullptr);
    EXPECT_NE(profile.GetWeaponByInventoryID(worn->id), nullptr);
    EXPECT_FALSE(bench->CompletePanel->Self().IsActive());

    m_Game.Wait(CraftingUI::CRAFT_SECONDS + 0.1);
    ASSERT_TRUE(bench->CompletePanel->Self().IsActive());
    // A new piece is added at the end of the inventory, so the last entry is the one just crafted.
    EXPECT_EQ(bench->CompletePanel->InvID, profile.eqi.back()->id);
    EXPECT_EQ(bench->CompletePanel->Shld->Text(), "100");

    bench->CompleteCraft();
    EXPECT_FALSE(bench->CompletePanel->Self().IsActive());
    EXPECT_TRUE(bench->CraftBut->IsInteractable());
    EXPECT_EQ(bench->SlotsCount, 0);
    // Once the craft is completed, the cells must match the inventory again, without the spent
    // piece and with the new one.
    EXPECT_EQ(std::ssize(bench->UIItems), std::ssize(profile.eqi));
}

// The whole screen by taps, with the developer's aids on.
TEST_F(Workshop, CanBePlayedThroughByTaps) {
    const auto first = Add(m_Kinds[0]);
    Add(m_Kinds[0]);
    Add(m_Kinds[1]);
    // Set before the screen opens, so that the developer's buttons tapped below are there from its
    // first frame.
    Engine::Get<Settings>().developer = true;
    const auto screen = Open();
    m_Game.Wait(1);
    m_Game.Tap("Turn/Right");
    EXPECT_EQ(screen->Slot, 1);
    m_Game.Tap("Turn/Left");
    m_Game.Tap("Actions/Upgrade");
    EXPECT_EQ(first->lv, 2);
    m_Game.Tap("Body/AddRV");
    EXPECT_EQ(first->rv, 500);

    m_Game.Tap("Actions/OpenFuse");
    m_Game.Tap("Fuse/Window/Choices/Go");
    EXPECT_EQ(first->rv, screen->FUI->RankValueProjection);
    EXPECT_GT(first->rk, 1);
    m_Game.Tap("Fuse/Window/Choices/Close");
    EXPECT_FALSE(screen->FUI->Self().IsActive());

    m_Game.Tap("Actions/OpenBench");
    const size_t owned = ProfileManager::MyProfile()->eqi.size();
    m_Game.Tap("Developer/Add");
    // One tap on Add gives five pieces.
    EXPECT_EQ(ProfileManager::MyProfile()->eqi.size(), owned + 5);
    const Ref<CraftingUI> bench = screen->CUI;
    const Ref<UIItemCraft> newest = bench->UIItems.back();
    // The cell is looked up by its node and tapped by position. The rect holds a corner in x and y
    // and the size in z and w, so x 100 with z 60 gives a tap at x 130.
    for (const InspectedNode& seen : m_Game.Ui()) {
        if (seen.node == newest->GetNode())
            m_Game.TapAt({seen.rect.x + seen.rect.z / 2, seen.rect.y + seen.rect.w / 2});
    }
    ASSERT_TRUE(newest->InUse);
    EXPECT_EQ(bench->SlotsCount, 1);
    // Kept before the craft, because the cell may no longer stand for this piece afterwards.
    const int spent = newest->m_InventoryID;
    m_Game.Tap("Window/Choices/Craft");
    m_Game.Tap("Complete/Window/Collect");
    EXPECT_EQ(ProfileManager::MyProfile()->GetWeaponByInventoryID(spent), nullptr);
    EXPECT_EQ(bench->SlotsCount, 0);
}

}  // namespace
}  // namespace qv
