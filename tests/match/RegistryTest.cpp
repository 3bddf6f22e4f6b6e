/*
 * Puts enemies, heroes and items at known spots and checks which of them the registry's searches
 * return. Distances are measured from a finder node at the origin, so a coordinate along one axis
 * is also the range at which an entity should come into reach.
 */
#include "engine/scene/Layers.h"
#include "match/MatchTest.h"
#include "match/items/IngameItem.h"

namespace qv {
namespace {

class Registry : public MatchTest {
protected:
    static Ref<IngameItem> PutItem(const char* name, Vec3 position) {
        const auto item = Template::Require(name).Instantiate(position, Euler(0, 0, 0))->GetComponent<IngameItem>();
        item->BattleCry();
        return item;
    }

    Ref<Node> m_Finder = Node::Create("Finder");
};

TEST_F(Registry, HoldsAnEntityOnceAndForgetsItWhenItIsDestroyed) {
    const auto enemy = PutEnemy();
    enemy->BattleCry();
    EXPECT_EQ(m_Registry->m_IngameObjectMap.size(), 1u);
    enemy->Self().DestroyNow();
    EXPECT_TRUE(m_Registry->m_IngameObjectMap.empty());
}

TEST_F(Registry, AnEntityFromBeforeAClearingCannotRemoveItsSuccessor) {
    const auto old = PutEnemy();
    m_Registry->ClearMap();
    const auto fresh = PutEnemy();
    // The old enemy outlives the clearing and unregisters late. Were the new one given the same
    // ID, a removal by ID alone would take out the wrong entity.
    old->UnregisterInScene();
    EXPECT_EQ(m_Registry->GetEntityFromID(fresh->m_ID), fresh);
}

TEST_F(Registry, SearchesPassOverTheDeadAndTheHiddenAndBreakTiesByOrder) {
    PutEnemy({1, 0, 0})->Kill();
    PutEnemy({2, 0, 0})->IsHideOnRadar = true;
    PutHero({0, 0, 1});
    const Ref<IngameObject> first = PutEnemy({5, 0, 0});
    const Ref<IngameObject> last = PutEnemy({-5, 0, 0});

    // Both enemies stand exactly 5 away, which is still in range. This search keeps the first of
    // equals, while GetNearestEnemyInside below keeps the last.
    EXPECT_EQ(m_Registry->GetNearestEnemy(m_Finder, 5, {}), first);
    EXPECT_EQ(m_Registry->GetNearestEnemy(m_Finder, 5, std::span(&first, 1)), last);
    EXPECT_EQ(m_Registry->GetNearestEnemyInside(m_Finder, 5), last);
    EXPECT_FALSE(m_Registry->GetNearestEnemyInside(m_Finder, 4.9f));
    // The hero and the two visible enemies; the dead one and the hidden one are left out.
    EXPECT_EQ(m_Registry->GetAllCreatureInArea({}, 5).size(), 3u);
}

TEST_F(Registry, OnlyHighWallsBreakALineOfFire) {
    // A cell is 1.25 wide, so the H stands at x -1.25 and the low cover at x 1.25. The enemy at
    // -2.5 is nearer but behind the H, so the one at 3.75 must be found.
    EnterRoom({"####G####", "#.......#", "#..H.=..#", "#...S...#", "#########"});
    PutEnemy({-2.5f, 0, 0});
    const auto behindCover = PutEnemy({3.75f, 0, 0});
    m_Game.Step(2);
    EXPECT_EQ(m_Registry->GetNearestEnemyInside(m_Finder, 10, LayerMask::Of({"Enemy", "Wall"})), behindCover);
}

TEST_F(Registry, TheWalkingCourierNeedsAPathAndNeitherTakesBoosters) {
    EnterRoom({"#####G#####", "#......~..#", "#......~..#", "#....S.~..#", "###########"});
    const auto overWater = PutItem("GoldItem", {3.75f, 0.3f, 0});
    const auto reachable = PutItem("GoldItem", {-4.5f, 0.3f, 0});
    PutItem("GoldItem", {-1, 1.5f, 0});
    PutItem("HealthBooster", {1, 0.3f, 0});

    // The coin at 3.75 is nearer, but water at x 2.5 cuts it off, so the walker gets the one at
    // 4.5. Within 4 it finds nothing. The coin at height 1.5 and the booster are closer still, and
    // both searches pass them over.
    EXPECT_EQ(m_Registry->GetNearestItem(m_Finder, 10), reachable);
    EXPECT_FALSE(m_Registry->GetNearestItem(m_Finder, 4));
    EXPECT_EQ(m_Registry->GetNearestItemTransform(m_Finder, 10), overWater);
}

}  // namespace
}  // namespace qv
