#include "CoreTest.h"
#include "core/camera/CameraFollower.h"
#include "core/camera/CameraShaker.h"
#include "core/effects/MotionEffects.h"
#include "core/pools/PrefabManager.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/world/Animator.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

using Cameras = CoreTest;

/// The battle camera after `target`, inside a room `halfWidth` either side of the middle, framing inside the
/// middle of its picture.
struct FramingCamera {
    FramingCamera(Ref<Node> target, float halfWidth)
        : follower(Template::Require("BattleCamera").Make<CameraFollower>()),
          lens(follower->Self().GetComponentInChildren<Camera>()) {
        follower->target = target;
        follower->minX = -halfWidth, follower->maxX = halfWidth;
        follower->minZ = -40, follower->maxZ = 40;
        follower->m_ClearArea = {{0.05f, 0.25f}, {0.95f, 0.75f}};
    }
    bool IsClear(Vec3 point, float slack = 0.001f) const {
        return follower->m_ClearArea.Grown(Vec2(slack)).Contains(Vec2(lens->WorldToViewportPoint(point)));
    }

    Ref<CameraFollower> follower;
    Ref<Camera> lens;
};

TEST_F(Cameras, FollowInsideTheRoomAndShake) {
    const auto follower = Template::Require("BattleCamera").Make<CameraFollower>();
    const float height = follower->Position().y;
    follower->target = Make(R"({"position": [9, 0, 20]})");
    follower->maxX = 2;
    follower->maxZ = 50;
    Run(4);
    EXPECT_LT(Distance(follower->Position(), Vec3(2, height, 20 - follower->CamZOffeset)), 0.001f);

    const auto shaker = follower->GetComponent<CameraShaker>();
    for (int i = 0; i < 30; ++i) {
        shaker->Shake();
        Step(2);
        ASSERT_TRUE(shaker->m_Animator->CurrentState().starts_with("Shake"));
        Run(1);
    }
}

// Given more to keep in view, the camera frames it with its target inside the clear part of the picture, draws
// back when they lie too far apart for that, keeps the target when even that is not enough, and comes down to its own
// height once there is nothing more.
TEST_F(Cameras, FrameWhatTheyAreToKeepInViewAndDrawBackOnlyAsFarAsNeeded) {
    const FramingCamera camera(Make(R"({"position": [0, 0, -6]})"), 3);
    const auto& follower = camera.follower;
    const float height = follower->Position().y;
    struct Case {
        Vec3 kept;
        bool drawsBack;
        bool fits;
    };
    // Too far to fit even drawn back, the point gives way to the target, which stays in view.
    for (const auto& [kept, drawsBack, fits] :
         {Case{{-4, 0, 6}, false, true}, Case{{5, 0, 14}, true, true}, Case{{4, 0, 60}, true, false}}) {
        follower->m_KeepInView = {kept};
        Run(4);
        EXPECT_EQ(camera.IsClear(kept), fits) << kept.z;
        EXPECT_TRUE(camera.IsClear(follower->target->Position())) << kept.z;
        EXPECT_EQ(follower->Position().y > height + 0.5f, drawsBack) << kept.z;
    }
    follower->m_KeepInView.clear();
    Run(4);
    EXPECT_LT(Distance(follower->Position(), Vec3(0, height, -6 - follower->CamZOffeset)), 0.001f);
}

// Once the far point has come near, the camera stays drawn back for a moment before it comes in, so that the picture
// does not breathe in and out with every blow of a boss.
TEST_F(Cameras, StayDrawnBackForAMomentOnceTheyNeedLess) {
    const FramingCamera camera(Make(R"({"position": [0, 0, -6]})"), 3);
    const auto& follower = camera.follower;
    const float height = follower->Position().y;
    follower->m_KeepInView = {{5, 0, 14}};
    Run(4);
    const float drawnBack = follower->Position().y;
    ASSERT_GT(drawnBack, height + 0.5f);
    follower->m_KeepInView = {{-2, 0, 2}};
    Run(0.6f);
    EXPECT_NEAR(follower->Position().y, drawnBack, 0.01f);
    Run(4);
    EXPECT_LT(follower->Position().y, height + 0.01f);
}

