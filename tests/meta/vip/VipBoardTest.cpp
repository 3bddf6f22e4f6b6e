/*
 * Checks the VIP board and the privilege card that opens over it, against profiles seeded with
 * chosen points, claimed ranks and card days. Start brings the game up and opens the board; the
 * tests then page through the ranks by button or by calling the handlers, and read the captions,
 * button states and profile. The board shows one rank at a time, and its bar counts only the
 * points between the rank below and that rank.
 */
#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/Layout.h"
#include "meta/vip/PopupPrivilegeCard.h"
#include "meta/vip/PopupVipBenefit.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr const char* CLAIM = "PopupVipBenefit.m_BtnClaim";
constexpr const char* NEXT = "PopupVipBenefit.m_BtnNextVip";
constexpr const char* PREVIOUS = "PopupVipBenefit.m_BtnPreviousVip";
constexpr const char* POINTS = "Points/Bar/Caption";

class VipBoard : public testing::Test {
protected:
    void Start(std::string_view changes) {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        Open();
    }
    // Kept apart from Start because a test that restarts the game must open the board again and
    // take a new reference to it.
    void Open() {
        OpenScreen(m_Game, UIID::POPUP_VIP);
        m_Board = ScreenOf<PopupVipBenefit>(UIID::POPUP_VIP);
    }
    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    bool IsEnabled(std::string_view query) const { return m_Game.Find(query).value().enabled; }

    Harness m_Game;
    Ref<PopupVipBenefit> m_Board;
};

TEST_F(VipBoard, BelowTheFirstRankItShowsTheWayToIt) {
    Start(R"({"vp": 40, "vrwd": []})");
    EXPECT_EQ(m_Board->CurrentVip(), 1);
    EXPECT_EQ(m_Game.TextOf("PopupVipBenefit.m_TxtVipCurrent"), "VIP 1");
    EXPECT_EQ(m_Game.TextOf(POINTS), "40/100");
    EXPECT_FALSE(IsEnabled(CLAIM));

    m_Game.Tap(PREVIOUS);
    EXPECT_EQ(m_Board->CurrentVip(), 1);
    // Rank 2 starts counting at 100 points, so 40 points show as 0 and not as -60.
    m_Game.Tap(NEXT);
    EXPECT_EQ(m_Game.TextOf(POINTS), "0/400");
}

TEST_F(VipBoard, ABarCountsFromTheRankBelowAndIsFullForPassedRanks) {
    Start(R"({"vp": 250, "vrwd": []})");
    EXPECT_EQ(m_Board->CurrentVip(), 1);
    EXPECT_EQ(m_Game.TextOf(POINTS), "100/100");
    m_Game.Tap(NEXT);
    // 250 points less the 100 of rank 1 leave 150 of the 400 that rank 2 needs.
    EXPECT_EQ(m_Game.TextOf(POINTS), "150/400");
    // Twelve steps on from rank 2 must end on the last rank and not run past it.
    for (int i = 0; i < 12; ++i) m_Board->OnNextVip();
    EXPECT_EQ(m_Board->CurrentVip(), PopupVipBenefit::LAST_RANK);
    EXPECT_EQ(m_Game.TextOf(POINTS), "0/500000");
}

TEST_F(VipBoard, ARankPaysItsRewardOnceEvenAfterARestart) {
    Start(R"({"vp": 600, "vrwd": [], "cc": 0})");
    EXPECT_EQ(m_Board->CurrentVip(), 2);
    m_Game.Tap(CLAIM);
    // Calling the handler directly gets round the button's state, so the handler itself must
    // refuse a second payment.
    m_Board->OnClaimVip();
    EXPECT_EQ(Profile()->cc, 75);
    EXPECT_THAT(Profile()->vrwd, testing::ElementsAre(2));
    m_Game.Step(2);
    EXPECT_FALSE(IsEnabled(CLAIM));

    m_Game.Restart();
    WaitUntilSettled(m_Game);
    Open();
    EXPECT_EQ(Profile()->cc, 75);
    EXPECT_FALSE(IsEnabled(CLAIM));
    // Claims are kept per rank: only 2 is in vrwd, so the reward of rank 1 is still open.
    m_Game.Tap(PREVIOUS);
    EXPECT_TRUE(IsEnabled(CLAIM));
}

TEST_F(VipBoard, SmallRewardsGetLargerCells) {
    Start(R"({"vp": 0})");
    const auto cellSize = [] {
        return Node::FindByName("PopupVip")->FindChild("Window/Rewards")->GetComponent<Layout>()->m_CellSize.x;
    };
    EXPECT_EQ(cellSize(), PopupVipBenefit::LARGE_CELL);
    for (int i = 0; i < 5; ++i) m_Board->OnNextVip();
    EXPECT_EQ(cellSize(), PopupVipBenefit::SMALL_CELL);
}

TEST_F(VipBoard, TheSeniorCardOpensOverTheBoard) {
    Start(R"({"spcrw": 12, "pcrw": 0})");
    m_Game.Tap("PopupVipBenefit.m_PrivilegeButton");
    EXPECT_EQ(m_Game.TextOf("PopupPrivilegeCard.m_TextSeniorPrice"), "14.99$");
    EXPECT_EQ(m_Game.TextOf("PopupPrivilegeCard.m_SeniorRemainingDays"), std::to_string(Profile()->spcrw));
    EXPECT_FALSE(m_Game.IsShown("PopupPrivilegeCard.m_TextJuniorPrice"));

    const auto card = ScreenOf<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD);
    // The same popup is set up again for the junior card, without being closed in between.
    card->Setup(false);
    EXPECT_EQ(m_Game.TextOf("PopupPrivilegeCard.m_TextJuniorPrice"), "4.99$");
    EXPECT_EQ(m_Game.TextOf("PopupPrivilegeCard.m_JuniorRemainingDays"), std::to_string(Profile()->pcrw));
    m_Game.Tap("PopupPrivilegeCard.m_ButtonClose");
    m_Game.Wait(0.5);
    EXPECT_TRUE(m_Board->Self().IsActive());
}

}  // namespace
}  // namespace qv
