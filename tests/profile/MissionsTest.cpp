/*
 * Checks how daily quests, endless quests and achievements are drawn, counted, paid and saved.
 * Progress mostly enters through NotifyMission, which passes one event to the missions that count
 * it; a claim then pays once, and only for a completed target. Several tests restart the game in
 * between, so pointers to quests and achievements are fetched again from the new profile. Lists
 * are drawn at random, so the tests on drawing repeat it many times and judge the results
 * together.
 */
#include "profile/ProfileTest.h"
#include "profile/achievements/AchievementKinds.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/quests/DailyQuestKinds.h"
#include "profile/quests/DailyQuestManager.h"
#include "profile/quests/EndlessQuest.h"

namespace qv {
namespace {

using namespace testing;
using Missions = ProfileTest;

// Each level gets 60 draws because one list shows only some kinds. A kind that is not yet open
// must be missing from all of them, and an open one must turn up at least once.
TEST_F(Missions, ADaysListFollowsThePassedLevel) {
    Play();
    struct Case {
        int level;
        int fifthRank;
        bool hasEndless, hasCrafts, hasEasyEnhancing;
    };
    for (const Case& each : {Case{0, 2, false, false, false},
                             {11, 2, false, true, false},
                             {15, 3, true, true, false},
                             {21, 3, true, true, true}}) {
        SCOPED_TRACE(each.level);
        Profile()->lv = each.level;
        bool sawCraft = false, sawEasyEnhancing = false;
        for (int draw = 0; draw < 60; ++draw) {
            Profile()->GetDailyQuestManager()->CreateNewQuestList();
            const auto& quests = Profile()->GetDailyQuests();
            std::vector<int> ranks;
            std::set<int> firstKinds;
            for (const auto& quest : quests) {
                ranks.push_back(quest->r);
                if (quest->sid < 6) firstKinds.insert(quest->id);
                sawCraft |= quest->id == Quest_CraftArmor::ID;
                sawEasyEnhancing |= quest->id == Quest_EnhanceArmor::ID && quest->r < 3;
                EXPECT_GT(quest->GetRewardAmount(), 0);
            }
            // Stops the test if the list does not have exactly eight quests, which the fixed
            // indexes below rely on.
            ASSERT_THAT(ranks, ElementsAre(3, 1, 1, 2, each.fifthRank, AnyOf(3, 5), 4, 4));
            // The quests with sid 0 to 5 must all differ in kind; the last two are compared only
            // with each other.
            EXPECT_EQ(firstKinds.size(), 6u);
            EXPECT_NE(quests[6]->id, quests[7]->id);
            EXPECT_EQ(quests[4]->id == Quest_EndLess::ID, each.hasEndless);
        }
        EXPECT_EQ(std::pair(sawCraft, sawEasyEnhancing), std::pair(each.hasCrafts, each.hasEasyEnhancing));
    }
}

TEST_F(Missions, GoldRewardsGrowWithTheLevel) {
    PlayWith(R"({"lv": 27})");
    // A set drops repeats and sorts, so the check holds only if every amount was drawn and no
    // other appeared.
    std::set<int> gold;
    for (int draw = 0; draw < 200; ++draw) {
        const ItemPackage reward = Profile()->GetDailyQuestManager()->GetRewardsByDifficulty(DailyQuest::NORMAL);
        if (reward.it == ItemType::GOLD) gold.insert(reward.am);
    }
    EXPECT_THAT(gold, ElementsAre(7500, 12000, 15000));
}

TEST_F(Missions, SavedQuestsCountAsTheirKindsAndAShortListIsFilledUp) {
    // The second and third quests are saved with the same tid and target, yet end at 1/3 and 2/3
    // after the same notifications, so what counts is not read from tid alone. The first has 8 of
    // 10, and five more kills stop at 10.
    PlayWith(R"({"cod": null, "dlq": [
        {"id": 1, "tid": 1, "tn": 10, "cld": 8, "qif": {"id": 1, "desFormatTextID": 21}},
        {"id": 18, "tid": 0, "tn": 3}, {"id": 77, "tid": 0, "tn": 3}]})");
    const auto quests = Profile()->GetDailyQuests();
    ASSERT_EQ(quests.size(), 8u);
    EXPECT_EQ(quests[3]->GetRewardAmount(), 100);
    EXPECT_EQ(quests[7]->GetRank(), DailyQuest::HARD);
    EXPECT_THAT(quests[0]->GetDescription(), HasSubstr("10"));

