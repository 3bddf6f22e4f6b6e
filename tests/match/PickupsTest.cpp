/*
 * Drops gold, food, gears, equipment and recipes straight from the match and looks them up in the
 * registry, without any enemy dying. The tests advance the game's time between a drop and a check,
 * because pieces need a moment to burst out and settle before they can be fetched.
 */
#include "data/equipment/GearData.h"
#include "match/MatchTest.h"
#include "match/items/ItemKinds.h"

namespace qv {
namespace {

class Pickups : public MatchTest {
protected:
    int Lying(IngameItemType type) const { return m_Registry->GetTotalIngameItemByType(type); }
};

TEST_F(Pickups, PiecesShareTheirAmountBurstOutAndLieWhereACourierFindsThem) {
    m_Match->DropGold(0, 10, {}, "Beetle");
    m_Match->DropGold(4, 10, {}, "Beetle");
    m_Match->DropFood(2, 5, {}, "Beetle");
    const auto items = m_Registry->GetIngameItems();
    // No pieces from the first call, four from the second and two from the third. Ten gold in four
    // pieces is 2.5 each, while the last piece of five food in two holds a whole 2.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items.front()->GetAmount(), 2.5);
    EXPECT_EQ(items.back()->GetAmount(), 2);
    EXPECT_EQ(Lying(IngameItemType::FOOD), 2);

    const auto courier = Node::Create("Courier");
    m_Game.Wait(0.3);
    // The pieces are still bursting out after 0.3 seconds, and the search must pass them over
    // until they lie.
    EXPECT_FALSE(m_Registry->GetNearestItemTransform(courier, 20));
    m_Game.Wait(3);
    EXPECT_TRUE(m_Registry->GetNearestItemTransform(courier, 20));
}

TEST_F(Pickups, GoldFliesToAMagnetAndStartsAfreshFromItsPool) {
    const auto magnet = Node::Create("Magnet");
    m_Match->DropGold(1, 10, {}, "Beetle");
    m_Game.Wait(3);
    const auto coin = m_Registry->GetIngameItems().front();
    magnet->SetPosition(coin->Position() + Vec3(5, 0, 0));
    coin->Absorb(magnet);
    m_Game.Wait(0.5);
    EXPECT_LT(Distance(coin->Position(), magnet->Position()), 0.3);

    m_Match->ClearIngameItem();
    EXPECT_TRUE(coin->IsDeactive());
    m_Match->DropGold(1, 10, {-20, 0, 0}, "Beetle");
    // The rest of the test means something only if the pool hands out the very same coin.
    ASSERT_EQ(m_Registry->GetIngameItems(), std::vector{coin});
    m_Game.Wait(3);
    // A coin that still remembered its magnet would fly off to the right, far from its drop at x
    // -20.
    EXPECT_LT(coin->Position().x, -15);
}

TEST_F(Pickups, TheFirstLevelsDropFixedGearsInTheirSecondAndFourthRooms) {
    struct Case {
        int level, room, gear;
    };
    // Rooms count from 0, so 1 and 3 are the second and the fourth. A gear of 0 means that nothing
    // falls, as in the last row, and the match then stays ready to drop one.
    for (const auto [level, room, gear] :
         {Case{1, 1, 2}, {1, 3, 4}, {2, 1, 3}, {2, 3, 7}, {3, 1, 6}, {3, 3, 5}, {2, 2, 0}}) {
        m_Match->ClearIngameItem();
        m_Record->lv = level;
        m_Record->st = room;
        m_Record->dg = 0;
        // Any value but 50 will do: the drop must bring it back to 50 even when no gear falls.
        m_Match->m_CurrentGearDropRate = 80;
        m_Match->DropIngameItem(IngameItemType::GEAR, {}, "Beetle");

        const auto items = m_Registry->GetIngameItems();
        EXPECT_EQ(items.empty() ? 0 : items.front().As<GearItem>()->GetGearData()->i, gear);
        EXPECT_EQ(m_Match->IsReadyToDropGear(), gear == 0);
        EXPECT_EQ(m_Match->m_CurrentGearDropRate, 50);
    }
}

TEST_F(Pickups, EquipmentStopsAtItsPlanWhileARecipeAlwaysFalls) {
    m_Match->m_TotalEquip = m_Match->m_TotalRecipe = 2;
    // Three tries against a plan of two: equipment stops at two, recipes reach three and are
    // counted beyond the plan.
    for (int i = 0; i < 3; ++i) {
        m_Match->DropIngameItem(IngameItemType::EQUIPMENT, {}, "Boss");
        m_Match->DropIngameItem(IngameItemType::RECIPE, {}, "Boss");
    }
    EXPECT_EQ(Lying(IngameItemType::EQUIPMENT), 2);
    EXPECT_EQ(Lying(IngameItemType::RECIPE), 3);
    EXPECT_EQ(m_Match->m_TotalDroppedRecipe, 3);
}

}  // namespace
}  // namespace qv
