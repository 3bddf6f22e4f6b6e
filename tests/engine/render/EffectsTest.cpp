/*
 * Runs particle systems and trails through simulated time and checks how many particles or points
 * exist, who is playing and what was hit. The tests build nodes from JSON, let Run advance the
 * engine, then read the components. Expected counts belong to the exact time run, so a changed Run
 * changes them too.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Random.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using Effects = EngineTest;

struct Scorched final : Component, ParticleCollisionReceiver {
    void OnParticleCollision(Node& other) override { names.insert(other.Name()); }

    // A set, so a node hit by many flames is still named once.
    std::set<std::string> names;
};

TEST_F(Effects, ParticlesAreBornWhenTheirSystemSays) {
    struct Case {
        const char* fields;
        int living;
        bool isEmitting;
    };
    // With a life of 3 nothing dies within the one second run, so the count is the number born.
    // The looping case bursts at 0, 0.4 and 0.8, giving 15; fractions are not born, so 11 a second
    // for half a second gives 5.
    for (auto [fields, living, isEmitting] : {
             Case{R"("m_Burst": 5)", 5, false},
             {R"("m_Burst": 5, "m_Delay": 2)", 0, true},
             {R"("m_Burst": 5, "m_PlayOnEnable": false)", 0, false},
             {R"("m_Burst": 5, "m_Duration": 0.4, "m_Loop": true)", 15, true},
             {R"("m_Rate": 10.5)", 10, true},
             {R"("m_Rate": 11, "m_Duration": 0.5)", 5, false},
         }) {
        const auto system =
            Make(fmt::format(R"({{"ParticleSystem": {{"m_Life": 3, {}}}}})", fields))->GetComponent<ParticleSystem>();
        Run(1);
        EXPECT_EQ(system->ParticleCount(), living) << fields;
        EXPECT_EQ(system->IsEmitting(), isEmitting) << fields;
    }
}

TEST_F(Effects, PlayAndStopReachChildrenAndLeaveGameplayChanceAlone) {
    // A copy taken before any effect runs. Had the effects drawn from the gameplay stream, its
    // next number would differ from the copy's.
    RandomStream untouched = Random::Stream();
    const Ref<Node> node = Make(R"({"ParticleSystem": {}, "children": {"Fire": {"extends": "fx/Fire"}}})");
    const auto fire = node->Child(0)->GetComponent<ParticleSystem>();
    Run(0.5f);
    node->GetComponent<ParticleSystem>()->Stop();
    EXPECT_TRUE(fire->IsPlaying());
    Run(1);
    EXPECT_FALSE(fire->IsPlaying());
    node->GetComponent<ParticleSystem>()->Play();
    Run(0.5f);
    EXPECT_GT(fire->ParticleCount(), 0);
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(Effects, FlamesEndOnWhatTheyTouchAndReportIt) {
    Make(R"({"children": {"Near": {"position": [0, 0, 3], "layer": "Player", "collider": [1, 3]},
                          "Behind": {"position": [0, 0, 6], "layer": "Player", "collider": [1, 3]}}})");
    const auto scorched =
        Make(R"({"position": [0, 1, 0], "ParticleSystem": {"m_Rate": 20, "m_Spread": "CONE", "m_Angle": 5,
                                   "m_Speed": 10, "m_Life": 1, "m_CollidesWith": ["Player"]}})")
            ->AddComponent<Scorched>();
    // At speed 10 and life 1 a flame could travel 10, well past Behind at 6, so its absence shows
    // that Near stopped them.
    Run(1.5f);
    EXPECT_EQ(scorched->names, std::set<std::string>{"Near"});
}

TEST_F(Effects, ATrailStaysShortAndIsGoneWhenItsNodeIsReused) {
    const Ref<Node> node = Make(R"({"extends": "fx/Trail"})");
    const auto trail = node->GetComponent<TrailRenderer>();
    Run(2);
    EXPECT_GT(trail->PositionCount(), 1);
    EXPECT_LT(trail->PositionCount(), 12);
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace
}  // namespace qv
