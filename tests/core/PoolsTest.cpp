/*
 * Checks how PrefabManager hands out and takes back the instances that SimplePool keeps for it.
 * The fixture preloads two "Spark" instances, and the tests spawn and return them through the
 * manager, comparing references to see whether an instance was reused. Delayed returns and
 * destruction take effect as the engine runs, so those tests step it before they look.
 */
#include "CoreTest.h"
#include "core/pools/PrefabManager.h"
#include "core/pools/SimplePool.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

class Pools : public CoreTest {
protected:
    // `m_Prefabs` is initialised before this body runs, so the manager already exists at the
    // preload.
    Pools() { SimplePool::Preload(Template::FromJson("Spark", Json::Parse("{}")), 2, "Spark"); }

    Ref<Node> Spawn() { return m_Prefabs->SpawnPool("Spark", {1, 2, 3}); }

    Ref<PrefabManager> m_Prefabs = Add<PrefabManager>();
};

TEST_F(Pools, HandOutAnInstanceOnceHoweverOftenItWasReturned) {
    const Ref<Node> first = Spawn(), second = Spawn();
    // The second return of `first` is ignored. The pool hands out the latest return first, so
    // `second` precedes `first`, and a third spawn finds it empty and makes number 3.
    for (const auto& spark : {first, second, first}) m_Prefabs->DespawnPool(spark);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(Spawn(), second);
    EXPECT_EQ(Spawn(), first);
    EXPECT_EQ(Spawn()->Name(), "Spark (3)");
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
}

TEST_F(Pools, ReturnLateInGameTimeButNeverALaterUse) {
    const Ref<Node> kept = Spawn(), reused = Spawn();
    m_Prefabs->DespawnPool(kept, 1);
    m_Prefabs->DespawnPool(reused, 1);
    // The immediate return and the new spawn leave the delayed return of `reused` pending from its
    // earlier use; it must not switch off the new one.
    m_Prefabs->DespawnPool(reused);
    ASSERT_EQ(Spawn(), reused);

    // The delay counts scaled time: two seconds at scale 0 bring the return no nearer.
    Time::SetScale(0);
    Run(2);
    EXPECT_TRUE(kept->IsActive());
    Time::SetScale(1);
    Run(1.1f);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_TRUE(reused->IsActive());
}

TEST_F(Pools, OutliveTheirInstancesAndTheOtherWayRound) {
    SimplePool::GetRootGameObject()->DestroyNow();
    const Ref<Node> out = Spawn(), parked = Spawn();
    m_Prefabs->DespawnPool(parked);
    // Release destroys the parked instance by the next step but leaves the one in use alone. That
    // one can still be returned, which deactivates it, and further spawns give null.
    SimplePool::Release();
    Step();
    EXPECT_FALSE(parked);
    m_Prefabs->DespawnPool(out);
    EXPECT_FALSE(out->IsActive());
    EXPECT_FALSE(Spawn());
}

TEST_F(Pools, SkipWhatHasNoTemplateAndDestroyWhatTheyDidNotMake) {
    m_Prefabs->InitIngamePrefab();
    EXPECT_FALSE(m_Prefabs->SpawnEnemyPool("Nobody"));
    EXPECT_FALSE(m_Prefabs->HasPool("Nobody"));

    const Ref<Node> stranger = Node::Create("Stranger");
    m_Prefabs->DespawnPool(stranger);
    Step();
    EXPECT_FALSE(stranger);
}

TEST_F(Pools, FindDronesFromZeroAndCouriersFromOne) {
    m_Prefabs->Self().DestroyNow();
    const auto prefabs = Make(R"({"PrefabManager": {
        "m_DronePrefabs": ["BattleCamera", "BattleCamera", "BloodSprite"], "m_CourierPrefab": ["BattleCamera"]}})")
                             ->GetComponent<PrefabManager>();
    // Drone id 1 gives the third entry of its list, whereas courier id 1 gives the first. An id
    // past the end gives an empty template.
    EXPECT_EQ(prefabs->GetDronePrefabByID(1).Name(), "BloodSprite");
    EXPECT_FALSE(prefabs->GetDronePrefabByID(2));
    EXPECT_EQ(prefabs->GetCourierByID(1).Name(), "BattleCamera");
    EXPECT_FALSE(prefabs->GetCourierByID(2));
}

}  // namespace
}  // namespace qv
