/*
 * Asks RewardAdsManager for videos and interstitials and counts which callbacks come back, with
 * the game log and analytics as further witnesses. Start writes the settings before the game runs,
 * which lets a test switch adverts off. The last test stands apart from the fixture and follows
 * the advert network's installation id over a restart and into a second installation.
 */
#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "meta/adverts/AdsManager.h"
#include "meta/adverts/RewardAdsManager.h"
#include "profile/ProfileManager.h"
#include "services/adverts/AdvertNetwork.h"

namespace qv {
namespace {

constexpr const char* CLOSE = "AdvertScreen.m_ButtonClose";

class AdvertsTest : public testing::Test {
protected:
    void Start(const char* settings = "{}") {
        m_Game.WriteFile("settings.json", settings);
        m_Game.Start();
        m_Game.WaitForScene("StartMenu");
    }

    Action Count(int& counter) {
        // The counter is captured by reference, so it has to outlive the advert; the fixture's
        // members do.
        return {&m_Owner, [&counter] { ++counter; }};
    }
    void ShowVideo() {
        RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::REVIVE, Count(m_Rewards), Count(m_Failures));
    }

    Harness m_Game;
    Object m_Owner;
    int m_Rewards = 0;
    int m_Failures = 0;
    int m_Closes = 0;
};

TEST_F(AdvertsTest, AWatchedVideoPaysOnceEvenWhenAskedTwiceInAPausedGame) {
    Start();
    // With game time stopped, the video still has to run to its end and pay.
    Time::SetScale(0);
    ShowVideo();
    m_Game.WaitFor(CLOSE);
    // Asked while the first video is on screen. The single reward below shows that this request is
    // neither queued nor paid.
    ShowVideo();
    // While the video is up, a node that can be reached must belong to its screen, so nothing
    // beneath it can be tapped.
    for (const InspectedNode& node : m_Game.Ui()) {
        EXPECT_TRUE(!node.reachable || node.path.starts_with("AdvertScreen")) << node.path;
    }

    m_Game.Wait(12);
    EXPECT_EQ(m_Rewards, 1);
    EXPECT_FALSE(m_Game.IsShown(CLOSE));
    EXPECT_THAT(m_Game.ReadFile("analytics.jsonl"),
                testing::HasSubstr(R"({"name":"watch_video","params":{"type":"REVIVE","day":1}})"));
    EXPECT_THAT(m_Game.ReadFile("game.log"),
                testing::ContainsRegex("video opened.*video started.*video ended.*video rewarded.*video closed"));
}

TEST_F(AdvertsTest, AVideoClosedEarlyPaysNothing) {
    Start();
    ShowVideo();
    m_Game.Tap(CLOSE);
    m_Game.Wait(12);
    // None of the three counts can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(m_Rewards + m_Failures + m_Game.CountLogged("video ended"), 0);
    EXPECT_EQ(m_Game.CountLogged("Don't have any callback"), 1);
}

TEST_F(AdvertsTest, WithNoneAvailableAVideoApologisesAndAnInterstitialCountsAsClosed) {
    Start(R"({"adverts": false})");
    // An interstitial that cannot be shown still reports its close, so a caller waiting for that
    // can go on. A video reports a failure instead.
    RewardAdsManager::Instance()->ShowInterstitial(Count(m_Closes));
    m_Game.WaitUntil([this] { return m_Closes == 1; });

    ShowVideo();
    m_Game.Tap("PopupMessage.m_BtnOK");
    m_Game.WaitUntil([this] { return m_Failures == 1; });
    EXPECT_EQ(m_Rewards, 0);
}

TEST_F(AdvertsTest, InterstitialsKeepTheirDistance) {
    Start();
    const auto pacing = RewardAdsManager::Instance();
    const auto secondsUntilGood = [&] {
        const double from = Time::Now();
        m_Game.WaitUntil([&] { return pacing->IsGoodToShowInterstitial(); }, "an interstitial", 400);
        return Time::Now() - from;
    };
    ProfileManager::MyProfile()->lv = 3;
    // Reaching the menu takes some time before the measuring begins, so this check allows 5
    // seconds. The next one measures from the interstitial itself and allows 0.1.
    EXPECT_NEAR(secondsUntilGood(), 300, 5);

    pacing->ShowInterstitial(Count(m_Closes));
    EXPECT_NEAR(secondsUntilGood(), 180, 0.1);
    EXPECT_EQ(m_Closes, 1);

    ProfileManager::MyProfile()->lv = 2;
    // The wait above has just seen a yes at level 3, so the refusal comes from the level and not
    // from the pacing.
    EXPECT_FALSE(pacing->IsGoodToShowInterstitial());
}

TEST(AdvertNetwork, KnowsAnInstallationOnlyByARandomIdThatIsNeverLogged) {
    Harness first, second;
    const auto idOf = [](Harness& game) {
        game.Start();
        game.WaitForScene("StartMenu");
        return Engine::Get<AdvertNetwork>().UserId();
    };
    const std::string id = idOf(first);
    first.Restart();
    first.WaitForScene("StartMenu");
    EXPECT_EQ(Engine::Get<AdvertNetwork>().UserId(), id);
    EXPECT_EQ(first.ReadFile("game.log").find(id), std::string::npos);
    // Engine::Get names no harness, so the first game quits before the second one starts.
    first.Quit();
    EXPECT_NE(idOf(second), id);
}

}  // namespace
}  // namespace qv
