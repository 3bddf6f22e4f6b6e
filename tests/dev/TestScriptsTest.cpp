/*
 * Runs each of the developer's test scenes on a bare engine and checks what its script does to
 * nodes, components and the log. A test opens its scene from a template, feeds input through
 * Click, Press or the Input service, advances time with Step, Frame or Run, and then reads the
 * result. Input has to be sent before the frame that should see it, because Frame clears the
 * events once the step is done.
 */
#include <gmock/gmock.h>

#include "dev/scripts/AimingTest.h"
#include "dev/scripts/BasicMove.h"
#include "dev/scripts/BroxTEsting.h"
#include "dev/scripts/GameManagerHit.h"
#include "dev/scripts/LightningTest.h"
#include "dev/scripts/Proj.h"
#include "dev/scripts/TestAnimation.h"
#include "dev/scripts/UI_Manager.h"
#include "dev/scripts/VisibleTest.h"
#include "dev/scripts/fly.h"
#include "engine/platform/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "engine/world/Shape.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

using testing::Contains;

/// One test scene of the developer's, on a bare engine.
class TestScenes : public EngineTest {
protected:
    // The name is the end of a template path: "Menu" opens dev/TestScenes/DevMenu. One step has
    // run on return, so tests see the scene after its first frame.
    Ref<Node> Open(std::string_view scene) {
        const Ref<Node> root = Template::Require(std::string("dev/TestScenes/Dev") + std::string(scene)).Instantiate();
        Step();
        return root;
    }

    // Looks at root nodes only; a tagged node below another one is not counted.
    static std::vector<Ref<Node>> RootsTagged(std::string_view tag) {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& root : Node::Roots()) {
            if (root->HasTag(tag)) found.push_back(root);
        }
        return found;
    }

    static void Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
        EXPECT_LT(Distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
    }

    /// Presses and lets go over a point of the scene, as the main camera shows it.
    void Click(Vec3 world) {
        // Scripts see a pointer on the screen, not a point in the world, so the point is projected
        // first. Press and release both fall before the one frame that follows, and the script
        // meets them together.
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        Engine::Get<Input>().PressPointer({screen.x, screen.y});
        Engine::Get<Input>().ReleasePointer({screen.x, screen.y});
        Frame();
    }

    void Press(std::string_view key) {
        Engine::Get<Input>().PressKey(key);
        Engine::Get<Input>().ReleaseKey(key);
        Frame();
    }

    /// A frame of the game, after which the window forgets its events.
    void Frame() {
        // The step comes first: scripts read the events during it, and clearing them earlier would
        // hide the input from them.
        Step();
        Engine::Get<Input>().EndFrame();
    }

    // Records from before a test opens its scene, so lines logged in the scene's first step are
    // included.
    LogCapture m_Log{LogLevel::INFO};
};

TEST_F(TestScenes, ShootingLaysARowAcrossItsFacing) {
    Open("Shooting");
    EXPECT_THAT(m_Log.lines, Contains("Direct (1.00, 0.00, 0.00)"));
    const auto bullets = RootsTagged("Pellet");
    ASSERT_EQ(bullets.size(), 3u);
    // Facing +X, the row runs along -Z to +Z, centred on the shooter.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bullets[i]->Name(), "CB_" + std::to_string(i));
        // Bullets 0, 1 and 2 stand at z 1.25, 1 and 0.75. The index also ties the order of the
        // roots to the names, so both must agree.
        Near(bullets[i]->Position(), Vec3(2, 0, 1 + 0.25f * static_cast<float>(1 - i)));
    }
}