// What is kept only if there is room (a boss's spread legs) gives way before what must be kept (its body), which in
// turn gives way to the target; what is kept if there is more room (the sweep of the legs as the boss turns) gives way
// first of all.
TEST_F(Cameras, GiveUpWhatIsKeptIfThereIsRoomFirst) {
    const FramingCamera camera(Make(R"({"position": [0, 0, -6]})"), 3);
    const auto& follower = camera.follower;
    struct Case {
        Vec3 kept, ifRoom, ifMoreRoom;
        bool isKept, hasRoom, hasMoreRoom;
    };
    for (const auto& [kept, ifRoom, ifMoreRoom, isKept, hasRoom, hasMoreRoom] :
         {Case{{2, 0, 4}, {-4, 0, 6}, {-3, 0, 5}, true, true, true},
          Case{{2, 0, 4}, {-4, 0, 6}, {0, 0, -30}, true, true, false},
          Case{{0, 0, 12}, {0, 0, -30}, {0, 0, -30}, true, false, false}}) {
        follower->m_KeepInView = {kept};
        follower->m_KeepInViewIfRoom = {ifRoom};
        follower->m_KeepInViewIfMoreRoom = {ifMoreRoom};
        Run(4);
        const std::string row =
            std::to_string(kept.z) + " " + std::to_string(ifRoom.z) + " " + std::to_string(ifMoreRoom.z);
        EXPECT_EQ(camera.IsClear(kept), isKept) << row;
        EXPECT_EQ(camera.IsClear(ifRoom), hasRoom) << row;
        EXPECT_EQ(camera.IsClear(ifMoreRoom), hasMoreRoom) << row;
        EXPECT_TRUE(camera.IsClear(follower->target->Position())) << row;
    }
}

// A far boss's limbs that fit only from farther than the camera draws back for the rest, such as a dragon rearing
// high, take it back that far; the room that they sweep as the boss turns, which only steadies the picture, does not,
// and limbs that fit from nowhere leave it where the rest fits.
TEST_F(Cameras, DrawBackFartherForWhatIsDrawnThanForTheRoomItSweeps) {
    const FramingCamera camera(Make(R"({"position": [0, 0, -6]})"), 3);
    const auto& follower = camera.follower;
    const float height = follower->Position().y;
    const Vec3 near(0, 0, 0), far(0, 0, 17), outOfReach(0, 0, 60);
    struct Case {
        Vec3 ifRoom, ifMoreRoom;
        bool isFarKept;
    };
    for (const auto& [ifRoom, ifMoreRoom, isFarKept] :
         {Case{far, near, true}, Case{near, far, false}, Case{outOfReach, near, false}}) {
        follower->m_KeepInView = {near};
        follower->m_KeepInViewIfRoom = {ifRoom};
        follower->m_KeepInViewIfMoreRoom = {ifMoreRoom};
        Run(4);
        EXPECT_EQ(camera.IsClear(far), isFarKept) << isFarKept;
        EXPECT_EQ(follower->Position().y > height * follower->m_MaxDrawBack + 0.01f, isFarKept) << isFarKept;
        EXPECT_LE(follower->Position().y, height * follower->m_MaxDrawBackIfRoom + 0.01f) << isFarKept;
        EXPECT_TRUE(camera.IsClear(near) && camera.IsClear(follower->target->Position())) << isFarKept;
    }
}

// A boss that keeps pace with the hero across the room stays in the clear part of the picture all the way: the
// camera is not left behind by its easing.
TEST_F(Cameras, KeepUpWithWhatTheyKeepInView) {
    const Ref<Node> hero = Make(R"({"position": [-8, 0, -2]})");
    const FramingCamera camera(hero, 20);
    const auto& follower = camera.follower;
    // The boss stands too far right for the plain view, so the camera frames it right at the edge.
    const Vec3 apart(7, 0, 6);
    follower->m_KeepInView = {hero->Position() + apart};
    Run(3);
    int steps = 0, outside = 0;
    for (; steps < 120; ++steps) {
        hero->SetPosition(hero->Position() + Vec3(FRAME * 6, 0, 0));
        follower->m_KeepInView = {hero->Position() + apart};
        Step();
        // The camera moves in fixed steps, the boss here in frames.
        outside += !camera.IsClear(follower->m_KeepInView.front(), 0.02f);
    }
    EXPECT_EQ(outside, 0) << "of " << steps << " steps";
}

