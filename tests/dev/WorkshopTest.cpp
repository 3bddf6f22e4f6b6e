#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/CraftInfoPanel.h"
#include "dev/workshop/EquipmentUI.h"
#include "dev/workshop/FusingUI.h"
#include "dev/workshop/WeaponSlot.h"
#include "drive/Harness.h"
#include "engine/ui/RectTransform.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/inventory/CharacterEquipmentGroup.h"
#include "support/LogCapture.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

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

/// The workshop over the profile "midgame", with the weapons of its hero replaced by the test's.
class Workshop : public testing::Test {
protected:
    Workshop() {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start("InitScene");
        m_Game.Step(2);
        m_Hero = ProfileManager::MyProfile()->GetCharacterEquipmentGroup(EquipmentUI::HERO);
        const auto owned = m_Hero->weaponDatas;
        for (const auto& weapon : owned) ProfileManager::MyProfile()->RemoveWeapon(weapon);
        m_Hero->weaponDatas.clear();
        for (int id = 1; id < 100 && m_Kinds.size() < 2; ++id) {
            const WeaponConfigData* config = GameData::Instance()->GetWeaponConfigData(id);
            if (config && config->GetCharacterType() == CharacterType::HANK) m_Kinds.push_back(id);
        }
    }

    Ref<EquipmentUI> Open() {
        const auto screen = Template::Require("dev/Workshop/DevScreen").Make<EquipmentUI>();
        m_Game.Step();
        return screen;
    }

    std::shared_ptr<WeaponData> Add(int kind, int rank = 1) {
        const int id = ProfileManager::MyProfile()->AddNewWeapon(kind, 1, rank);
        return ProfileManager::MyProfile()->GetWeaponByInventoryID(id);
    }

    Harness m_Game;
    CharacterEquipmentGroup* m_Hero = nullptr;
    std::vector<int> m_Kinds;
    LogCapture m_Log{LogLevel::INFO};
};

TEST_F(Workshop, ShowsOneCardAKindAndTheCopiesOfTheKindInFocus) {
    ASSERT_EQ(m_Kinds.size(), 2u);
    Add(m_Kinds[0]);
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
    EXPECT_TRUE(screen->GOWeaponSlots.empty());
    m_Game.Wait(1.1);
    const Node& view = screen->m_ScrollView->Self();
    EXPECT_NEAR(view.InverseTransformPoint(screen->Target->Position()).x, 0, 1);
    screen->SnapLeft();
    screen->SnapLeft();
    screen->SnapLeft();
    EXPECT_EQ(screen->Slot, 0);
}

TEST_F(Workshop, FusingRanksUpToThreeAndStopsThere) {
    const auto weapon = Add(m_Kinds[0]);
    const auto screen = Open();
    const int projection = screen->FUI->RankValueProjection;
    screen->ShowFusePanel();
    EXPECT_TRUE(screen->FUI->Self().IsActive());
    screen->FuseWeapons();
    EXPECT_EQ(weapon->rv, projection);
    int rank = 1;
    while (rank < 3 && projection >= weapon->GetNextRankAmount(rank)) ++rank;
    EXPECT_EQ(weapon->rk, rank);
    EXPECT_EQ(screen->WeaponSlots[0]->Rank, rank);

    weapon->rk = 3;
    weapon->rv = 0;
    m_Log.lines.clear();
    screen->FuseWeapons();
    EXPECT_THAT(m_Log.lines, testing::ElementsAre("At Max Rank"));
    EXPECT_EQ(weapon->rv, 0);
}

TEST_F(Workshop, TheFusePanelFillsItsBarsUpToTheRankValue) {
    const auto weapon = Add(m_Kinds[0]);
    weapon->rv = static_cast<int>(weapon->GetNextRankAmount(0) * 1.5f);
    const auto screen = Open();
    screen->AddRV();
    EXPECT_EQ(screen->WeaponSlots[0]->Rv, weapon->rv);
    screen->ShowFusePanel();
    const auto& bars = screen->FUI->RankBars;
    const std::vector<float>& values = screen->FUI->RankBarsValue;
    EXPECT_EQ(bars[0]->SizeDelta(), FusingUI::FULL_BAR);
    const auto filled = std::ranges::find_if(values, [&](float v) { return v >= weapon->rv; }) - values.begin();
    ASSERT_LT(filled, 4);
    EXPECT_NEAR(bars[filled]->SizeDelta().x, weapon->rv / values[filled] * 1000, 0.01f);
}

}  // namespace
}  // namespace qv
