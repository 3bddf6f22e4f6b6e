/*
 * Draws small scenes into an offscreen window and checks the pixels that come out: depth, material
 * effects, icons, camera screens and a whole showcase. `Drawing` captures pictures through the
 * renderer, while `WindowDrawing` reads the window itself to compare a frame drawn straight into
 * it with a copied one. Scenes move only when a test steps or runs the engine, so two draws in
 * between show the same moment.
 */
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderedSprites.h"
#include "engine/render/Renderer.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/ModelIcon.h"
#include "engine/ui/Interface.h"
#include "engine/world/Animator.h"
#include "engine/world/NavAgent.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

constexpr glm::ivec2 SIZE{540, 960};

/// A base of its own, so that the context outlives the engine.
struct GlContext {
    Window window{Window::Kind::OFFSCREEN, "test", SIZE};
};

// Bases are built in the order listed and torn down in reverse, so `GlContext` must stay first.
class Drawing : private GlContext, public EngineTest {
protected:
    static Picture Capture() { return Engine::Get<Renderer>().Capture(SIZE); }
};

// Green is not looked at, here or in `IsBlue`.
bool IsRed(glm::u8vec4 color) {
    return color.r > 200 && color.b < 120;
}

bool IsBlue(glm::u8vec4 color) {
    return color.b > 200 && color.r < 120;
}

TEST_F(Drawing, NearerModelsCoverFartherOnesAndAFlashShows) {
    Make(R"({"position": [0, 0, -10], "Camera": {}})");
    const auto flag = Make(R"({"model": "test_flag", "position": [1, 0, 0]})")->GetComponent<Model>();
    // The far flag is turned half round, so its blue half is on top. Row 420 lies just above the
    // middle, 480, where the near flag shows red and the far one, visible beside it, blue.
    Make(R"({"model": "test_flag", "position": [0, 0, 2], "rotation": [0, 0, 180], "scale": 3})");
    const Picture plain = Capture();
    EXPECT_TRUE(IsRed(plain.At(400, 420)));
    EXPECT_TRUE(IsBlue(plain.At(140, 420)));

    flag->m_Material.SetColor("Shader_Color", {0, 1, 0});
    flag->m_Material.SetFloat("FresnelOn", 1);
    EXPECT_GT(Capture().At(400, 420).g, plain.At(400, 420).g + 50);
}

TEST_F(Drawing, IconsAreUprightAndOutlined) {
    const Picture icon = ModelIcon::Parse("test_flag")->Render(100);
    EXPECT_TRUE(IsRed(icon.At(50, 25)));
    EXPECT_TRUE(IsBlue(icon.At(50, 75)));
    // Near the top edge the icon is dark yet opaque, which is the outline, and the corner beyond
    // it is clear.
    EXPECT_LT(icon.At(50, 3).r, 50);
    EXPECT_GT(icon.At(50, 3).a, 200);
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_TRUE(RenderedSprites::Exists("model:test_flag:rust#2"));
    // Each name has one part that cannot be resolved: the model, what follows it, the number after
    // "#", or the effect.
    for (const char* name : {"model:ghost", "model:test_flag:ghost", "model:test_flag#x", "fx:ghost"}) {
        EXPECT_FALSE(RenderedSprites::Exists(name)) << name;
    }
}

TEST_F(Drawing, AScreenShowsWhatAnotherCameraSeesNow) {
    Make(R"({"position": [0, 0, -3], "Camera": {"m_Target": "flag"}})");
    const Ref<Node> flag = Make(R"({"model": "test_flag"})");
    Make(R"({"canvas": 0, "children": {"Preview": {"rect": "800 800", "image": "camera:flag"}}})");
    Step();
    EXPECT_TRUE(IsRed(Capture().At(270, 400)));
    // No step comes between the turn and the capture, so the capture itself must draw the other
    // camera's view afresh.
    flag->Rotate({0, 0, 180});
    EXPECT_TRUE(IsBlue(Capture().At(270, 400)));
}