// While the camera is still climbing to the distance that a far boss needs, it sees less than it will from there: a
// hero running off to the side must stay in the clear part of the picture from the height that it has now.
TEST_F(Cameras, KeepTheTargetInViewWhileTheyDrawBack) {
    const Ref<Node> hero = Make(R"({"position": [0, 0, -2]})");
    const FramingCamera camera(hero, 40);
    const auto& follower = camera.follower;
    follower->m_KeepInView = {{-16, 0, 8}};
    int steps = 0, outside = 0;
    for (; steps < 90; ++steps) {
        hero->SetPosition(hero->Position() + Vec3(FRAME * 6, 0, 0));
        Step();
        // The camera moves in fixed steps, the hero here in frames.
        outside += !camera.IsClear(hero->Position(), 0.02f);
    }
    EXPECT_EQ(outside, 0) << "of " << steps << " steps";
}

TEST_F(Cameras, GlideRoundTheViewpoints) {
    const Ref<Node> rig = Make(R"({"children": {"View1": {"position": [1, 0, 0]}, "View2": {"position": [0, 5, 0]},
        "Lens": {"CamWorld": {"Worlds": "View*", "MoveSpeed": 2}}}})");
    const Ref<Node> lens = rig->FindChild("Lens");
    for (const Vec3& viewpoint : {Vec3(0, 5, 0), Vec3(1, 0, 0)}) {
        lens->Call("WorldButton");
        Run(0.55f);
        EXPECT_LT(Distance(lens->Position(), viewpoint), 1e-5f);
    }
}

using Effects = CoreTest;

TEST_F(Effects, SwingThereAndBack) {
    const Ref<Node> node = Make(R"({"SpriteRenderer": {}, "FloatTween": {"duration": 2, "pinpong": true},
        "ScaleTween": {"to": 3, "duration": 2}})");
    for (const float progress : {0.5f, 1.f, 0.5f, 0.f, 0.5f}) {
        Run(1);
        EXPECT_NEAR(node->GetComponent<FloatTween>()->value(), progress, 0.05f);
        EXPECT_NEAR(node->LocalScale().y, 1 + 2 * progress, 0.1f);
    }
}

TEST_F(Effects, DestroyThemselvesUnlessToldNever) {
    const Ref<Node> brief = Make(R"({"AutoDestroy": {}})");
    const Ref<Node> lasting = Make(R"({"SelfDestruct": {"selfdestruct_in": 0}})");
    Run(2.9f);
    EXPECT_TRUE(brief);
    Run(0.2f);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
}

TEST_F(Effects, OfBloodFollowTheBloodMode) {
    const auto game = Add<GameManager>();
    const auto prefabs = Template::Require("managers/PrefabManager").Make<PrefabManager>();
    game->SetEnabled(false);
    EXPECT_FALSE(prefabs->SpawnBloodPool({}));

    game->SetBloodType(BloodLifeType::AUTO_DEACTIVE);
    const Ref<Node> decal = prefabs->SpawnBloodPool({});
    Run(6.1f);
    EXPECT_FALSE(decal->IsActive());

    // Neither a finished fade nor one that was cut short touches the decal's next use.
    prefabs->SpawnBloodPool({});
    prefabs->DespawnBlood();
    game->SetBloodType(BloodLifeType::NO_AUTO_DEACTIVE);
    ASSERT_EQ(prefabs->SpawnBloodPool({}), decal);
    Run(7);
    EXPECT_TRUE(decal->IsActive());
    EXPECT_GT(decal->GetComponent<SpriteRenderer>()->GetColor().a, 0.5f);
}

}  // namespace
}  // namespace qv