TEST_F(TestScenes, GrenadesFlyApartAndBurstOnTheGround) {
    const Ref<Node> scene = Open("Grenades");
    scene->FindChild("Launcher")->GetComponent<Proj>()->FireGrenade();
    Step();
    // Across the ground they keep their launch: (up + spread) x 2.
    std::vector<Vec2> launches;
    for (const Ref<Proj>& shell : Node::FindAll<Proj>()) {
        // The launcher carries a Proj too; only the shells have a MyRB, so this leaves the
        // launcher out.
        if (shell->MyRB) launches.push_back(Flat(shell->MyRB->m_Velocity));
    }
    // Halved, these are the up and spread sums (0, 1), (1, -1) and (-1, -1). The order in which
    // shells are found does not matter.
    EXPECT_THAT(launches, testing::UnorderedElementsAre(Vec2(0, 2), Vec2(2, -2), Vec2(-2, -2)));

    Run(2.2f);
    EXPECT_EQ(std::ranges::count(m_Log.lines, "Proj hit : Ground"), 3);
    // The shells are gone after their burst, and the one Proj left is the launcher's.
    EXPECT_EQ(Node::FindAll<Proj>().size(), 1u);
    EXPECT_EQ(RootsTagged("Puff").size(), 3u);
    // The puffs are still there 2.2 seconds after the launch step and must have vanished 0.7
    // seconds later.
    Run(0.7f);
    EXPECT_TRUE(RootsTagged("Puff").empty());
}

TEST_F(TestScenes, TheMenuShowsOnePopupAtATime) {
    Open("Menu");
    const Ref<UI_Manager> menu = UI_Manager::instance;
    ASSERT_TRUE(menu);
    // Joins the names of all the open popups, so a comparison with one name also proves that the
    // others are closed: two at once would read "SettingsQuest".
    const auto shown = [&] {
        std::string names;
        for (const Ref<Node>& popup : {menu->SettingsPopup, menu->QuestPopup, menu->EquipPopup, menu->CraftPopup}) {
            if (popup->IsActiveSelf()) names += popup->Name();
        }
        return names;
    };
    menu->Settings();
    EXPECT_EQ(shown(), "Settings");
    menu->Equipment();
    EXPECT_EQ(shown(), "Equip");
    EXPECT_TRUE(menu->ShowE);
    EXPECT_FALSE(menu->ShowS);
    // The close before the flip clears the flag, so pressing it again opens it again.
    menu->Equipment();
    EXPECT_EQ(shown(), "Equip");
    menu->Craft();
    EXPECT_EQ(shown(), "Craft");
    menu->CloseAllPopups();
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(menu->Switcher(false));
}

TEST_F(TestScenes, AnObjectIsDrawnOnlyInTheMainCameraView) {
    const Ref<Node> crate = Open("Visibility")->FindChild("Crate");
    const auto test = crate->GetComponent<VisibleTest>();
    EXPECT_TRUE(test->IsVisible);
    EXPECT_THAT(m_Log.lines, Contains("Visi"));
    // The text is matched just as the script logs it, with no spaces around the node's name.
    EXPECT_THAT(m_Log.lines, Contains("The objectCratehas appeared"));

    crate->SetPosition({0, 0, -20});
    Step(2);
    EXPECT_FALSE(crate->GetComponent<Model>()->IsEnabled());
    EXPECT_FALSE(test->IsVisible);
    // Looks at the last line, not at any line, so nothing may be logged after the crate has left
    // the view.
    EXPECT_EQ(m_Log.lines.back(), "Invi");

    crate->SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(crate->GetComponent<Model>()->IsEnabled());
    EXPECT_TRUE(test->IsVisible);
}

TEST_F(TestScenes, TheEffectViewerStepsThroughItsEffectsAndPlaysThemWhereClicked) {
    const Ref<Node> scene = Open("EffectViewer");
    const auto viewer = scene->FindChild("Viewer")->GetComponent<GameManagerHit>();
    const auto name = [&] { return viewer->text_fx_name->Text(); };
    EXPECT_EQ(name(), "[1] DevSpark");

    Click({-1, 2, 0});
    Step();
    const auto effects = RootsTagged("Effect");
    ASSERT_EQ(effects.size(), 1u);
    // The point has gone to the screen and back to the world, so the tolerance is wider than the
    // default.
    Near(effects[0]->Position(), {-1, 2, 0}, 0.05f);

    struct Case {
        const char* key;
        const char* shown;
    };
    // With two effects a step from either lands on the other, so the expected names alternate, and
    // going past the end of the list has to wrap.
    for (const auto [key, shown] :
         {Case{"X", "[2] DevFlare"}, {"Right", "[1] DevSpark"}, {"Z", "[2] DevFlare"}, {"Left", "[1] DevSpark"}}) {
        Press(key);
        EXPECT_EQ(name(), shown) << key;
    }
    // This click and the next one change the effect, as the keys do, because of where on the
    // screen they fall.
    Click({5, 0, 0});
    EXPECT_EQ(name(), "[2] DevFlare");
    Click({-5.5f, 5, 0});
    EXPECT_EQ(name(), "[1] DevSpark");

    Press("Space");
    EXPECT_EQ(RootsTagged("Effect").size(), 2u);
    // Space plays the effect at the origin, wherever the last click was.
    Near(RootsTagged("Effect").back()->Position(), Vec3(0));

    Click({5, 5, 0});
    Step();
    EXPECT_FALSE(scene->FindChild("Instructions"));
}

