/*
 * Checks routines and tweens by stepping the engine a known number of frames or seconds and
 * looking at what has happened by then. Counter supplies small routines that count, fail or wait,
 * and the fixture keeps one Counter on a node whose deactivation or destruction must end them.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

class Counter final : public Component {
public:
    int count = 0;

    Routine CountEvery(float seconds) {
        // Counts before the first wait, so starting the routine already gives 1. It has no end of
        // its own and must be stopped from outside.
        for (;;) {
            ++count;
            co_await Seconds(seconds);
        }
    }

    Routine FailLater() {
        // Waiting a frame first moves the throw out of StartRoutine and into a later step.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine CountAfter(Routine first) {
        co_await first;
        ++count;
    }

    Routine Sleep(Wait wait) { co_await wait; }
};

class Waiting : public EngineTest {
protected:
    Ref<Node> m_Node = Node::Create("Owner");
    Ref<Counter> m_Counter = m_Node->AddComponent<Counter>();
};

TEST_F(Waiting, ARoutineRunsAtOnceThenOnScaledTime) {
    m_Counter->StartRoutine(m_Counter->CountEvery(0.5f));
    EXPECT_EQ(m_Counter->count, 1);
    // The counts fit steps of 1/60 s: 29 of them make about 0.483 s, and the 30th reaches 0.5.
    Step(29);
    EXPECT_EQ(m_Counter->count, 1);
    Step();
    EXPECT_EQ(m_Counter->count, 2);

    // The endless routine from above is still running but frozen at scale 0, so the third count
    // can come only from the wait in real seconds.
    Time::SetScale(0);
    m_Counter->StartRoutine(m_Counter->CountAfter(m_Counter->Sleep(RealSeconds(0.5f))));
    Run(2);
    EXPECT_EQ(m_Counter->count, 3);
}

TEST_F(Waiting, ARoutineStopsForGoodInEachWay) {
    const std::function<void(RoutineHandle&)> ways[] = {
        [](RoutineHandle& handle) { handle.Stop(); },
        [this](RoutineHandle&) { m_Counter->StopAllRoutines(); },
        [this](RoutineHandle&) {
            // Switching the node back on shows that the routine is ended, not paused.
            m_Node->SetActive(false);
            m_Node->SetActive(true);
        },
    };
    for (const auto& stop : ways) {
        m_Counter->count = 0;
        RoutineHandle handle = m_Counter->StartRoutine(m_Counter->CountEvery(0));
        Step();
        stop(handle);
        Step(3);
        // One count at the start and one from the single step; the three steps after the stop add
        // none.
        EXPECT_EQ(m_Counter->count, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
    // The outer routine waits on one that never finishes, so only the node's destruction can end
    // it.
    const RoutineHandle orphan = m_Counter->StartRoutine(m_Counter->CountAfter(m_Counter->CountEvery(0)));
    m_Node->DestroyNow();
    Step(2);
    EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(Waiting, AFailingInnerRoutineEndsItsCaller) {
    ExpectedFaults faults;
    m_Counter->StartRoutine(m_Counter->CountAfter(m_Counter->FailLater()));
    Step(3);
    EXPECT_EQ(m_Counter->count, 0);
    EXPECT_THAT(faults.lines, testing::ElementsAre(testing::HasSubstr("Counter on Owner: broken")));
}

TEST_F(Waiting, ATweenCompletesOnceUnlessItIsKilledOrOrphaned) {
    int completions = 0;
    const Action complete{m_Node, [&] { ++completions; }};
    Tween::Scale(m_Node, 2, 0).OnComplete(complete);
    Tween::Move(m_Node, {9, 9, 9}, 0.1f).OnComplete(complete).Kill();
    const Ref<Node> doomed = Node::Create("Doomed");
    // The action belongs to m_Node, which lives on, so it is the loss of the tween's target that
    // keeps this one silent.
    Tween::Move(doomed, {1, 0, 0}, 0.1f).OnComplete(complete);
    doomed->Destroy();
    Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_Node->LocalScale(), Vec3(2));
    EXPECT_EQ(m_Node->Position(), Vec3(0));
}

TEST_F(Waiting, TheLaterTweenOfAPropertyWins) {
    bool hasFirstCompleted = false;
    Tween::Move(m_Node, {10, 0, 0}, 1).OnComplete(m_Node, [&] { hasFirstCompleted = true; });
    // Ends at about 0.3 s, long before the first tween, which from then on must not write the
    // position yet still completes after its full second.
    Tween::Move(m_Node, {0, 0, 3}, 0.2f).SetDelay(0.1f);
    Run(1.1f);
    EXPECT_EQ(m_Node->Position(), Vec3(0, 0, 3));
    EXPECT_TRUE(hasFirstCompleted);
}

TEST_F(Waiting, JumpsAndYoyosEndExactly) {
    const Vec3 landing{0.3f, 0, 7.7f};
    Tween::Jump(m_Node, landing, 4, 1, 1);
    Tween::Scale(m_Node, 3, 0.25f).SetLoops(2, LoopType::YOYO);
    // Halfway through the jump y is at its peak of 4, as start and landing both lie at 0.
    Run(0.5f);
    EXPECT_NEAR(m_Node->Position().y, 4, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(m_Node->Position(), landing);
    EXPECT_EQ(m_Node->LocalScale(), Vec3(1));
}

TEST(Easing, TheCircularEaseInFollowsAQuarterCircle) {
    struct Case {
        float t, expected;
    };
    // The curve is 1 - sqrt(1 - t * t): for 0.8 that is 1 - sqrt(0.36) = 0.4.
    for (auto [t, expected] : {Case{0, 0}, {0.5f, 0.1339746f}, {0.8f, 0.4f}, {0.99f, 0.8589f}, {1, 1}}) {
        EXPECT_NEAR(Eased(Ease::IN_CIRC, t), expected, 1e-4f) << t;
    }
}

}  // namespace
}  // namespace qv
