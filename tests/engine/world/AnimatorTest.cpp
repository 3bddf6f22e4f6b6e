/*
 * Drives one enemy through triggers and parameters, and checks which events its clips send, when
 * they fall and what pose is drawn. The Animator sits on the child Model, while EventLog on the
 * enemy above offers the operations that the events call and notes their names in order. Step and
 * Run move the clock between setting a trigger and reading the list.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EventLog final : public Component {
public:
    void Expose(Operations& operations) override {
        // The callbacks outlive the loop, so each takes its own copy of the pointer, which leads
        // to a literal that lives as long as the program.
        for (const char* name : {"Strike", "End", "Spit"}) operations(name, [this, name] { heard.push_back(name); });
        operations("Leave", [this] { Self().SetActive(false); });
    }

    std::vector<std::string> heard;
};

class Animation : public EngineTest {
protected:
    Ref<Node> m_Enemy = Make(R"({"children": {"Model": {"rig": "biped",
        "clips": {"lift": {"strike": 0.5, "arm*.x": "0 2@0.5 0"}},
        "states": {"IsAttack": "lift 1 Strike@0.2 End@0.6", "IsAttack AttackType=1": "spit 1 Spit",
                   "IsFire": "shoot 0.2 Spit@0.1", "Flee": "none 1 Leave@0.1 Strike@0.1"},
        "children": {"armR": {"position": [1, 0, 0]}, "armL": {"position": [-1, 0, 0]}}}}})");
    // Members are set up in the order of their declaration, and this one and the next need
    // m_Enemy, so it must stay first.
    Ref<Animator> m_Animator = m_Enemy->GetComponentInChildren<Animator>();
    std::vector<std::string>& m_Heard = m_Enemy->AddComponent<EventLog>()->heard;
};

TEST_F(Animation, EventsFallOnTimeOnceHoweverOftenTheTriggerIsSet) {
    // At 60 frames a second Strike at 0.2 s is due at frame 12, so frame 11 is still silent. All
    // 58 triggers fall inside the one-second clip, and none is kept to play it again.
    for (int frame = 1; frame <= 58; ++frame) {
        m_Animator->SetTrigger("IsAttack");
        m_Animator->SetTrigger("IsHit");
        Step();
        if (frame == 11) EXPECT_THAT(m_Heard, IsEmpty());
        if (frame == 13) EXPECT_THAT(m_Heard, ElementsAre("Strike"));
    }
    Run(2);
    EXPECT_THAT(m_Heard, ElementsAre("Strike", "End"));
    EXPECT_EQ(m_Animator->CurrentState(), "idle");
}

TEST_F(Animation, ParametersPickTheStateAndUnknownOnesAreIgnored) {
    m_Animator->SetTrigger("Nothing");
    m_Animator->SetBool("Nothing", true);
    m_Animator->Play("Nothing");
    EXPECT_FALSE(m_Animator->HasParameter("Nothing"));
    EXPECT_TRUE(m_Animator->HasParameter("IsHit"));

    m_Animator->SetBool("IsMove", true);
    m_Animator->SetTrigger("IsAttack");
    // Set after the trigger but before the next step, the number still picks the state that asks
    // for AttackType=1.
    m_Animator->SetInteger("AttackType", 1);
    Run(1.1f);
    EXPECT_THAT(m_Heard, ElementsAre("Spit"));
    EXPECT_EQ(m_Animator->CurrentState(), "run");

    m_Animator->SetBool("IsMove", false);
    Step();
    EXPECT_EQ(m_Animator->CurrentState(), "idle");
    m_Animator->Play("run");
    Run(1);
    EXPECT_EQ(m_Animator->CurrentState(), "run");
}

TEST_F(Animation, AnotherAttackWaitsForTheLastEvent) {
    m_Animator->SetTrigger("IsAttack");
    Step();
    m_Animator->SetTrigger("IsFire");
    // If IsFire starts right after End, Spit is due at 0.6 + 0.1 = 0.7 s. Waiting for the whole
    // clip would put it at 1.1 s, past this run.
    Run(0.8f);
    EXPECT_THAT(m_Heard, ElementsAre("Strike", "End", "Spit"));
}

TEST_F(Animation, ADeathCutsEverythingUntilTheNextLife) {
    m_Animator->SetTrigger("IsAttack");
    Run(0.3f);
    // End was due at 0.6 s, but the death at 0.3 s drops it. IsFire and Play are then refused
    // until the node is switched off and on, which also puts Speed back to 1.
    m_Animator->SetTrigger("IsDie");
    m_Animator->SetFloat("Speed", 0.5f);
    Run(3);
    m_Animator->SetTrigger("IsFire");
    m_Animator->Play("idle");
    Run(1);
    EXPECT_THAT(m_Heard, ElementsAre("Strike"));
    EXPECT_EQ(m_Animator->CurrentState(), "IsDie");

    m_Enemy->SetActive(false);
    m_Enemy->SetActive(true);
    EXPECT_EQ(m_Animator->CurrentState(), "idle");
    EXPECT_EQ(m_Animator->GetFloat("Speed"), 1);
}

TEST_F(Animation, AnEventThatSwitchesTheNodeOffEndsTheClip) {
    // Leave and Strike share the moment 0.1 s. Leave is named first and switches the node off, so
    // Strike must not follow, not even once the node is active again.
    m_Animator->SetTrigger("Flee");
    Run(0.5f);
    m_Enemy->SetActive(true);
    Run(1);
    EXPECT_THAT(m_Heard, IsEmpty());
}

TEST_F(Animation, FollowsItsSpeedAndThePause) {
    m_Animator->SetFloat("Speed", 0.5f);
    m_Animator->SetTrigger("IsAttack");
    // At half speed this is 0.175 s of the clip, short of Strike at 0.2. The pause adds nothing,
    // and 0.1 s unscaled adds 0.05, which makes 0.225.
    Run(0.35f);
    Time::SetScale(0);
    Run(1);
    EXPECT_THAT(m_Heard, IsEmpty());
    m_Animator->m_IsUnscaled = true;
    Run(0.1f);
    EXPECT_THAT(m_Heard, ElementsAre("Strike"));
}

TEST_F(Animation, TheStrikeIsDrawnAtItsEventAndTheGameSeesOnlyTheRestPose) {
    const Ref<Node> right = m_Enemy->FindDescendant("armR"), left = m_Enemy->FindDescendant("armL");
    m_Animator->SetTrigger("IsAttack");
    Run(0.2f);
    {
        // The pose holds only while this object lives. The clip's strike at phase 0.5 is drawn at
        // the Strike event, though only 0.2 s of the one second have passed. Its offset of 2 gives
        // 1 + 2 = 3 on the right and is mirrored to -3 on the left.
        const PosedScene posed;
        EXPECT_NEAR(right->Position().x, 3, 0.01f);
        EXPECT_NEAR(left->Position().x, -3, 0.01f);
    }
    EXPECT_EQ(right->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(right->Rotation(), Quat());
}

// Posed at a moment of its clips, wherever they stand now, one animator shows how far its model reaches over them.
TEST_F(Animation, OneAnimatorIsPosedAtAnyMomentOfItsClips) {
    const Ref<Node> right = m_Enemy->FindDescendant("armR");
    m_Animator->SetTrigger("IsAttack");
    Run(0.1f);
    for (const auto [phase, x] : {std::pair(0.f, 1.f), {0.5f, 3.f}, {1.f, 1.f}}) {
        const PosedScene posed(*m_Animator, phase);
        EXPECT_NEAR(right->Position().x, x, 0.01f) << phase;
    }
    EXPECT_EQ(right->Position(), Vec3(1, 0, 0));
}

TEST_F(Animation, AKindAddsStatesToThoseItInherits) {
    const auto animator = Make(R"({"extends": "world/Biter", "states": {"IsFire": "spit"}})")->GetComponent<Animator>();
    // IsAttack and IsDie aren't among the states given here and must still be known.
    for (const char* trigger : {"IsAttack", "IsFire", "IsDie"}) EXPECT_TRUE(animator->HasParameter(trigger)) << trigger;
}

TEST_F(Animation, EveryControllerLoadsAndMistakesAreNamed) {
    for (const std::string& path : Assets::List("clips")) {
        EXPECT_NO_THROW(Make(fmt::format(R"({{"rig": "{}"}})", std::filesystem::path(path).stem().string()))) << path;
    }
    for (const auto& [keys, problem] : {
             std::pair(R"("rig": "octopus")", "no controller \"octopus\""),
             {R"("rig": "blob", "states": {"IsAttack": "slap"})", "IsAttack: no clip \"slap\""},
             {R"("rig": "blob", "states": {"IsAttack": "slam 1 Strike@2"})", "falls outside the clip"},
             {R"("clips": {"a": {"head.qx": "0 1"}}, "states": {"A": "a"})", "no channel \"qx\""},
             {R"("clips": {"a": {"with": "a"}}, "states": {"A": "a"})", "includes itself"},
         }) {
        EXPECT_THAT([&] { Make(fmt::format("{{{}}}", keys)); }, testing::ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace qv