TEST_F(TestScenes, AClickKnocksTheWalkerBackForOneFrame) {
    const auto body = Open("Knockback")->FindChild("Walker")->GetComponent<Body>();
    EXPECT_EQ(body->m_Velocity, Vec3(1, 0, 1));
    // Press and release are sent in separate frames here, unlike in Click, because the velocity
    // has to be read between them.
    Engine::Get<Input>().PressPointer({10, 10});
    Frame();
    EXPECT_EQ(body->m_Velocity, Vec3(-9, 0, -9));
    Engine::Get<Input>().ReleasePointer({10, 10});
    Frame();
    EXPECT_EQ(body->m_Velocity, Vec3(1, 0, 1));
}

TEST_F(TestScenes, LightningChainsFromTheRodThroughItsTargets) {
    const auto test = Open("Lightning")->FindChild("Rod")->GetComponent<LightningTest>();
    ASSERT_EQ(test->LightningBolts.size(), 3u);
    Run(0.1f);
    for (size_t i = 0; i < 3; ++i) {
        const BuildLightning& bolt = test->LightningBolts[i];
        ASSERT_EQ(bolt.lineRenderer.size(), 2u);
        const LineRenderer& line = *bolt.lineRenderer[0];
        EXPECT_TRUE(line.IsEnabled());
        // The bolts form a chain: bolt 0 runs from the origin to Targets[0], bolt 1 from
        // Targets[0] to Targets[1], and so on, each starting where the one before it ends.
        Near(line.m_Positions.front(), i == 0 ? Vec3(0) : test->Targets[i - 1]);
        Near(line.m_Positions.back(), test->Targets[i]);
    }
    EXPECT_GT(test->nextRefresh, 0);
}

TEST_F(TestScenes, TheRightHandReachesForWhatIsClicked) {
    const Ref<Node> hero = Open("Aiming")->FindChild("Hero");
    Click({1, 2, 3.5f});
    EXPECT_EQ(m_Log.lines.back(), "Board");
    const auto goal = hero->GetComponent<Animator>()->IKGoal(AimingTest::RIGHT_HAND);
    ASSERT_TRUE(goal);
    Near(*goal, {1, 2, 3.5f}, 0.05f);

    // The arm turns only while a frame is drawn.
    const Ref<Node> arm = hero->FindDescendant(AimingTest::RIGHT_HAND);
    ASSERT_TRUE(arm);
    // Read before posing, so that the last check can tell whether the arm was put back exactly.
    const Quat rest = arm->Rotation();
    {
        // The pose holds for the lifetime of this object; the braces end it before the rotation is
        // compared again.
        PosedScene posed;
        // Both vectors have length one, so a dot product above 0.999 means the arm is less than
        // about 2.6 degrees off the goal.
        EXPECT_GT(Dot(arm->Forward(), Normalized(*goal - arm->Position())), 0.999f);
    }
    EXPECT_EQ(arm->Rotation(), rest);
}

