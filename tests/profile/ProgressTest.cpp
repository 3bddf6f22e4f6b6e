/*
 * Checks how a player moves forward: what a match keeps or forgets, how levels, stars and tower
 * floors are won, and which features and remote multipliers a level brings. Plain TEST cases build
 * one MatchData, TowerHandler or SavingMachine and drive it directly. The TEST_F cases run the
 * managers through the fixture, where Play() comes before Profile() is used, and files such as
 * remote-config.json are written before Play().
 */
#include "profile/ProfileTest.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

using namespace testing;
using Progress = ProfileTest;

TEST(Match, EveryStartForgetsTheLastMatch) {
    using Start = void (*)(MatchData&);
    // Each lambda has its own type, so the list's type is spelled out to turn them into one kind
    // of function pointer.
    for (const Start start : std::initializer_list<Start>{
             [](MatchData& match) { match.ResetMatch(); },
             [](MatchData& match) { match.InitNewBossMatch(2, GameMode::BOSS); },
             [](MatchData& match) { match.InitNewEndlessMatch(EndlessDifficulty::HEROIC, GameMode::ENDLESS); },
             [](MatchData& match) { match.InitNewTowerMatch(4, GameMode::TOWER, LevelDifficulty::HARD); },
         }) {
        MatchData match;
        match.InitNewMatch(1, 7, 0, LevelDifficulty::CRAZY, GameMode::CAMPAIGN);
        match.AddItem(ItemType::GOLD, 5);
        match.SetCharacterHpPer(3);
        match.SetIsNewMatch(false);
        match.SetDone(true);
        start(match);
        // The old match was CRAZY with 3 hp, and the tower start is even given HARD, yet NORMAL
        // and 100 are expected after each start.
        EXPECT_EQ(match.GetLevelDifficulty(), LevelDifficulty::NORMAL);
        EXPECT_TRUE(match.IsNewMatch() && !match.IsDone() && match.its.empty());
        EXPECT_EQ(match.hp, 100);
    }
}

