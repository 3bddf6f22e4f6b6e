/*
 * Plays the advert rows the way a player does and compares the profile with what the rows then
 * show. Enter seeds a profile, starts the game and opens the adverts tab; Watch takes one row
 * through a whole video, after which a test claims or checks the daily count. The quests and
 * ladders fetched from the profile are live objects, so tests also set their counters and timers
 * by hand to skip long waits. After a restart they are fetched anew, and the tab has to be opened
 * again before a row can be looked at.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "meta/adquests/UIAdsQuest.h"
#include "meta/adquests/UIPanelAds.h"
#include "meta/adquests/UIPanelAdsPackage.h"
#include "meta/boxes/PopupBox.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsPackage.h"
#include "profile/adverts/AdsQuest.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

// Watch uses this as an upper bound and goes on as soon as the close button has gone.
constexpr double VIDEO_SECONDS = 12;
constexpr const char* ADVERT_CLOSE = "AdvertScreen.m_ButtonClose";

class VideoRewards : public testing::Test {
protected:
    void Enter(std::string_view changes = "{}") {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        OpenAdverts();
    }
    // Also used after a restart and to show rows anew. The menu's opening is answered before the
    // shop events are sent, and OPEN_SHOP goes before OPEN_ADS_TAB.
    void OpenAdverts() {
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        EventManager::TriggerEvent(Event::OPEN_SHOP);
        EventManager::TriggerEvent(Event::OPEN_ADS_TAB);
        m_Game.Wait(0.5);
    }

    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    /// Scrolls the section until the row is in sight.
    void Reveal(std::string_view row) {
        // front() needs a UIPanelAds to exist, so the adverts tab must be open by now.
        const Ref<Node> node = Node::FindAll<UIPanelAds>().front()->Self().FindChild(row);
        node->GetComponentInParent<ScrollView>()->ScrollTo(*node);
        m_Game.Step(2);
    }
    /// Watches one video to its end through the row's button.
    void Watch(std::string_view row) {
        Reveal(row);
        const std::string button = std::string(row) + "/Side/Watch";
        m_Game.Tap(button);
        m_Game.WaitFor(ADVERT_CLOSE);
        // Nothing taps the close button here: the video runs out and its screen goes away by
        // itself.
        m_Game.WaitUntil([this] { return !m_Game.IsShown(ADVERT_CLOSE); }, "the video", VIDEO_SECONDS);
        m_Game.Step(2);
    }
    /// Taps twice before the first tap's squash has let go.
    void DoubleTap(std::string_view query) {
        m_Game.Tap(query);
        m_Game.Step(1);
        // The second tap is sent only while the button is still shown, so a claim that hides its
        // button at once passes too.
        if (m_Game.IsShown(query)) m_Game.Tap(query);
        m_Game.Wait(0.5);
    }

    Harness m_Game;
};

TEST_F(VideoRewards, TheGemQuestPaysOnceADayAlsoOnADoubleTapAndAfterARestart) {
    // Starting from 0 gems makes the later 50 the whole payment; a claim paid twice would read
    // 100.
    Enter(R"({"cc": 0})");
    const auto quest = Profile()->GetAdsQuestGem();
    Watch("Quests/Gems");
    EXPECT_TRUE(quest->IsGoodToClaim());
    DoubleTap("Quests/Gems/Side/Claim");
    EXPECT_EQ(Profile()->cc, 50);
    EXPECT_TRUE(quest->IsLimited());
    EXPECT_TRUE(m_Game.IsShown("Quests/Gems/Side/Done/Caption"));

    m_Game.Restart();
    WaitUntilSettled(m_Game);
    OpenAdverts();
    EXPECT_EQ(Profile()->cc, 50);
    EXPECT_TRUE(Profile()->GetAdsQuestGem()->IsLimited());
    EXPECT_FALSE(m_Game.IsShown("Quests/Gems/Side/Watch"));
}

TEST_F(VideoRewards, AnAbortedVideoCountsForNothing) {
    Enter();
    const auto quest = Profile()->GetAdsQuestEpicBox();
    m_Game.Tap("Quests/EpicBox/Side/Watch");
    m_Game.Tap(ADVERT_CLOSE);
    // Sits out the time the video would have taken, so that a reward arriving after the early
    // close would still be caught.
    m_Game.Wait(VIDEO_SECONDS);
    EXPECT_EQ(quest->c, 0);
    EXPECT_TRUE(quest->IsReadyToWatch());
    EXPECT_TRUE(m_Game.IsShown("Quests/EpicBox/Side/Watch"));
}

// Each video starts the remote wait; the fifth leaves the claim.
TEST_F(VideoRewards, TheEpicQuestNeedsFiveVideosAndGrantsOneEpicBoxOnce) {
    Enter(R"({"eb": 0})");
    const auto quest = Profile()->GetAdsQuestEpicBox();
    // The caption check writes the goal as 5, so a goal other than 5 fails there. On the third
    // turn, c is 3 and the caption reads "3/5".
    for (int video = 1; video <= quest->GetGoal(); ++video) {
        SCOPED_TRACE(video);
        Watch("Quests/EpicBox");
        EXPECT_EQ(quest->c, video);
        EXPECT_TRUE(quest->IsWaiting());
        EXPECT_EQ(m_Game.TextOf("Quests/EpicBox/Words/Bar/Caption"), fmt::format("{}/5", video));
        // Fills the timer to end the wait just confirmed, then tells the rows to look again. The
        // next turn's Watch needs its button back, and the last turn needs the claim.
        quest->t.AddToMax();
        EventManager::TriggerEvent("UAds");
    }
    DoubleTap("Quests/EpicBox/Side/Claim");
    EXPECT_EQ(Profile()->eb, 1);
    EXPECT_TRUE(quest->IsLimited());
    EXPECT_TRUE(m_Game.IsShown("Quests/EpicBox/Side/Done/Caption"));

    m_Game.Restart();
    WaitUntilSettled(m_Game);
    OpenAdverts();
    EXPECT_EQ(Profile()->eb, 1);
    EXPECT_TRUE(Profile()->GetAdsQuestEpicBox()->IsLimited());
    EXPECT_FALSE(m_Game.IsShown("Quests/EpicBox/Side/Claim"));
}

TEST_F(VideoRewards, TheNormalBoxQuestOpensABoxAndStopsAfterFiveADay) {
    Enter();
    const auto quest = Profile()->GetAdsQuestNormalBox();
    // One short of the limit, so that a single claimed box uses up the day instead of five rounds.
    quest->m = quest->l - 1;
    Watch("Quests/NormalBox");
    m_Game.Tap("Quests/NormalBox/Side/Claim");
    const auto box = ScreenOf<PopupBox>(UIID::POPUP_BOX);
    // Both halves are needed: before the popup is up, IsOpening may already be false and would end
    // the wait too early.
    m_Game.WaitUntil([&] { return box->Self().IsActive() && !box->IsOpening(); }, "the box", VIDEO_SECONDS);
    EXPECT_FALSE(box->LastRewards().empty());
    EXPECT_TRUE(box->fromOutSide);
    EXPECT_TRUE(quest->IsLimited());
    EXPECT_FALSE(quest->IsReadyToWatch());
}

TEST_F(VideoRewards, ALadderPaysAStepAVideoAndWaitsBetweenSteps) {
    Enter();
    const auto gold = Profile()->GetGoldAdsPackage();
    const auto food = Profile()->GetFoodAdsPackage();
    Reveal("Ladders/Gold");
    EXPECT_EQ(m_Game.TextOf("Ladders/Gold/Words/Limit"), "Daily limit: 0/3");
    const BigNumber before = Profile()->GetGold();
    // Read before the video, because ci moves on when the step is paid and the current package may
    // then be another one.
    const int step = gold->GetCurrentAdsSalePackage().ip.GetAmount();
    Watch("Ladders/Gold");
    EXPECT_EQ((Profile()->GetGold() - before).ToInt(), step);
    EXPECT_EQ(m_Game.TextOf("Ladders/Gold/Words/Limit"), "Daily limit: 1/3");
    EXPECT_TRUE(gold->IsWaitingTime());
    EXPECT_TRUE(m_Game.IsShown("Ladders/Gold/Side/Waiting/Time"));

    // A second report of the same video pays nothing.
    Node::FindAll<UIPanelAdsPackage>().front()->OnWatchSuccess();
    // ci would be 2 if the repeated report had counted.
    EXPECT_EQ(gold->ci, 1);
    // Gold's wait holds back gold alone; the food ladder can still be watched.
    EXPECT_TRUE(food->IsReadyToWatch());

    m_Game.Restart();
    WaitUntilSettled(m_Game);
    EXPECT_TRUE(Profile()->GetGoldAdsPackage()->IsWaitingTime());
    EXPECT_TRUE(Profile()->GetFoodAdsPackage()->IsReadyToWatch());
    // The plain restart above finds gold still waiting, and this one finds it ready. ci stays 1,
    // so the end of the wait does not take back the paid step.
    m_Game.Restart(481);
    WaitUntilSettled(m_Game);
    EXPECT_TRUE(Profile()->GetGoldAdsPackage()->IsReadyToWatch());
    EXPECT_EQ(Profile()->GetGoldAdsPackage()->ci, 1);
}

TEST_F(VideoRewards, AFinishedLadderShowsItsLastStepWithATick) {
    Enter();
    const auto gadium = Profile()->GetGadiumAdsPackage();
    // ci counts paid steps, so 3 of 3 leaves no next step for the row to show. It is set before
    // OpenAdverts runs again, so that the tab is opened on the finished ladder.
    gadium->ci = 3;
    OpenAdverts();
    Reveal("Ladders/Gadium");
    EXPECT_EQ(m_Game.TextOf("Ladders/Gadium/Words/Limit"), "Daily limit: 3/3");
    EXPECT_TRUE(m_Game.IsShown("Ladders/Gadium/Side/Done/Caption"));
    EXPECT_FALSE(m_Game.IsShown("Ladders/Gadium/Side/Watch"));
}

// A row that hears the refill before the section has bound it has nothing to show.
TEST_F(VideoRewards, ARefillBeforeARowIsBoundIsIgnored) {
    Enter();
    const Ref<UIAdsQuest> row =
        Template::Require("shop/AdsQuestRow").Make<UIAdsQuest>(GUIManager::Instance()->GetMainCanvas());
    // The row was made straight from its template, so no section has given it a quest. Getting
    // past the event is part of the test: a handler that used the missing quest would fail there.
    m_Game.Step(2);
    EventManager::TriggerEvent("UAds");
    m_Game.Step(2);
    EXPECT_FALSE(row->Quest());
}

// The profile replaces its ladders at midnight while the rows still show yesterday's.
TEST_F(VideoRewards, RowsFollowTheLaddersOfANewDay) {
    Enter();
    // Moves the food ladder off 0/3 first; otherwise a row that missed the reset would show the
    // same text as one that followed it.
    Watch("Ladders/Food");
    Profile()->ResetFoodAdsPackage();
    m_Game.Step(2);
    Reveal("Ladders/Food");
    EXPECT_EQ(m_Game.TextOf("Ladders/Food/Words/Limit"), "Daily limit: 0/3");
    EXPECT_TRUE(m_Game.IsShown("Ladders/Food/Side/Watch"));
}

}  // namespace
}  // namespace qv