TEST_F(TestScenes, TheBarrelWarnsThenBurstsThenComesBack) {
    const Ref<Node> bench = Open("Barrel")->FindChild("Bench");
    const Ref<Node> barrel = bench->FindChild("Barrel"), radius = bench->FindChild("Radius"),
                    effect = bench->FindChild("Effect");
    const auto shader = [&] { return barrel->GetComponent<Drawable>()->GetMaterial().shader; };
    const std::string plain = shader();
    EXPECT_EQ(bench->GetComponent<BroxTEsting>()->Default, plain);

    bench->GetComponent<BroxTEsting>()->ExplodeBarrel();
    EXPECT_TRUE(radius->IsActiveSelf());
    EXPECT_EQ(shader(), "warning");
    // Brackets the delay of the burst: nothing has happened after 2.9 seconds, and by 3.1 the
    // effect has replaced the barrel and its radius.
    Run(2.9f);
    EXPECT_FALSE(effect->IsActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(effect->IsActiveSelf());
    EXPECT_FALSE(barrel->IsActiveSelf());
    EXPECT_FALSE(radius->IsActiveSelf());
    Run(2);
    EXPECT_TRUE(barrel->IsActiveSelf());
    EXPECT_FALSE(effect->IsActiveSelf());
    EXPECT_EQ(shader(), plain);
}

TEST_F(TestScenes, AxisLogsTheFacingAndFlyDriftsAFixedStepAFrame) {
    Open("Axis");
    EXPECT_THAT(m_Log.lines, Contains("Axis forward (1.00, 0.00, 0.00)"));

    // A component of a lower-case name cannot be written in a template.
    const Ref<Node> kite = Open("Drift")->FindChild("Kite");
    kite->AddComponent<fly>();
    const Vec3 start = kite->Position();
    // One frame is 500 times as long as the other, yet together they must move the kite by 0.8:
    // the drift goes by frames, not by seconds.
    m_Engine.Step(0.5f);
    m_Engine.Step(0.001f);
    Near(kite->Position() - start, {-0.8f, 0, 0});
}

TEST_F(TestScenes, TheMoverSlowsAimsAndFiresFansAtATargetInRange) {
    const Ref<Node> scene = Open("Range");
    const auto mover = scene->FindChild("Mover")->GetComponent<BasicMove>();
    EXPECT_EQ(mover->timer, 1);
    bool aimed = false;
    // Waits for the mover to come into range by itself. The limit of 600 steps makes a mover that
    // never aims fail the assertion below instead of hanging the test.
    for (int i = 0; i < 600 && !aimed; ++i) {
        Step();
        aimed = mover->Aiming;
    }
    ASSERT_TRUE(aimed);
    EXPECT_EQ(mover->Speed, 0.5f);
    EXPECT_EQ(mover->Target, scene->FindChild("Dummy"));
    // It was ready to fire the moment it turned to the target.
    EXPECT_EQ(RootsTagged("Pellet").size(), 5u);
    const Vec3 toTarget = scene->FindChild("Dummy")->Position() - mover->Model->Position();
    // Height is left out, so only the turn on the ground counts, even if the target stands higher
    // or lower than the model.
    EXPECT_GT(Dot(mover->Model->Forward(), Normalized(Vec3(toTarget.x, 0, toTarget.z))), 0.999f);
    // A second fan of five has to follow within 0.55 seconds of the first.
    Run(0.55f);
    EXPECT_EQ(RootsTagged("Pellet").size(), 10u);

    // Far out of range the mover must drop its target and go back to full speed, 60 instead of the
    // 0.5 it keeps while aiming.
    scene->FindChild("Dummy")->SetPosition({0, 0, 100});
    Step(3);
    EXPECT_FALSE(mover->Aiming);
    EXPECT_FALSE(mover->Target);
    EXPECT_EQ(mover->Speed, 60);
}

TEST_F(TestScenes, TheForearmPointsAtTheGoalAndAClickStampsTheRecoil) {
    const Ref<Node> rig = Open("Forearm")->FindChild("Rig");
    const Ref<Node> arm = rig->FindChild("Arm");
    // Turned to the goal, then a quarter turn more by the offset.
    const Vec3 toGoal = Normalized(Vec3(0, 0, 5) - arm->Position());
    EXPECT_GT(Dot(arm->Forward(), TurnedByYaw(toGoal, 90)), 0.999f);

    // Moves the clock away from zero, so that a recoilTimer of zero could not pass for a fresh
    // stamp.
    Run(0.5f);
    Engine::Get<Input>().PressPointer({1, 1});
    Frame();
    EXPECT_NEAR(rig->GetComponent<TestAnimation>()->recoilTimer, Time::Now(), 1e-3);
}

}  // namespace
}  // namespace qv
