/*
 * Moves the clock around a profile and checks which timers, allowances, sales, mails and season
 * rewards come back. A test starts a game from a new or prepared save, spends something, then
 * shifts time in one of two ways: Pass does it under the running game, Restart across a close and
 * a new load. Running the same steps both ways shows that a renewal does not depend on the game
 * being open. Heard has to exist before the step whose events it counts.
 */
#include <functional>

#include "engine/platform/Clock.h"
#include "profile/ProfileTest.h"
#include "profile/adverts/AdsPackage.h"
#include "profile/adverts/AdsQuest.h"
#include "profile/mail/MailHandler.h"
#include "profile/quests/EndlessQuest.h"

namespace qv {
namespace {

using namespace testing;
using Calendar = ProfileTest;

TEST_F(Calendar, ADayBeginsOnceAtLocalMidnightAndNeverBackwards) {
    // Ten seconds before local midnight is 16:59:50 UTC at this offset, so a day counted in UTC
    // would not turn here. The 20 seconds waited cross midnight once.
    Reinstall({2025, 12, 31, 23, 59, 50}, 7 * 3600);
    Play();
    EXPECT_EQ(Profile()->GetTotalPlayDay(), 1);
    Heard heard{"NewDay"};
    m_Game->Wait(20);
    EXPECT_EQ(Profile()->GetTotalPlayDay(), 2);
    EXPECT_THAT(Profile()->cod, Optional(StartsWith("01/01/2026 00:00:0")));

    // The clock goes back three days in all, then forward five, and ends two days after the last
    // counted one. The count still rises by just one, from 2 to 3: skipped dates are not made up
    // for.
    Pass(-2 * DAY);
    EXPECT_EQ(heard.events.size(), 1u);
    Restart(-DAY);
    EXPECT_EQ(Profile()->GetTotalPlayDay(), 2);
    Restart(5 * DAY);
    EXPECT_EQ(Profile()->GetTotalPlayDay(), 3);
}

// Each timer is spent while the clock runs ahead, then the clock is put right: the wait starts again from there.
TEST_F(Calendar, AClockPutBackNeverStopsATimer) {
    struct Case {
        const char* timer;
        // Seconds after the clock's correction by which isRenewed must hold; ten points of energy
        // at 150 seconds each make 1500.
        double wait;
        std::function<void()> spend;
        std::function<bool()> isRenewed;
    };
    // Lives outside the table because two lambdas share it by reference: one notes the sale on
    // offer, the other looks for a different one.
    std::string sale;
    const Case cases[] = {
        {"energy", 10 * 150, [] { Profile()->ConsumeEnergy(10); }, [] { return Profile()->GetCurrentEnergy() == 100; }},
        {"loot box video", 600, [] { Profile()->ConsumeLootBoxVideo(); },
         [] { return Profile()->IsGoodToWatchLootBoxVideo(); }},
        {"advert gems", DAY, [] { Profile()->ConsumeAdsGem(); }, [] { return Profile()->IsGoodToGetAdsGem(); }},
        {"advert quest", 600,
         [] {
             Profile()->aqn->Collect();
             Profile()->aqn->Consume();
         },
         [] { return Profile()->aqn->IsReadyToWatch(); }},
        {"advert package", 480, [] { Profile()->ga->BoughtPackage(); }, [] { return !Profile()->ga->IsWaitingTime(); }},
        {"daily sale", DAY + HOUR, [&sale] { sale = Profile()->GetJudgeSaleIdCurrent(); },
         [&sale] { return Profile()->GetJudgeSaleIdCurrent() != sale; }},
        {"endless season", 7 * DAY, [] { Profile()->ConsumeEndlessSeason(); },
         [] { return Profile()->IsGoodToEndSeason(); }},
        {"winning boxes", DAY, [] { Profile()->ConsumeWinningBox(); },
         [] { return Profile()->GetRemainingWinningBox() == 5; }},
        {"privilege card", DAY, [] { Profile()->ActivePrivilegeCard(); },
         [] { return Profile()->GetJuniorRemaining() == 28; }},
    };
    for (const auto& [timer, wait, spend, isRenewed] : cases) {
        // 3653 days is about ten years, so a wait still measured from the spending would not end
        // within the test.
        for (const double ahead : {DAY, 3653 * DAY}) {
            for (const bool isClosed : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, {} days ahead, closed {}", timer, ahead / DAY, isClosed));
                Reinstall();
                PlayWith(R"({"lv": 15})");
                Restart(ahead);
                spend();
                isClosed ? Restart(-ahead) : Pass(-ahead);
                Pass(wait);
                EXPECT_TRUE(isRenewed());
            }
        }
    }
}

TEST_F(Calendar, ANewDayRenewsTheAllowances) {
    PlayWith(R"({"lv": 15})");
    // The same object serves before and after Pass, so the renewal must reach a profile already in
    // memory, not only one being loaded.
    const auto profile = Profile();
    profile->ConsumeWinningBox();
    profile->ClaimOnlineReward(1);
    profile->AddTowerBoughtTurn();
    profile->AddTowerBoughtTurn();
    profile->SubstractTowerPlayTurn();
    profile->ga->BoughtPackage();
    profile->aqg->Claim();
    EXPECT_FALSE(profile->IsTowerEnableBuyTurn());
    EXPECT_TRUE(profile->aqg->IsLimited());

    Pass(DAY);
    EXPECT_EQ(profile->GetRemainingWinningBox(), 5);
    EXPECT_FALSE(profile->IsClaimedOnlineRewards(1));
    EXPECT_TRUE(profile->IsTowerEnableBuyTurn());
    EXPECT_EQ(profile->GetTowerPlayTurn(), 2);
    EXPECT_EQ(profile->ga->GetLimitedProgress(), "0/3");
    EXPECT_FALSE(profile->aqg->IsLimited());
}

TEST_F(Calendar, TheLoginGiftWaitsForItsClaimAndStartsOverAfterTheLastDay) {
    // The save stands on gift 28 with 27 claimed. Claiming 28 and passing a day gives index 1, cm
    // 2 and an empty list of claims.
    PlayWith(R"({"CDGI": 28, "cm": 1, "CaDG": [27]})");
    EXPECT_EQ(Profile()->GetDailyGiftIndexCurrent(), 28);
    Profile()->ClaimDailyGift(28);
    Pass(DAY);
    EXPECT_THAT((std::array{Profile()->CDGI, Profile()->cm, Profile()->GetTotalDailyClaimed()}), ElementsAre(1, 2, 0));
}

TEST_F(Calendar, AnOnlineGoalFiresOnceWhenItIsCrossed) {
    Play();
    Heard heard{"OnlineTimeGoal"};
    // Half a second short of the last goal, so the two seconds waited cross it and run on for a
    // while without a second event.
    Profile()->cot = GameData::Instance()->GetOnlineRewardPackages().back().requiredTime - 0.5;
    m_Game->Wait(2);
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST_F(Calendar, EveryDailySaleIsOfferedOnceARoundAndNeverTwiceRunning) {
    Play();
    std::vector<std::string> sales;
    for (int day = 0; day < 24; ++day) {
        sales.push_back(Profile()->GetJudgeSaleIdCurrent());
        day % 3 == 0 ? Restart(DAY + HOUR) : Pass(DAY + HOUR);
    }
    // The 24 sales make four whole rounds of six. A number of days that is not a multiple of six
    // would carry the iterator past the end.
    for (auto round = sales.begin(); round != sales.end(); round += 6) EXPECT_EQ(std::set(round, round + 6).size(), 6u);
    // Also covers the seam between rounds, such as sales 5 and 6, which the sets above cannot see.
    EXPECT_EQ(std::ranges::adjacent_find(sales), sales.end());

    Profile()->BoughtSaleDaily();
    Restart(HOUR);
    EXPECT_EQ(Profile()->GetJudgeSaleIdCurrent(), "bought");
}

TEST_F(Calendar, StarterPacksFollowTheLevelAndThePurchases) {
    PlayWith(R"({"lv": 12, "bp": ["starterpack1"], "STL": ["gempack1"]})");
    EXPECT_THAT(Profile()->GetStarterPackSaleList(), ElementsAre("starterpack2"));
    Profile()->CreatStarterPackAfferBought("starterpack2");
    EXPECT_THAT(Profile()->GetStarterPackSaleList(), ElementsAre("starterpack3"));
}

TEST_F(Calendar, EnergyRefillsWhileTheGameIsClosedUpToTheVipMaximum) {
    Play();
    Profile()->ConsumeEnergy(10);
    // 1000 seconds hold six whole steps of 150, so 90 becomes 96. The later day would give 576
    // points but stops at the maximum of 140.
    Restart(1000);
    EXPECT_EQ(Profile()->GetCurrentEnergyProgress(), "96/100");
    Profile()->AddVipPoint(GameData::Instance()->GetVipPoint(2));
    Restart(DAY);
    EXPECT_EQ(Profile()->GetCurrentEnergyProgress(), "140/140");
    // Energy granted on top may exceed the maximum, and loading must not cut 190 back to 140.
    Profile()->AddEnergy(50, false);
    Restart();
    EXPECT_EQ(Profile()->GetCurrentEnergy(), 190);
}

TEST_F(Calendar, TheAdvertOffersWaitApartEvenInASaveThatSharedTheirKey) {
    // Here fa is saved with the key names of GA, so the purchase below would make both wait if fa
    // went on using them.
    PlayWith(R"({"cod": null, "fa": {"r": {"kv": "GA", "kt": "LastTimeAddGA"}}})");
    Profile()->ga->BoughtPackage();
    Restart(10);
    EXPECT_TRUE(Profile()->ga->IsWaitingTime());
    EXPECT_TRUE(Profile()->fa->IsReadyToWatch());
    EXPECT_EQ(Profile()->fa->GetPackageName(), "Food");
    EXPECT_EQ(Profile()->fa->GetLimitedProgress(), "0/3");

    Profile()->ResetGoldAdsPackage();
    Restart();
    EXPECT_TRUE(Profile()->ga->IsReadyToWatch());
}

TEST_F(Calendar, AnAdvertQuestWaitsBetweenVideosAndKeepsItsProgress) {
    Play();
    Profile()->aqn->Collect();
    Profile()->aqn->Consume();
    // 500 of the 600 seconds pass while closed; the 101 further down end the wait with the game
    // open, where the event can be heard.
    Restart(500);
    const auto quest = Profile()->GetAdsQuestNormalBox();
    EXPECT_TRUE(quest->IsGoodToClaim());
    EXPECT_FALSE(quest->IsReadyToWatch());
    EXPECT_EQ(quest->GetRewards().it, ItemType::NORMAL_BOX);
    Heard heard{"UAds"};
    Pass(101);
    EXPECT_TRUE(quest->IsReadyToWatch());
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST_F(Calendar, APrivilegeCardMailsItsRewardForThirtyDays) {
    Play();
    Heard heard{"CheckMailBox", "UpdateMailNotification", "OnMailReceived"};
    Profile()->ActivePrivilegeCard();
    EXPECT_EQ(Profile()->GetJuniorRemaining(), 29);
    EXPECT_EQ(heard.events.size(), 6u);
    // Leaves a gap in the ids: the last mail has id 31 while only 30 remain, so an id taken from
    // the list's size would be wrong.
    MailHandler::Instance()->DeleteMail(2);
    // Outlasts the 29 days remaining by three, which must add no mail.
    for (int day = 0; day < 32; ++day) Pass(DAY);
    Restart();
    const auto mails = MailHandler::Instance()->GetMailList();
    EXPECT_EQ(mails.size(), 30u);
    EXPECT_EQ(mails.back()->m_Id, 31);
    EXPECT_EQ(mails.back()->title, GameData::Instance()->GetPrivilegeDailyPack().m_Name);
    EXPECT_FALSE(mails.back()->rewardPackage->m_ItemPackages.empty());
}

TEST_F(Calendar, ASeasonPaysWhatWasReachedAndNotClaimedExactlyOnce) {
    struct Case {
        DateTime start;
        int utcOffset;
        double daysAway;
        const char* week;
    };
    // The week in the id follows UTC, not local time: 03:00 on 1 January at +9 is still 18:00 on
    // 31 December, hence 2025_53, and 22:00 on 31 December at -8 is already 2026. The number is
    // not the ISO one, which would put 30 December 2025 in week 1 of 2026.
    for (const auto& [start, utcOffset, daysAway, week] : {
             Case{{2021, 4, 5, 12}, 0, 7, "2021_14_"},
             {{2021, 4, 5, 12}, 0, 30, "2021_14_"},
             {{2021, 4, 5, 12}, 0, 400, "2021_14_"},
             {{2021, 4, 5, 12}, 0, -14, "2021_14_"},
             {{2025, 12, 30, 12}, 0, 2, "2025_53_"},
             {{2026, 1, 1, 3}, 9 * 3600, 1, "2025_53_"},
             {{2025, 12, 31, 22}, -8 * 3600, 3, "2026_1_"},
         }) {
        for (const bool isClosed : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {} {}", start.ToString(), daysAway, isClosed));
            Reinstall(start, utcOffset);
            Play();
            // 27 reaches the second reward but not the third. Claiming 1 again and claiming 3 must
            // change nothing, which leaves reward 2 for the season's end to pay.
            Profile()->nelh = 27;
            Profile()->ClaimEndlessReward(EndlessDifficulty::NORMAL, 1);
            Profile()->ClaimEndlessReward(EndlessDifficulty::NORMAL, 1);
            Profile()->ClaimEndlessReward(EndlessDifficulty::NORMAL, 3);
            isClosed ? Restart(daysAway * DAY) : Pass(daysAway * DAY);

            EXPECT_THAT(Profile()->elrw, ElementsAre(fmt::format("{}Nm_1", week), fmt::format("{}Nm_2", week)));
            EXPECT_EQ(Profile()->nelh, 0);
            int gadium = 0, gems = 0;
            for (const ItemPackage& reward :
                 *GameData::Instance()->GetEndlessItemPackage(EndlessDifficulty::NORMAL, 2)) {
                if (reward.it == ItemType::GADIUM) gadium += reward.am;
                if (reward.it == ItemType::GEM) gems += reward.am;
            }
            // Without this, a package holding neither item would let the comparison below pass as
            // zero against zero.
            ASSERT_GT(gadium + gems, 0);
            EXPECT_EQ(std::pair(Profile()->dst, Profile()->cc), std::pair(gadium, gems));
        }
    }
}

}  // namespace
}  // namespace qv