TEST_F(Drawing, TheShowcaseWalksRoundItsObstacleUnderAPopupInSixScripts) {
    const Ref<Node> walker = Template::Require("Showcase").Instantiate()->FindChild("Walker");
    const Vec3 goal(-1, 0, 0.5f);
    walker->GetComponent<NavAgent>()->SetDestination(goal);
    walker->GetComponent<Animator>()->SetBool("IsMove", true);
    Run(1.5f);
    // The goal lies at x = -1, so being beyond 1.3 midway shows the detour round the obstacle.
    EXPECT_GT(walker->Position().x, 1.3f);
    const Picture walking = Capture();
    walking.SavePng(std::filesystem::temp_directory_path() / "quorvane-showcase.png");
    EXPECT_EQ(Capture().pixels, walking.pixels) << "drawing changes nothing";

    // By now the walker has arrived, so the picture must differ from the one taken on the way.
    Run(3);
    EXPECT_LT(Distance(walker->Position(), goal), 0.1f);
    EXPECT_NE(Capture().pixels, walking.pixels);
    const std::vector<InspectedNode> shown = Engine::Get<Interface>().Inspect();
    EXPECT_GE(shown.size(), 6);
    // No text in the interface may be too large for its place.
    for (const InspectedNode& node : shown) EXPECT_FALSE(node.overflow) << node.text;
}

/// A window twice as wide as the picture, to hold a frame drawn straight into it beside one copied into it.
struct WideGlContext {
    Window window{Window::Kind::OFFSCREEN, "test", {2 * SIZE.x, SIZE.y}};
};

class WindowDrawing : private WideGlContext, public EngineTest {
protected:
    /// What the window shows in `SIZE` pixels from that corner.
    static Picture Shown(glm::ivec2 corner) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(SIZE.x) * SIZE.y * 4);
        // Framebuffer 0 is the window's own. OpenGL counts from the lower left and hands over the
        // bottom row first, hence `FromBottomUp`.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(corner.x, corner.y, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return Picture::FromBottomUp(SIZE, std::move(pixels));
    }

    /// The pixels of which a channel differs by more than a level.
    static int Differing(const Picture& one, const Picture& other) {
        // Both pictures must have the same size, as the first one sets the range. Alpha is
        // skipped, and the `break` counts a pixel once however many of its channels differ.
        int count = 0;
        for (std::size_t i = 0; i < one.pixels.size(); i += 4) {
            for (std::size_t channel = i; channel < i + 3; ++channel) {
                if (std::abs(one.pixels[channel] - other.pixels[channel]) > 1) {
                    ++count;
                    break;
                }
            }
        }
        return count;
    }
};

TEST_F(WindowDrawing, AFrameThatFillsItsPlaceIsDrawnStraightAsItWouldBeCopied) {
    Template::Require("Showcase").Instantiate();
    Run(0.5f);
    Renderer& renderer = Engine::Get<Renderer>();

    ASSERT_TRUE(renderer.Draw(SIZE));
    EXPECT_EQ(renderer.CopiedFrames(), 0) << "one sample, and the picture fills the part of the window it is given";
    // Read before the next draws, the first of which covers this same part of the window.
    const Picture straight = Shown({0, 0});

    struct Case {
        const char* why;
        glm::ivec2 size;
        glm::ivec4 viewport;
    };
    // The first case stretches 270 by 480 pixels over 540 by 960. The second fills the right half
    // of the window, which is compared with `straight` at the end.
    const Case copied[] = {
        {"stretched over more pixels than it has", SIZE / 2, {0, 0, SIZE.x, SIZE.y}},
        {"beside the window's corner", SIZE, {SIZE.x, 0, SIZE.x, SIZE.y}},
    };
    for (const auto& [why, size, viewport] : copied) {
        const long before = renderer.CopiedFrames();
        // Nothing in the scene has changed since the last draw, so the renderer is told to draw
        // anew.
        renderer.Invalidate();
        EXPECT_TRUE(renderer.Draw(size, viewport)) << why;
        EXPECT_EQ(renderer.CopiedFrames(), before + 1) << why;
    }
    // The window's picture has no alpha, and the software rasteriser blends into it by other code than into the
    // surface's: here and there a level apart, and an edge's pixel or two the other way.
    EXPECT_LE(Differing(Shown({SIZE.x, 0}), straight), 10);
}

}  // namespace
}  // namespace qv