    Profile()->NotifyMission(MissionTargetID::KILLED_ENEMY, "5");
    Profile()->NotifyMission(MissionTargetID::PASSED_LEVEL, "2");
    Restart();
    std::vector<std::string> progress;
    for (int i = 0; i < 3; ++i) progress.push_back(Profile()->GetDailyQuests()[i]->GetProgressString());
    EXPECT_THAT(progress, ElementsAre("10/10", "1/3", "2/3"));
}

TEST_F(Missions, AQuestPaysOnlyWhenCompletedAndOnlyOnce) {
    Play();
    Heard heard{"OnClaimQuest"};
    // Nothing is completed yet, so this claim must pay nothing. Of the two after the video, only
    // the first pays its 50 gems.
    Profile()->ClaimDailyQuest(0);
    EXPECT_EQ(Profile()->GetGem(), 0);
    Profile()->NotifyMission(MissionTargetID::WATCH_VIDEO, "1");
    EXPECT_TRUE(Profile()->IsDailyQuestReadyToClaim());
    Profile()->ClaimDailyQuest(0);
    Profile()->ClaimDailyQuest(0);
    EXPECT_EQ(Profile()->GetGem(), 50);
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(Profile()->GetDailyQuestManager()->GetTotalCompletedQuest(), 1);
}

TEST_F(Missions, VipSixOpensTheLastQuestsAndDoublesTheRewards) {
    Play();
    for (const int rank : {5, 6}) {
        Profile()->vp = GameData::Instance()->GetVipPoint(rank);
        Profile()->UpdateVipRank();
        // A new list for each rank keeps the progress given at rank 5 from making the quest ready
        // at rank 6.
        Profile()->GetDailyQuestManager()->CreateNewQuestList();
        Profile()->GetDailyQuests()[6]->OnCollect(1000);
        EXPECT_EQ(Profile()->IsDailyQuestReadyToClaim(), rank == 6);
        EXPECT_EQ(Profile()->GetDailyQuests()[0]->GetRewardAmount(), rank == 6 ? 100 : 50);
    }
}

TEST_F(Missions, EndlessQuestsLastForTheirSeason) {
    Play();
    Profile()->NotifyMission(MissionTargetID::ENDLESS_PLAY_TIME, "1");
    Profile()->NotifyMission(MissionTargetID::ENDLESS_KILL_ENEMY, "12");
    Profile()->NotifyMission(MissionTargetID::KILLED_ENEMY, "5");
    // The repeated claim of 1 must not pay again, so the total stays at 500.
    for (const int subID : {1, 1, 2}) Profile()->ClaimEndlessQuest(subID);
    EXPECT_EQ(Profile()->GetTotalGadium(), 500);

    Restart();
    // Held across the season's end on purpose: the three later kills must go to the new quest
    // alone, leaving the old one at 12. The five ordinary kills above count for neither.
    const auto old = Profile()->GetEndlessQuests();
    EXPECT_TRUE(old[0]->IsClaimed());
    EXPECT_EQ(old[7]->GetProgressString(), "12/15000");

    Pass(7 * DAY);
    Profile()->NotifyMission(MissionTargetID::ENDLESS_KILL_ENEMY, "3");
    EXPECT_EQ(old[7]->GetCollected(), 12);
    EXPECT_EQ(Profile()->GetEndlessQuests()[7]->GetCollected(), 3);
}

