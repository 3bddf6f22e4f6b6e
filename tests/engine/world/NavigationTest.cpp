/*
 * Checks where walkers may go and how they get there, on floors described in JSON. Trace, Snap and
 * HasPath ask the surface directly, while an agent heads for its destination frame by frame. The
 * surface is shared: it still answers after its room is destroyed, and a newer NavSurface takes
 * its place.
 */
#include "engine/scene/Random.h"
#include "engine/world/NavAgent.h"
#include "engine/world/Navigation.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

/// A 20 by 20 floor. A wall along z 0 leaves a gap of one unit at x 6, and a moat cuts off all beyond z 8.
class Walking : public EngineTest {
protected:
    static Ref<NavAgent> Walker(Vec3 position) {
        const Ref<Node> node = Make(R"({"NavAgent": {"m_Speed": 5}})");
        node->SetPosition(position);
        return node->GetComponent<NavAgent>();
    }

    Ref<Node> m_Room = Make(R"({"NavSurface": {"m_Size": 20}, "children": {
        "Long": {"position": [-2.25, 0, 0], "solid": [15.5, 4, 1]},
        "Short": {"position": [8.25, 0, 0], "solid": [3.5, 4, 1]},
        "Moat": {"position": [0, 0, 7], "solid": [20, 4, 2]},
        "Trap": {"position": [0, 0, -3], "collider": [4, 1, 1]}}})");
};

TEST_F(Walking, TracesStopAtSolidsOnly) {
    // Trap lies across this line, but it is a collider and not a solid, so nothing stops the
    // trace.
    EXPECT_FALSE(Navigation::Trace({0, 0, -6}, {0, 0, -1}));
    EXPECT_FALSE(Navigation::Trace({6, 0, -6}, {6, 0, 4}));
    const auto stop = Navigation::Trace({0, 2, -6}, {0, 0, 4});
    ASSERT_TRUE(stop);
    // The wall's face is at z -0.5 and the trace ends about 0.35 before it, at the height of the
    // start and not of the goal.
    EXPECT_LT(Distance(*stop, Vec3(0, 2, -0.85f)), 0.1f);
    EXPECT_FALSE(Navigation::Trace(*stop, {0, 0, -6}));
    EXPECT_LT(Distance(Navigation::Snap({30, 1, -5}), Vec3(9.7f, 1, -5)), 0.1f);
}

TEST_F(Walking, OnlyCompletePathsCountAndTheSurfaceOutlivesItsRoom) {
    Step();
    m_Room->DestroyNow();
    EXPECT_TRUE(Navigation::HasPath({0, 0, -6}, {0, 3, 4}));
    // A start 0.1 from the wall is nearer than a trace would come, and still counts.
    EXPECT_TRUE(Navigation::HasPath({0, 0, -0.6f}, {0, 0, 4}));
    EXPECT_FALSE(Navigation::HasPath({0, 0, -6}, {0, 0, 9}));
    EXPECT_FALSE(Navigation::HasPath({0, 0, 7}, {0, 0, 4}));

    Make(R"({"NavSurface": {"m_Size": 20}})");
    EXPECT_TRUE(Navigation::HasPath({0, 0, -6}, {0, 0, 9}));
}

TEST_F(Walking, AnAgentGoesThroughTheGapAtItsSpeedAndHeightAndLandsExactly) {
    const auto agent = Walker({0, 1.5f, -4});
    const Vec3 goal{0, 1.5f, 4};
    int frames = 0;
    for (; frames < 400 && Distance(agent->Position(), goal) > 1e-3f; ++frames) {
        const Vec3 before = agent->Position();
        // Setting the same goal every frame must not hold the agent up, and the goal's y of 0 must
        // not pull it down from 1.5.
        agent->SetDestination(WithY(goal, 0));
        Step();
        ASSERT_LE(Distance(before, agent->Position()), 5 * FRAME + 1e-3f);
        if (std::abs(agent->Position().z) < 0.5f) ASSERT_NEAR(agent->Position().x, 6, 0.3f);
    }
    // The way is about 15 units long.
    EXPECT_NEAR(frames, 180, 8);
    // From the gap the goal lies 6 to the left and about 3.5 ahead, which makes x about -0.86.
    EXPECT_LT(agent->Self().Forward().x, -0.8f);
}

