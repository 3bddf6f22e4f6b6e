/*
 * Opens loot boxes through PopupBox and checks three things together: what was paid, what was
 * drawn and what the screen shows. Start seeds a profile with the boxes, keys and gems of the case
 * and leaves the popup open on its cards. Tests then tap a card and a choice, or call StartOpen
 * directly, and wait for the reveal before they look at the cells. LastRewards is the link between
 * the draw and the screen: the cells built under a reveal area are counted against it. The last
 * test needs no popup and checks the merging of a draw by itself.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "meta/boxes/PopupBox.h"
#include "meta/boxes/UIButtonBox.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsQuest.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr double REVEAL_SECONDS = 12;
constexpr const char* MESSAGE_YES = "PopupMessage.m_BtnYes";
constexpr const char* MESSAGE_NO = "PopupMessage.m_BtnCancle";

class LootBoxes : public testing::Test {
protected:
    /// A player with the given boxes, keys and gems, and no free video box waiting.
    void Start(std::string_view changes) {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        GoToMainMenu(m_Game);
        // With m at l the day's video boxes are used up. This happens before the popup opens, so
        // it finds no free box. A test that wants one sets m back.
        if (const auto video = Profile()->GetAdsQuestNormalBox()) video->m = video->l;
        OpenScreen(m_Game, UIID::POPUP_BOX);
        m_Box = ScreenOf<PopupBox>(UIID::POPUP_BOX);
    }

    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    void WaitForReveal() {
        // Returns at once when nothing is being opened, so a tap that had no effect shows up in
        // the checks that follow, not here.
        m_Game.WaitUntil([this] { return !m_Box->IsOpening(); }, "the reveal", REVEAL_SECONDS);
    }
    bool IsEnabled(std::string_view query) const { return m_Game.Find(query).value().enabled; }
    // Counts the direct children of the area, hidden ones included.
    int Revealed(std::string_view area) const {
        return static_cast<int>(m_Box->Self().FindChild(area)->Children().size());
    }

    Harness m_Game;
    Ref<PopupBox> m_Box;
};

// One purchase: the profile to start from, the card and button to tap, and what must be left. The
// name becomes part of the test's name, so it must be unique and free of spaces and punctuation.
struct SingleBox {
    const char* name;
    const char* changes;
    const char* panel;
    const char* button;
    int boxesLeft, gemsLeft;
};

class PayingForABox : public LootBoxes, public testing::WithParamInterface<SingleBox> {};

TEST_P(PayingForABox, TakesAnOwnedBoxFirstThenGems) {
    const SingleBox& box = GetParam();
    Start(box.changes);
    m_Game.Tap(std::string(box.panel));
    m_Game.Tap(box.button);
    WaitForReveal();

    // The first letter of the panel path picks the counter: "NormalCard/Picture" checks nb, and
    // anything else checks eb. A case for a third kind of box needs more than a new row.
    EXPECT_EQ(box.boxesLeft, box.panel[0] == 'N' ? Profile()->nb : Profile()->eb);
    EXPECT_EQ(Profile()->cc, box.gemsLeft);
    EXPECT_FALSE(m_Box->LastRewards().empty());
    EXPECT_FALSE(m_Game.IsShown("PopupBox.Blocker"));
}

// An owned box goes first: 3 become 2 and the gems stay at 0. With none owned, a normal box takes
// 50 of 50 gems, and an epic one takes 300 of 310 and leaves 10.
INSTANTIATE_TEST_SUITE_P(, PayingForABox,
                         testing::Values(SingleBox{"OwnedNormal", R"({"nb": 3, "cc": 0})", "NormalCard/Picture",
                                                   "PanelNormal/Choices/Open", 2, 0},
                                         SingleBox{"NormalForGems", R"({"nb": 0, "cc": 50})", "NormalCard/Picture",
                                                   "PanelNormal/Choices/Open", 0, 0},
                                         SingleBox{"EpicForGems", R"({"eb": 0, "cc": 310})", "EpicCard/Picture",
                                                   "PanelEpic/Choices/Open", 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootBoxes, ShortOfGemsOffersTheShopAndOpensNothing) {
    // One gem short of the 50 that a normal box costs.
    Start(R"({"nb": 0, "cc": 49})");
    // The fixture brings its own count, so the check is that it does not move.
    const int opened = Profile()->onb;
    m_Game.Tap("NormalCard/Picture");
    m_Game.Tap("PanelNormal/Choices/Open");
    m_Game.WaitFor(MESSAGE_YES);
    EXPECT_FALSE(m_Box->IsOpening());
    EXPECT_EQ(Profile()->cc, 49);
    EXPECT_EQ(Profile()->onb, opened);
    EXPECT_EQ(m_Game.CountLogged("Out Of Gem"), 1);

    m_Game.Tap(MESSAGE_NO);
    m_Game.Wait(0.5);
    EXPECT_EQ(Profile()->cc, 49);
}

// Gems spent while the question was open must not open ten boxes for nothing.
TEST_F(LootBoxes, TenBoxesForGemsAreTestedAgainWhenConfirmed) {
    Start(R"({"cc": 500})");
    m_Game.Tap("NormalCard/Picture");
    m_Game.Tap("PanelNormal/Choices/Gem10");
    m_Game.WaitFor(MESSAGE_YES);
    // 500 gems cover the price of 450, so the question is asked. Only then are 100 spent, and the
    // 400 left no longer cover it when Yes is tapped.
    Profile()->ConsumeGem(100);
    m_Game.Tap(MESSAGE_YES);
    m_Game.Wait(0.5);
    EXPECT_FALSE(m_Box->IsOpening());
    EXPECT_EQ(Profile()->cc, 400);
    EXPECT_EQ(m_Game.CountLogged("Out Of Gem"), 1);
}

TEST_F(LootBoxes, TenBoxesForGemsArePaidOnce) {
    Start(R"({"cc": 1000})");
    m_Game.Tap("NormalCard/Picture");
    m_Game.Tap("PanelNormal/Choices/Gem10");
    m_Game.Tap(MESSAGE_YES);
    WaitForReveal();
    // 1000 - 450 = 550. Ten boxes cost 450, where ten single ones at 50 would cost 500. A second
    // payment would leave 100.
    EXPECT_EQ(Profile()->cc, 550);
    EXPECT_EQ(Revealed("Reveal/NormalX10/RewardList"), std::ssize(m_Box->LastRewards()));
}

TEST_F(LootBoxes, TheOwnTenButtonsNeedTenBoxes) {
    Start(R"({"nb": 9, "eb": 10})");
    m_Game.Tap("NormalCard/Picture");
    EXPECT_FALSE(IsEnabled("PanelNormal/Choices/Own10"));
    // The count changes while the panel is open, so the button has to notice it without the panel
    // being opened again.
    Profile()->nb = 10;
    m_Game.Step(2);
    m_Game.Tap("PanelNormal/Choices/Own10");
    WaitForReveal();
    EXPECT_EQ(Profile()->nb, 0);

    // Back to the cards, because the epic card cannot be tapped from the normal panel.
    m_Game.Tap("PopupBox.m_BackPanelNormal");
    m_Game.Tap("EpicCard/Picture");
    const int streak = Profile()->ebo;
    m_Game.Tap("PanelEpic/Choices/Own10");
    WaitForReveal();
    EXPECT_EQ(Profile()->eb, 0);
    // Ten epic boxes at once hold an epic piece but leave the count towards the guaranteed one as
    // it was.
    EXPECT_EQ(Profile()->ebo, streak);
    EXPECT_TRUE(PopupBox::IsEpicIncludeEpicItem(m_Box->LastRewards()));
}

TEST_F(LootBoxes, TheLegendBoxTakesABoxOrTwentyKeys) {
    // One key short and no box owned, so neither way of paying is open.
    Start(R"({"lb": 0, "lbk": 19})");
    m_Game.Tap("LegendCard/Info/Open");
    EXPECT_FALSE(IsEnabled("PanelLegend/Choices/Open"));

    Profile()->lbk = 20;
    m_Game.Step(2);
    m_Game.Tap("PanelLegend/Choices/Open");
    WaitForReveal();
    EXPECT_EQ(Profile()->lbk, 0);
    EXPECT_EQ(Revealed("Reveal/Legend/RewardList"), std::ssize(m_Box->LastRewards()));
}

// The tenth epic box since the last guaranteed piece holds an epic piece, natural or added; only an added one
// restarts the count.
TEST_F(LootBoxes, TheTenthEpicBoxHoldsAnEpicPiece) {
    Start(R"({"eb": 40})");
    int guaranteed = 0;
    for (int i = 0; i < 20; ++i) {
        Profile()->ebo = 9;
        m_Box->StartOpen(BoxType::EPIC, false);
        EXPECT_TRUE(PopupBox::IsEpicIncludeEpicItem(m_Box->LastRewards()));
        // Set to 9, the count ends at 10 when the draw held an epic piece by itself, and at 0 when
        // one was added. The rewards are known as soon as StartOpen returns, so no reveal is
        // waited for.
        EXPECT_THAT(Profile()->ebo, testing::AnyOf(0, 10));
        guaranteed += Profile()->ebo == 0;
    }
    // At least one of the twenty boxes must have needed the added piece; otherwise the guarantee
    // was not exercised.
    EXPECT_GT(guaranteed, 0);
}

TEST_F(LootBoxes, LeavingDuringARevealFreesTheScreenAndTheBackKey) {
    Start(R"({"nb": 5, "ebo": 14})");
    m_Box->StartOpen(BoxType::NORMAL, false);
    EXPECT_TRUE(GUIManager::Instance()->IsHoldBackkey);
    // Takes the popup away in the middle of the reveal, so the code that normally follows a
    // finished reveal cannot be relied on to release the back key.
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Wait(0.5);
    EXPECT_FALSE(GUIManager::Instance()->IsHoldBackkey);
    // The popup itself is hidden by now, so the blocker's own flag is asked for; a blocker left on
    // would cover the screen when it is next shown.
    EXPECT_FALSE(m_Box->Self().FindChild("Blocker")->IsActiveSelf());

    OpenScreen(m_Game, UIID::POPUP_BOX);
    // The seeded count of 14 is past the ten of the guarantee. 10 - 14 would give -4, but the text
    // still says 1.
    EXPECT_THAT(m_Game.TextOf("PopupBox.m_EpicRemainning"), testing::HasSubstr("within 1 boxes"));
}

TEST_F(LootBoxes, TheVideoBoxAfterAMatchOpensAtOnceAndItsButtonClosesTheScreen) {
    Start("{}");
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Wait(0.5);
    // The box is set up while the popup is hidden, because showing it is what starts the opening.
    m_Box->SetupVideoBox(BoxType::VIDEO);
    GUIManager::Instance()->ShowUIPopup(m_Box, false);
    EXPECT_TRUE(m_Box->IsOpening());
    WaitForReveal();
    EXPECT_EQ(Revealed("Reveal/Video/RewardList"), std::ssize(m_Box->LastRewards()));

    m_Game.Tap("PopupBox.m_BackPanelVideo");
    m_Game.Wait(0.5);
    // Unlike the normal panel's back button, which returns to the cards, this one closes the whole
    // popup.
    EXPECT_FALSE(m_Box->Self().IsActive());
    EXPECT_FALSE(m_Box->IsOpenEndGame);
}

// Put away without a close, as "close every popup" does, the screen comes back on its cards, with nothing to open.
TEST_F(LootBoxes, AScreenPutAwayComesBackOnItsCardsAndOpensNoVictoryBoxAgain) {
    Start("{}");
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Wait(0.5);
    m_Box->SetupVideoBox(BoxType::VIDEO);
    GUIManager::Instance()->ShowUIPopup(m_Box, false);
    WaitForReveal();
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Wait(0.5);

    // Compared as well as IsOpening, so that gold paid out without a reveal would be noticed.
    const BigNumber gold = Profile()->GetGold();
    OpenScreen(m_Game, UIID::POPUP_BOX);
    m_Game.Wait(1);
    EXPECT_FALSE(m_Box->IsOpening());
    EXPECT_EQ(Profile()->GetGold(), gold);
    EXPECT_TRUE(m_Game.IsShown("NormalCard/Picture"));
    EXPECT_FALSE(m_Game.IsShown("PopupBox.m_BackPanelVideo"));
}

TEST_F(LootBoxes, AWatchedVideoOpensOneFreeNormalBox) {
    Start(R"({"nb": 0, "cc": 0})");
    const auto video = Profile()->GetAdsQuestNormalBox();
    // Undoes what Start did to the daily count, and the filled timer ends any wait, so the free
    // box can be watched now.
    video->m = 0;
    video->t.AddToMax();
    m_Game.Tap("Info/Free/Watch");
    m_Game.WaitUntil([this] { return m_Box->IsOpening(); }, "the free box", REVEAL_SECONDS);
    WaitForReveal();
    EXPECT_FALSE(video->IsReadyToWatch());
    EXPECT_EQ(video->m, 1);
    EXPECT_EQ(Profile()->cc, 0);

    // A second report of the same video opens nothing more.
    const size_t opened = m_Box->LastRewards().size();
    // The argument takes in inactive nodes too, since the button may be hidden behind the reveal.
    const auto buttons = m_Box->Self().GetComponentsInChildren<UIButtonBoxVideo>(true);
    ASSERT_FALSE(buttons.empty());
    buttons.front()->OnWatchVideoSuccess();
    EXPECT_FALSE(m_Box->IsOpening());
    EXPECT_EQ(video->m, 1);
    EXPECT_EQ(m_Box->LastRewards().size(), opened);
}

TEST(LootBoxMerge, TenBoxesShowOneEntryOfEachCurrencyAfterThePieces) {
    Harness game;
    game.Start();
    WaitUntilSettled(game);
    ItemPackage piece(ItemType::WEAPON, 1);
    piece.i2 = 51;
    // Eight entries become four. The five gold entries add up to 10 + 20 + 30 + 40 + 50 = 150, and
    // the weapon moves to the front although gold was drawn first.
    const std::vector<ItemPackage> drawn = {{ItemType::GOLD, 10}, piece,
                                            {ItemType::GOLD, 20}, {ItemType::GADIUM, 5},
                                            {ItemType::GEM, 3},   {ItemType::GOLD, 30},
                                            {ItemType::GOLD, 40}, {ItemType::GOLD, 50}};
    const std::vector<ItemPackage> shown = PopupBox::SortedList(drawn);
    // Stops the test here on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].it, ItemType::WEAPON);
    EXPECT_EQ(shown[1].it, ItemType::GADIUM);
    EXPECT_EQ(shown[2].it, ItemType::GOLD);
    EXPECT_EQ(shown[2].am, 150);
    EXPECT_EQ(shown[3].it, ItemType::GEM);
    EXPECT_FALSE(PopupBox::IsEpicIncludeEpicItem(shown));
}

}  // namespace
}  // namespace qv