// Pays and claims before moving up, because a reward can depend on the level: after onUpLevel,
// getReward could describe the next level's reward instead of the one earned.
void Claim(Achievement& achievement) {
    ProfileManager::ProcessItemPack(achievement.getReward());
    achievement.claimReward();
    achievement.onUpLevel();
}

TEST_F(Missions, AnAchievementIsAnnouncedAtItsTargetAndThenClimbs) {
    Play();
    Heard heard{"CheckQuestOrAchievementClaim"};
    const auto kills = Profile()->GetAchievementManager()->GetAchievementByID(2);
    EXPECT_FALSE(Profile()->HasAnyAchievementToClaim());
    // 59 kills stay one short of the target of 60, so only the second call may announce it. After
    // the claim the count runs on as 60/100 and does not start from zero.
    Profile()->NotifyMission(MissionTargetID::KILLED_ENEMY, "59");
    Profile()->NotifyMission(MissionTargetID::KILLED_ENEMY, "1");
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_TRUE(Profile()->HasAnyAchievementToClaim());
    Claim(*kills);
    EXPECT_EQ(Profile()->GetGem(), 5);
    Restart();
    EXPECT_EQ(Profile()->GetAchievementManager()->GetAchievementByID(2)->getProgressString(), "60/100");
}

TEST_F(Missions, TheLastLevelIsClaimedOnceAndStaysFinished) {
    // The last two entries of LvA put achievements 4 and 5 on their final level; hwr and the
    // hero's level set below then meet the targets of 5 and 100. Completion alone does not finish
    // them, the claim does.
    PlayWith(R"({"hwr": 5, "LvA": [0, 0, 0, 20, 3]})");
    Profile()->GetCharacterProfile(CharacterType::LARZ)->lv = 100;
    for (const auto& [id, target] : {std::pair{4, 100}, {5, 5}}) {
        const auto achievement = Profile()->GetAchievementManager()->GetAchievementByID(id);
        EXPECT_EQ(achievement->targetNum, target);
        EXPECT_TRUE(achievement->IsCompleted());
        EXPECT_FALSE(achievement->IsCompletedAll());
        Claim(*achievement);
        EXPECT_TRUE(achievement->IsCompletedAll());
    }
    Restart();
    EXPECT_TRUE(Profile()->GetAchievementManager()->GetAchievementByID(4)->IsCompletedAll());
    EXPECT_TRUE(Profile()->GetAchievementManager()->GetAchievementByID(5)->IsCompletedAll());
}

TEST_F(Missions, PassedLevelsPayGoldByTheirFormula) {
    Play();
    // The target is five times the level plus one. Gold is 1000 for each passed level in the first
    // three rows, but 1500 at level 6: 35 times 1500 is 52500.
    for (const auto& [level, target, gold] : {std::tuple{0, 5, 5000}, {1, 10, 10000}, {5, 30, 30000}, {6, 35, 52500}}) {
        PassedLevelAchievement achievement(1, level, "");
        achievement.init();
        EXPECT_EQ(achievement.targetNum, target);
        EXPECT_EQ(achievement.getReward().it, ItemType::GOLD);
        EXPECT_EQ(achievement.getReward().am, gold);
    }
}

TEST(Achievements, ProgressMovesInThousandthsWithoutOverflowing) {
    Achievement achievement;
    achievement.SetupProgress(1, 3, 0, 0, false);
    EXPECT_FLOAT_EQ(achievement.getProgress(), 0.333f);
    // Scaling 3,000,000 by a thousand gives 3,000,000,000, beyond the 2,147,483,647 that a 32-bit
    // int holds, so the product needs a wider type.
    achievement.SetupProgress(3'000'000, 4'000'000, 0, 0, false);
    EXPECT_FLOAT_EQ(achievement.getProgress(), 0.75f);
}

}  // namespace
}  // namespace qv