TEST_F(Walking, AnAgentCopesWithBeingMovedShovedAndStopped) {
    // This start is inside the wall, and the agent has to find its way out.
    const auto agent = Walker({0, 0, -0.1f});
    agent->SetDestination({0, 0, -5});
    Run(1.5f);
    EXPECT_LT(Distance(agent->Position(), Vec3(0, 0, -5)), 0.01f);

    agent->Self().SetPosition({0, 0, 3});
    agent->SetDestination({0, 0, 9});
    Run(2);
    // The moat can't be crossed, so the agent stops as near as it can get, at 6 - 0.35.
    EXPECT_NEAR(agent->Position().z, 5.65f, 0.1f);

    agent->m_IsStopped = true;
    const Vec3 stood = agent->Position();
    agent->SetDestination({0, 0, 2});
    // A shove works even on a stopped agent but lasts one frame: 15 / 60 = 0.25 units, not 7.5
    // over the half second.
    agent->SetVelocity({15, 0, 0});
    Run(0.5f);
    EXPECT_LT(Distance(agent->Position(), stood + Vec3(15 * FRAME, 0, 0)), 0.01f);

    // Switching off and on drops the destination, so the agent stays although it is no longer
    // stopped.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    agent->m_IsStopped = false;
    Run(0.5f);
    EXPECT_LT(Distance(agent->Position(), stood), 0.3f);
}

TEST_F(Walking, ACrowdGetsThroughTheGapWithoutStandingInOneSpot) {
    std::vector<Ref<NavAgent>> crowd;
    for (int i = 0; i < 8; ++i) {
        crowd.push_back(Walker({0, 0, -4}));
        crowd.back()->SetDestination({0, 0, 3});
    }
    Run(6);
    float spread = 0;
    for (const auto& agent : crowd) {
        EXPECT_LT(Distance(agent->Position(), Vec3(0, 0, 3)), 2);
        spread = std::max(spread, Distance(agent->Position(), crowd[0]->Position()));
    }
    EXPECT_GT(spread, 0.6f);

    const Vec3 settled = crowd[3]->Position();
    Step();
    // Pressing each other apart has to come to rest and not go on as a tremble.
    EXPECT_LT(Distance(crowd[3]->Position(), settled), 0.02f);
}

TEST_F(Walking, EveryOpenTileOfAClutteredRoomCanBeReached) {
    // Blocks on a lattice of every other tile can never shut a tile in.
    const Ref<Node> room = Make(R"({"NavSurface": {"m_Size": [21, 31]}})");
    for (int x = -9; x <= 9; x += 2) {
        for (int z = -13; z <= 13; z += 2) {
            if (Random::Value() < 0.6f) Make(R"({"solid": [1, 4, 1]})", room)->SetPosition({x, 0, z});
        }
    }
    for (int walk = 0; walk < 60; ++walk) {
        // Blocks stand at odd x and these tiles at even x, so neither end falls on a block.
        const auto tile = [] { return Vec3(2 * Random::Range(-5, 5), 0, Random::Range(-15, 15)); };
        const Vec3 start = tile(), goal = tile();
        const auto agent = Walker(start);
        agent->SetDestination(goal);
        const Vec3 way = glm::abs(goal - start);
        // Time for the way along both axes, plus 4 units for going round blocks.
        Run((way.x + way.z + 4) / agent->m_Speed);
        EXPECT_LT(Distance(agent->Position(), goal), 0.01f) << "walk " << walk;
        // A walker left behind could press the next one off its goal.
        agent->Self().DestroyNow();
    }
}

}  // namespace
}  // namespace qv
