/*
 * Checks the arithmetic of progress: enemy health by level, the numbering of levels in worlds,
 * courier growth and the monthly gifts. Expected values are written out, mostly at the edges of a
 * range, where an error of one would show.
 */
#include "data/GameDataTest.h"

namespace qv {
namespace {

using namespace testing;
using Progression = GameDataTest;

TEST_F(Progression, EnemyHealthFollowsTheBonusTable) {
    // The suffix in "1.5K" makes the health 1500.
    m_Tables["Enemy"] = R"([{"ID": 1, "Attacks": "1", "Health": "1.5K"}])";
    const EnemyDataConfig& enemy = *Load().GetEnemyData(1);
    // Levels below 1 count as level 1. Level 2 has the factor 1.08, so 1500 becomes 1620.
    for (auto [level, factor] : {std::pair{-3, 1.0}, {1, 1.0}, {2, 1.08}, {11, 2.01}, {20, 2.88}, {21, 2.92}}) {
        EXPECT_NEAR(enemy.GetHP(level).ToDouble(), 1500 * factor, 0.01) << level;
    }
}

TEST_F(Progression, LevelsAndWorldsConvert) {
    const GameData& data = Load();
    // A world spans 20 levels: 19 passed is still world 1, 20 opens world 2, and 100 lies past the
    // fifth world and gives 0.
    for (auto [passed, world] : {std::pair{0, 1}, {19, 1}, {20, 2}, {99, 5}, {100, 0}}) {
        EXPECT_EQ(data.GetWorldByLevel(passed), world);
    }
    // For world 2 the first 20 levels are taken off: 25 gives 5, 45 is capped at 20, and 10 stays
    // negative at -10.
    for (auto [passed, level] : {std::pair{25, 5}, {45, 20}, {10, -10}}) {
        EXPECT_EQ(data.GetCurrentLevelInWorld(2, passed), level);
    }
    EXPECT_EQ(data.GetCurrentLevelInWorld(6, 25), 0);
    // Two full worlds and 4 levels make 44; a world that does not exist falls back to 1.
    EXPECT_EQ(data.GetConvertedLevel(3, 4), 44);
    EXPECT_EQ(data.GetConvertedLevel(6, 4), 1);
}

TEST_F(Progression, ACourierHasTheSameFiguresLevelledOrLoaded) {
    GameData& data = Load();
    const auto levelled = data.GetAllCourierConfigData().at(0);
    levelled->Update(1);
    EXPECT_EQ(levelled->m_Speed, 34);
    // Twelve steps from level 1 would pass the top, so the courier stops at 10 and its cost is 0.
    for (int i = 0; i < 12; ++i) levelled->LevelUp();

    // Asking again gives a separate courier, still locked although the other one was raised.
    const auto loaded = data.GetAllCourierConfigData().at(0);
    EXPECT_FALSE(loaded->isUnlocked());
    loaded->Update(10);
    for (const auto& courier : {levelled, loaded}) {
        EXPECT_THAT((std::array{courier->lv, courier->m_Speed, courier->m_Vision}), ElementsAre(10, 46, 126));
        EXPECT_EQ(courier->GetCost(), 0);
        EXPECT_EQ(courier->GetCourierForm(), CourierForm::Fly);
    }
}

TEST_F(Progression, CourierFoodKeepsTableOrderWithoutItsFirstZero) {
    m_Tables["PetPrice"] = R"([{"ID": 4, "Price": 100}, {"ID": 3, "Price": 0}, {"ID": 2}, {"ID": 1, "Price": 0}])";
    // The missing price reads as 1. Only the first zero is dropped and the last one stays; the ids
    // do not sort the list.
    EXPECT_THAT(Load().GetCourierDataByID(7)->m_Foods, ElementsAre(100, 1, 0));
}

TEST_F(Progression, GiftMonthsAlternateAndHeldGiftsOutliveAReload) {
    m_Tables["DG_Month_1"] = R"([{"Day": 1, "Item": 11, "ID2": 52, "Amount": 1}])";
    m_Tables["DG_Month_2"] = R"([{"Day": 1, "Item": 1}, {"Day": 2}])";
    GameData& data = Load();
    data.LoadDailyGiftPack(7);
    // The shared pointer keeps this gift alive when the next call replaces the pack.
    const auto held = data.GetDailyGiftPack().at(0);
    data.LoadDailyGiftPack(8);

    EXPECT_EQ(held->m_ItemPack.i2, 52);
    ASSERT_THAT(data.GetDailyGiftPack(), SizeIs(2));
    // The row has no Amount, which reads as -1.
    EXPECT_EQ(data.GetDailyGiftPack()[0]->m_ItemPack.am, -1);
}

}  // namespace
}  // namespace qv