TEST(Match, AReplayStartsInTheFirstRoomOfTheSameLevel) {
    MatchData match;
    match.InitNewMatch(1, 7, 4, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    match.ResetMatch();
    EXPECT_EQ(std::pair(match.lv, match.st), std::pair(7, 0));
}

TEST(Match, EarningsMergeByKindAndGearsStopAtFive) {
    MatchData match;
    match.InitNewMatch(1, 1, 0, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    match.AddItem(ItemType::GOLD, 30);
    match.AddItem(ItemType::GEM, 1);
    EXPECT_EQ(match.AddItem(ItemType::GOLD, 20).am, 50);
    EXPECT_EQ(match.GetItemPackages().size(), 2u);

    EXPECT_FALSE(match.IsActiveDropGear());
    match.ConsumeDropGearCooldown();
    match.ConsumeDropGearCooldown();
    // The check runs before the loop's AddGear(), so with gear at 4 four pieces are held and drops
    // are still on; at 5 they stop.
    for (int gear = 0; gear <= 5; match.AddGear(gear++)) EXPECT_EQ(match.IsActiveDropGear(), gear < 5);
}

TEST_F(Progress, AWinPassesOneLevelAndStarsOnlyRise) {
    Play();
    // The win is given 10, yet the saved lv is 1: it moves on by one level, not up to the number
    // given. Winning level 1 after that returns false.
    EXPECT_TRUE(Profile()->WinLevelByWorld(10));
    EXPECT_FALSE(Profile()->WinLevelByWorld(1));
    EXPECT_EQ(Saved()["lv"].AsInt(), 1);
    using enum LevelDifficulty;
    // A CRAZY win adds one star, not three at once: 1, then 2 with HARD, 3 with CRAZY again, and
    // the NORMAL win takes none away.
    for (const auto& [difficulty, stars] : {std::pair{CRAZY, 1}, {HARD, 2}, {CRAZY, 3}, {NORMAL, 3}}) {
        Profile()->IncreaseStarByLevel(1, difficulty);
        EXPECT_EQ(Profile()->GetStarByLevel(1), stars);
    }
    Profile()->IncreaseTryTime(2);
    Restart();
    EXPECT_EQ(Profile()->GetLevelTryTime(2), 1);
    EXPECT_FALSE(Profile()->IsGoodToClaimStarReward({.m_Id = 1, .m_StarRequired = 4}));
    EXPECT_TRUE(Profile()->IsGoodToClaimStarReward({.m_Id = 1, .m_StarRequired = 3}));
    Profile()->ClaimStarReward(1);
    EXPECT_FALSE(Profile()->IsGoodToClaimStarReward({.m_Id = 1, .m_StarRequired = 3}));
}

TEST_F(Progress, TheWorldIsAlwaysTheFirst) {
    Play();
    for (const int level : {0, 45, 100}) {
        Profile()->lv = level;
        EXPECT_EQ(Profile()->GetCurrentWorldPass(), 1);
        EXPECT_EQ(Profile()->GetPassedLevelByWorld(1), std::min(level, 20));
    }
    for (const int world : {0, 2}) {
        Profile()->SetWorld(world);
        EXPECT_EQ(Profile()->wld, 1);
        // Writing the field goes round SetWorld(), so here the getter itself has to answer 1.
        Profile()->wld = world;
        EXPECT_EQ(Profile()->GetSelectedWorld(), 1);
    }
}

TEST_F(Progress, FeaturesOpenAtTheirLevels) {
    Play();
    using P = PlayerProfile;
    for (const auto& [isOpen, level] : {std::pair{&P::IsGoodToShowEndGameReward, 3},
                                        {&P::IsGoodToShowRateGame, 5},
                                        {&P::IsUnlockedCrafting, 8},
                                        {&P::IsGoodToPlayTower, 15},
                                        {&P::IsTowerActive, 15},
                                        {&P::IsGoodToPlayBossMode, 16},
                                        {&P::IsGoodToPlayEndless, 100}}) {
        Profile()->lv = level - 1;
        EXPECT_FALSE((*Profile().*isOpen)()) << level;
        Profile()->lv = level;
        EXPECT_TRUE((*Profile().*isOpen)()) << level;
    }
}

TEST(Tower, OnlyTheCurrentFloorOfADifficultyLeadsOnAndTurnsAreBounded) {
    TowerHandler tower;
    tower.TWME = 5;
    tower.WinLevel(4, LevelDifficulty::NORMAL);
    tower.WinLevel(5, LevelDifficulty::CRAZY);
    tower.WinLevel(5, LevelDifficulty::NORMAL);
    EXPECT_EQ(std::pair(tower.TWME, tower.TWMH), std::pair(6, 1));
    // Five steps each way are more than the range holds, so PT stops at 4 and then at 0.
    for (int i = 0; i < 5; ++i) tower.AddTurn();
    EXPECT_EQ(tower.PT, 4);
    for (int i = 0; i < 5; ++i) tower.SubtractTurn();
    EXPECT_EQ(tower.PT, 0);
}

TEST_F(Progress, RemoteMultipliersGoByTheBandOfTheSelectedLevel) {
    m_Game->WriteFile("remote-config.json", R"({"hp_point": 90, "hp_point1": 91.9, "hp_point2": 92, "hp_point3": 93})");
    Play();
    m_Game->WaitForLog("HP 90---91---92---93");
    // Levels 1 to 5 take hp_point1, 6 to 10 hp_point2, 11 to 15 hp_point3, and 16 falls back to
    // hp_point. The fraction is cut, not rounded: 91.9 counts as 91.
    for (const auto& [level, percent] : {std::pair{5, 91}, {6, 92}, {10, 92}, {11, 93}, {15, 93}, {16, 90}, {1, 91}}) {
        Profile()->SelectLevel(level);
        EXPECT_EQ(Profile()->GetRemoteHP(), percent) << level;
    }
    EXPECT_EQ(Profile()->GetRemoteAttack(), 100);
    GameManager::Instance()->SetGameMode(GameMode::TOWER);
    // Level 1 is still selected and gave 91 a moment ago, but tower mode uses plain hp_point.
    EXPECT_EQ(Profile()->GetRemoteHP(), 90);
}

TEST_F(Progress, TheExperienceKeyIsForDevelopersOnly) {
    for (const bool isDeveloper : {false, true}) {
        Reinstall();
        m_Game->WriteFile("settings.json", fmt::format(R"({{"developer": {}}})", isDeveloper));
        Play();
        m_Game->PressKey("G");
        m_Game->Step();
        EXPECT_EQ(Profile()->GetHighestHeroLevel() > 1, isDeveloper);
    }
}

TEST(SavingMachines, SaveAtTheirPaceAndAFrameAfterARequest) {
    int saves = 0;
    SavingMachine machine;
    machine.Setup(10, [&saves] { ++saves; });
    machine.Update(1);
    machine.Save();
    machine.Save();
    EXPECT_EQ(saves, 1);
    machine.Update(1);
    // The requested save restarted the count, so 9 seconds are not enough and the next 1 makes the
    // full 10.
    machine.Update(9);
    EXPECT_EQ(saves, 2);
    machine.Update(1);
    EXPECT_EQ(saves, 3);
}

}  // namespace
}  // namespace qv
