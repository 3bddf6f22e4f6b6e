/*
 * Places colliders by layer, moves them and ticks the physics, then compares what each side heard.
 * Put gives every node a ContactLog and a tag equal to its layer, so an entry such as +Enemy tells
 * who was met. Contacts are worked out in Tick, so a position set between two ticks can count as a
 * movement that meets things on its way. Other tests check bodies that slide or come to rest, and
 * rays.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/world/Body.h"
#include "engine/world/Physics.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each contact as "+Tag" or "-Tag", and counts the stays.
class ContactLog final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the hook runs, so a hook that throws or switches the node off still leaves
        // its entry.
        heard.push_back("+" + other.Self().Tag());
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Self().Tag()); }

    std::vector<std::string> heard;
    int stays = 0;
    std::function<void()> onEnter;
};

class Contacts : public EngineTest {
protected:
    /// Tagged with its layer's name.
    static Ref<ContactLog> Put(const std::string& layer, Vec3 position, const std::string& keys) {
        const Json description = Json::Parse(fmt::format(R"({{"layer": "{0}", "tag": "{0}", {1}}})", layer, keys));
        return Template::FromJson(layer, description).Instantiate(position, Quat())->AddComponent<ContactLog>();
    }

    void Tick(int steps = 1) {
        // A shade over one step, so that rounding never skips one.
        for (int i = 0; i < steps; ++i) m_Engine.Step(Time::FIXED_STEP * 1.0001f);
    }
};

TEST_F(Contacts, BothSidesHearEnterStayAndExit) {
    const auto hero = Put("Player", {}, R"("collider": [0.5, 2])");
    const auto enemy = Put("Enemy", {0.9f, 0, 0}, R"("collider": [0.5, 2])");
    // Two radii of 0.5 touch below a distance of 1. The first step enters and the other three
    // stay; at 1.1 the next step sends the exit and no further stay.
    Tick(4);
    enemy->Self().SetPosition({1.1f, 0, 0});
    Tick(2);
    EXPECT_THAT(hero->heard, ElementsAre("+Enemy", "-Enemy"));
    EXPECT_THAT(enemy->heard, ElementsAre("+Player", "-Player"));
    EXPECT_EQ(hero->stays, 3);
    EXPECT_EQ(enemy->stays, 3);
}

TEST_F(Contacts, FollowShapesHeightsAndLayers) {
    struct Case {
        const char* layer;
        Vec3 position;
        const char* keys;
        bool meets;
    };
    Put("Enemy", {}, R"("collider": [0.5, 2])");
    // A bullet of 0.2 at height 2.1 reaches down to 1.9, under the enemy's top at 2. Scaled by 3
    // it reaches 0.6, and 0.6 + 0.5 beats the distance of 1. A box scaled to 0 counts as a point.
    // The last wall has its corner at (0.4, 0.4), 0.57 away, so it misses the round enemy although
    // their bounding squares overlap.
    for (const Case& row : {
             Case{"PlayerBullet", {0, 2.1f, 0}, R"("collider": 0.2)", true},
             {"PlayerBullet", {0, 2.3f, 0}, R"("collider": 0.2)", false},
             {"EnemyBullet", {0, 1, 0}, R"("collider": 0.2)", false},
             {"Enemy", {}, R"("collider": [0.5, 2])", false},
             {"PlayerBullet", {1, 1, 0}, R"("collider": 0.2, "scale": 3)", true},
             {"PlayerBullet", {0.4f, 1, 0}, R"("collider": [1, 1, 1], "scale": 0)", true},
             {"PlayerBullet", {0.6f, 1, 0}, R"("collider": [1, 1, 1], "scale": 0)", false},
             {"Wall", {2, 0, 2}, R"("solid": [0.2, 1, 6])", false},
             {"Wall", {0, 0, 3}, R"("solid": [0.2, 1, 6])", true},
             {"Wall", {0.9f, 0, 0.9f}, R"("solid": [1, 1, 1])", false},
         }) {
        const auto other = Put(row.layer, row.position, row.keys);
        Tick();
        EXPECT_EQ(other->heard.size(), row.meets ? 1u : 0u) << row.layer << " " << row.keys;
        // Each row should find the enemy alone, so the last one goes at once.
        other->Self().DestroyNow();
    }

    const auto beam = Put("PlayerBullet", {2, 0, 2}, R"("collider": [0.2, 1, 6])");
    beam->Self().SetYaw(-45);
    Tick();
    EXPECT_THAT(beam->heard, IsEmpty());
    // Now the long axis runs through the enemy, 2.83 from the beam's middle and so within its half
    // length of 3. At -45 it ran past at that distance.
    beam->Self().SetYaw(45);
    Tick();
    EXPECT_THAT(beam->heard, ElementsAre("+Enemy"));
}

TEST_F(Contacts, GrowingAndEnablingEnterButResizingDoesNotRepeat) {
    Put("Enemy", {2, 0, 0}, R"("collider": [0.5, 2])");
    const auto aura = Put("Aura", {}, R"("collider": 0.5)");
    const auto collider = aura->GetComponent<Collider>();
    Tick();
    for (const float radius : {2.0f, 3.0f}) {
        // The enemy's near side is at 1.5, so radius 2 enters and radius 3 merely stays.
        collider->SetRadius(radius);
        Tick();
        EXPECT_THAT(aura->heard, ElementsAre("+Enemy"));
    }
    // Switching off and on starts the contact anew, with a second enter and no exit between.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Tick();
    EXPECT_THAT(aura->heard, ElementsAre("+Enemy", "+Enemy"));
}

TEST_F(Contacts, FastMoversMeetThingsInOrderAndJumpsMeetNothing) {
    Put("Wall", {2, 0, 0}, R"("solid": [0.1, 4, 8])");
    Put("Enemy", {1, 0, 0}, R"("collider": [0.2, 2])");
    const auto shot = Put("PlayerBullet", {0, 1, 0}, R"("collider": 0.1)");
    // These 2.8 units are swept, which meets the enemy at x 0.7 and the wall at 1.85. The 7.8
    // units back count as a jump, which sends the exits but no new enters.
    shot->Self().SetPosition({2.8f, 1, 0});
    Tick();
    EXPECT_THAT(shot->heard, ElementsAre("+Enemy", "+Wall"));
    shot->Self().SetPosition({-5, 1, 0});
    Tick(2);
    EXPECT_THAT(shot->heard, ElementsAre("+Enemy", "+Wall", "-Wall", "-Enemy"));
}

TEST_F(Contacts, ASwarmOfShotsMeetsEveryLayerItMeetsInOneStepInTheOrderOfTheirWays) {
    // More shots than anything they meet, so that they search all the others, and the ground, in one pass.
    Put("Default", {0.8f, 0, 0}, R"("solid": [0.1, 4, 40])");
    Put("Wall", {2.2f, 0, 0}, R"("solid": [0.1, 4, 40])");
    const auto hero = Put("Player", {1.6f, 0, 0}, R"("collider": [0.3, 2])");
    std::vector<Ref<ContactLog>> shots;
    for (int i = 0; i < 6; ++i) {
        const float z = i % 2 == 0 ? 0 : static_cast<float>(i) * 3;
        shots.push_back(Put("EnemyBullet", {0, 1, z}, R"("collider": 0.1)"));
    }
    // On this way a shot meets Default at x 0.65, the player at 1.2 and Wall at 2.05, and its
    // middle passes y 0 at 2.36. The odd shots at z 3, 9 and 15 miss the player but not the walls,
    // which reach 20 each way.
    for (const Ref<ContactLog>& shot : shots) shot->Self().SetPosition(shot->Position() + Vec3(2.6f, -1.1f, 0));
    Tick();
    const std::vector<std::string> past{"+Default", "+Player", "+Wall", "+Ground"},
        wide{"+Default", "+Wall", "+Ground"};
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(shots[i]->heard, i % 2 == 0 ? past : wide) << "shot " << i;
    EXPECT_THAT(hero->heard, ElementsAre("+EnemyBullet", "+EnemyBullet", "+EnemyBullet"));
}

TEST_F(Contacts, AShotThatIsPooledByItsFirstHitLosesTheRestEvenIfItIsReused) {
    const auto shot = Put("PlayerBullet", {0, 1, 0}, R"("collider": 0.1)");
    const auto first = Put("Enemy", {}, R"("collider": [0.5, 2])");
    const auto second = Put("Enemy", {}, R"("collider": [0.5, 2])");
    // The hook runs while contacts are still being handed out. Being active again far away must
    // not revive the pending hit on the second enemy, and switching off sends no exit.
    shot->onEnter = [&] {
        shot->Self().SetActive(false);
        shot->Self().SetPosition({9, 1, 9});
        shot->Self().SetActive(true);
    };
    Tick(3);
    EXPECT_THAT(shot->heard, ElementsAre("+Enemy"));
    EXPECT_THAT(first->heard, ElementsAre("+PlayerBullet"));
    EXPECT_THAT(second->heard, IsEmpty());
}

TEST_F(Contacts, AFailingHookOrALostNodeSpoilsNoOtherContact) {
    const ExpectedFaults faults;
    const auto hero = Put("Player", {}, R"("collider": [0.5, 2])");
    Put("Enemy", {}, R"("collider": [0.5, 2])")->Self().SetPosition(Vec3(NAN));
    const auto enemy = Put("Enemy", {}, R"("collider": [0.5, 2])");
    hero->onEnter = [] { throw std::runtime_error("broken"); };
    Tick(2);
    // The one line comes from the hook. The enemy at NaN meets nothing and logs nothing, and the
    // second tick doesn't enter again.
    EXPECT_EQ(faults.lines.size(), 1u);
    EXPECT_THAT(enemy->heard, ElementsAre("+Player"));
}

TEST_F(Contacts, AParentHearsOnlyTheCollidersThatNameIt) {
    Put("Enemy", {}, R"("collider": [0.5, 2])");
    const auto beam = Put("PlayerBullet", {0, 1, 0}, R"("children": {"Holder": {"children": {
        "Quiet": {"collider": 1}, "Loud": {"Collider": {"m_AlsoTells": "Holder"}}}}})");
    const auto holder = beam->Self().FindChild("Holder")->AddComponent<ContactLog>();
    Tick();
    // Quiet lies over the enemy too, so a second entry here would mean that it had told Holder
    // unasked.
    EXPECT_THAT(holder->heard, ElementsAre("+Enemy"));
    EXPECT_THAT(beam->heard, IsEmpty());
}

TEST_F(Contacts, AShellMeetsTheGroundOnceWhereItsArcEnds) {
    const auto shell = Put("EnemyBullet", {0, 0.01f, 0}, R"("collider": 0.3, "Body": {"m_UseGravity": true})");
    // Rising at half of 9.81, the shell is down again after 1 s, at x 5. Its radius of 0.3 reaches
    // into the ground from the start, and that must not count as landing.
    shell->GetComponent<Body>()->m_Velocity = {5, 9.81f / 2, 0};
    float landedAt = 0;
    shell->onEnter = [&] { landedAt = shell->Position().x; };
    Run(2);
    EXPECT_THAT(shell->heard, ElementsAre("+Ground"));
    EXPECT_NEAR(landedAt, 5, 0.15);
}

TEST_F(Contacts, ABodySlidesAlongAWallOfPiecesAndStopsInItsCorner) {
    for (int z = 0; z < 8; ++z) Put("Water", {1.5f, 0, z}, R"("solid": [1, 1, 1])");
    Put("Default", {0, 0, 7.5f}, R"("solid": [8, 4, 1])");
    const auto body = Put("Player", {}, R"("collider": [0.5, 2], "Body": {"m_Radius": 0.5})")->GetComponent<Body>();
    const auto walk = [&](int steps) {
        for (int i = 0; i < steps; ++i, Tick()) body->m_Velocity = {5, 0, 5};
    };
    // 50 steps of 0.02 s at speed 5 cover 5 units of z, so the joints between the pieces cost no
    // way at all. The corner leaves the body at x 1 - 0.5 and z 7 - 0.5.
    walk(50);
    EXPECT_LT(Distance(body->Position(), Vec3(0.5f, 0, 5)), 0.01f);
    walk(50);
    EXPECT_LT(Distance(body->Position(), Vec3(0.5f, 0, 6.5f)), 0.01f);
}

TEST_F(Contacts, AThrownCoinComesToExactRestOnTheFloor) {
    const auto body =
        Put("Item", {}, R"("Body": {"m_Radius": 0.2, "m_UseGravity": true, "m_Bounce": 0.4})")->GetComponent<Body>();
    body->AddImpulse({2, 10, 0});
    int steps = 0;
    // The added force doubles the body's own gravity, so the first flight takes about 2 * 10 /
    // 19.6 = 1.02 s, or 51 steps. The cap of 200 ends the loop if the body never rests.
    for (; steps < 200 && !body->IsResting(); ++steps, Tick()) body->AddForce(Physics::GRAVITY);
    EXPECT_TRUE(body->IsResting());
    EXPECT_GT(steps, 50);
    EXPECT_EQ(body->Position().y, 0);
    EXPECT_GT(body->Position().x, 1.9f);
}

TEST_F(Contacts, RaysGiveTheNearestHitWithinTheirLengthAndMask) {
    const auto wall = Put("Wall", {0, 0, 6}, R"("solid": [8, 4, 2])");
    const auto enemy = Put("Enemy", {0, 0, 3}, R"("collider": [0.5, 2])");
    const LayerMask both = LayerMask::Of({"Wall", "Enemy"});

    // The direction has length 2, yet the wall's front at z 5 is reported as 5 away, so distances
    // are in units and not in multiples of the direction.
    const auto hits = Physics::RaycastAll({}, {0, 0, 2}, 10, both);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, enemy->GetComponent<Collider>());
    EXPECT_EQ(hits[0].point, Vec3(0, 0, 2.5f));
    EXPECT_EQ(hits[0].normal, Vec3(0, 0, -1));
    EXPECT_EQ(hits[1].distance, 5);

    // Without a mask the ray passes over the enemy that stands in front.
    EXPECT_EQ(Physics::Raycast({}, Axis::FORWARD)->collider, wall->GetComponent<Collider>());
    EXPECT_FALSE(Physics::Raycast({}, Axis::FORWARD, 2, both));
    EXPECT_FALSE(Physics::Raycast({}, -Axis::FORWARD, 10, both));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Axis::FORWARD, 10, both));
    // The sphere's middle is 0.7 from the enemy and 0.8 from the wall, so radius 1 meets both and
    // 0.5 neither.
    EXPECT_EQ(Physics::Overlapping({0, 1, 4.2f}, 1, both).size(), 2u);
    EXPECT_THAT(Physics::Overlapping({0, 1, 4.2f}, 0.5f, both), IsEmpty());
}

TEST_F(Contacts, ARayFromInsideHitsAtOnce) {
    Put("Wall", {0, 0, 6}, R"("solid": [8, 4, 2])");
    Put("Enemy", {}, R"("collider": [0.5, 2])");
    EXPECT_TRUE(Physics::Raycast({0, 0.3f, 0}, Vec3(0), 0, LayerMask::Of({"Enemy"})));

    // A shot that has already sunk into the wall still bounces off its front.
    const auto bounce = Physics::Raycast({0, 1, 5.2f}, {1, 0, 1});
    ASSERT_TRUE(bounce);
    EXPECT_EQ(bounce->distance, 0);
    EXPECT_EQ(bounce->normal, Vec3(0, 0, -1));
}

}  // namespace
}  // namespace qv
