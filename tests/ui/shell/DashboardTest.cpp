/*
 * Checks the main menu page: the counter behind its entry popups, the levels that open each mode,
 * the super sale button and the star milestones. Enter seeds a midgame save and walks to the menu,
 * and EnterAgain leaves for the start menu and comes back, which makes one more entry. The tests
 * then change the live profile and watch how the page, the popups or the stored counter respond.
 */
#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/dashboard/PanelDashboard.h"
#include "ui/shell/levels/PopupStarReward.h"

namespace qv {
namespace {

constexpr const char* ENTRIES = PanelDashboard::SHOW_POPUP_IN_MENU_KEY;

class Dashboard : public testing::Test {
protected:
    void Enter(std::string_view changes) {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
    }

    // Read from the store and not from the page, so the count can be followed across entries.
    int Entries() const { return Engine::Get<Store>().GetInt(ENTRIES); }
    void EnterAgain() {
        GameManager::Instance()->ChangeToStartMenu();
        // The change to the start menu has to finish before the walk back begins.
        WaitUntilSettled(m_Game);
        GoToMainMenu(m_Game);
    }
    // The page is looked up on each call because a test may have left the menu in between. It must
    // be present, as front on an empty list is undefined.
    Ref<PanelDashboard> Page() const { return Node::FindAll<PanelDashboard>().front(); }

    Harness m_Game;
};

TEST_F(Dashboard, AnUnclaimedGiftResetsTheCounterOnEveryEntry) {
    Enter(R"({"lv": 5})");
    EXPECT_EQ(Entries(), 1);
    m_Game.WaitForLog("Show Popup DailyGift In Menu");
    EnterAgain();
    // Without the reset a second entry would give 2.
    EXPECT_EQ(Entries(), 1);
}

TEST_F(Dashboard, ABeginnerGetsNoEntryPopup) {
    // Level 4 is one below the level used by the gift tests, and there the counter does not even
    // start.
    Enter(R"({"lv": 4})");
    EnterAgain();
    EXPECT_EQ(Entries(), 0);
}

TEST_F(Dashboard, AClaimedGiftLetsTheCounterRun) {
    Enter(R"({"lv": 5})");
    const auto profile = ProfileManager::MyProfile();
    // The gift is claimed after the first entry has counted, so two more entries take the counter
    // from 1 to 3.
    profile->ClaimDailyGift(profile->GetDailyGiftIndexCurrent());
    EnterAgain();
    EnterAgain();
    EXPECT_EQ(Entries(), 3);
}

TEST_F(Dashboard, EachModeOpensAtItsOwnLevel) {
    struct Case {
        int passed;
        bool isTowerOpen, isBossOpen, isEndlessOpen;
    };
    Enter("{}");
    const auto profile = ProfileManager::MyProfile();
    const Ref<GUIManager> screens = GUIManager::Instance();
    // The rows sit on both sides of each limit: the tower opens at 15, the boss mode at 16 and
    // endless at 100.
    for (const auto [passed, isTowerOpen, isBossOpen, isEndlessOpen] : {Case{14, false, false, false},
                                                                        {15, true, false, false},
                                                                        {16, true, true, false},
                                                                        {99, true, true, false},
                                                                        {100, true, true, true}}) {
        SCOPED_TRACE(passed);
        profile->lv = passed;
        // Calls one entrance of the page and tells whether a message came up in answer. Popups are
        // closed first, or a message left by the entrance before would count as a refusal. No
        // popup at all counts as let in.
        const auto refusals = [&](void (PanelDashboard::*entrance)()) {
            screens->HideAllUIPopup();
            m_Game.Wait(0.3);
            (*Page().*entrance)();
            const Ref<UICanvas> top = screens->GetCurrentPopup();
            return top && top->ID() == UIID::POPUP_MESSAGE;
        };
        EXPECT_EQ(refusals(&PanelDashboard::OnPlayTower), !isTowerOpen);
        EXPECT_EQ(refusals(&PanelDashboard::OnPlayBossMode), !isBossOpen);
        EXPECT_EQ(refusals(&PanelDashboard::OnPlayEndless), !isEndlessOpen);
    }
}

TEST_F(Dashboard, TheSuperSaleButtonShowsOnlyWithASale) {
    Enter(R"({"SSPID": ""})");
    const auto profile = ProfileManager::MyProfile();
    // Having an id is not enough: retired is set too, yet the button stays hidden.
    for (const auto [id, isShown] : {std::pair{"", false}, {"kProductIDPackSuperSale1", true}, {"retired", false}}) {
        SCOPED_TRACE(id);
        profile->SSPID = id;
        // The page follows the new id while it is open, with no new entry to the menu.
        m_Game.Wait(0.1);
        EXPECT_EQ(m_Game.IsShown("PanelDashboard.m_ButtonSuperSale"), isShown);
    }
}

TEST_F(Dashboard, AStarMilestoneIsClaimedOnceItsStarsAreReached) {
    // The midgame player holds 12 stars: milestones of 5 and 10 are reached, 15 is not.
    Enter("{}");
    const auto profile = ProfileManager::MyProfile();
    ASSERT_EQ(profile->GetTotalStars(), 12);
    OpenScreen(m_Game, UIID::POPUP_STARREWARD);
    m_Game.Wait(0.2);
    const auto rows = Node::FindAll<UIItemStarReward>();
    ASSERT_GE(rows.size(), 3u);
    const int gems = profile->cc;
    // Row indexes run one behind the milestone ids, so rows 1 and 2 are milestones 2 and 3. The
    // third call repeats a claim already made.
    rows[1]->OnClaim();
    rows[2]->OnClaim();
    rows[1]->OnClaim();
    EXPECT_TRUE(profile->IsClaimedStarReward(2));
    EXPECT_FALSE(profile->IsClaimedStarReward(3));
    EXPECT_EQ(profile->GetLastStarRewardID(), 2);
    rows[0]->OnClaim();
    // The gems were noted before all four calls, so 100 is everything they paid together; the
    // refused and the repeated claim added none.
    EXPECT_EQ(profile->cc, gems + 100);
}

}  // namespace
}  // namespace qv
