/*
 * Checks that a camera's conversions between world and screen agree with each other in windows of
 * several shapes, and which boxes it counts as in view. Cameras are made from JSON and the main
 * one is then looked up through `Camera::Main`.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Display.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ScreenAndWorldPointsAgreeInEveryWindow) {
    Make(R"({"position": [0, 20, -14], "rotation": [55, 0, 0], "Camera": {}})");
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point(2, 0, 3);
    for (bool isOrthographic : {false, true}) {
        for (glm::ivec2 window : {glm::ivec2(540, 960), {540, 1200}, {1600, 960}}) {
            camera->m_IsOrthographic = isOrthographic;
            Engine::Get<Display>().SetSize(window);
            const Vec3 screen = camera->WorldToScreenPoint(point);
            EXPECT_NEAR(screen.x - window.x / 2.0f, isOrthographic ? 192 : 101, 1)
                << "the same width is always in view";
            // The middle of the view meets the ground near z = -14 + 20 / tan 55°, about 0. A
            // point at z = 3 lies beyond that and so higher up, where y is smaller.
            EXPECT_LT(screen.y, window.y / 2.0f);
            EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
            const CameraRay ray = camera->ScreenPointToRay(screen);
            // The cross product shrinks to zero as the point nears the ray's line.
            EXPECT_LT(Length(Cross(ray.direction, point - ray.origin)), 1e-2f);
        }
    }
}

TEST_F(Cameras, SeesBoxesThatReachIntoItsView) {
    // A camera that draws to a named target does not become the main one.
    Make(R"({"Camera": {"m_Target": "preview"}})");
    EXPECT_FALSE(Camera::Main());
    Make(R"({"Camera": {}})");
    EXPECT_TRUE(Camera::Main()->Sees({0, 0, 10}));
    EXPECT_FALSE(Camera::Main()->Sees({0, 0, -10}, Vec3(2)));
    // The same centre is out of view with a small box and in view with a larger one that reaches
    // inside.
    EXPECT_FALSE(Camera::Main()->Sees({4, 0, 10}, Vec3(1)));
    EXPECT_TRUE(Camera::Main()->Sees({4, 0, 10}, Vec3(5)));
}

}  // namespace
}  // namespace qv
