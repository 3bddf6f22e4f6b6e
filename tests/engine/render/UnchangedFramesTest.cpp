/*
 * Checks that the renderer skips a frame when nothing in the picture has changed, and draws again
 * when something has. Draws steps the engine and reports whether the renderer drew. A drawn frame
 * uses up the change that caused it, so calls come in pairs: true after a change, then false.
 */
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

constexpr glm::ivec2 SIZE{540, 960};

/// A base of its own, so that the context outlives the engine.
struct GlContext {
    Window window{Window::Kind::OFFSCREEN, "test", SIZE};
};

// Bases are built in the order written and destroyed in reverse, so GlContext must stay first: the
// window is there before the engine starts and goes after it has ended.
class UnchangedFrames : private GlContext, public EngineTest {
protected:
    /// Whether a frame had to be drawn, after a step that moved nothing.
    bool Draws() {
        Step();
        return Engine::Get<Renderer>().Draw(SIZE);
    }
};

TEST_F(UnchangedFrames, AreNotDrawnAgainUntilSomethingInThemChanges) {
    Make(R"({"position": [0, 0, -10], "Camera": {}})");
    const Ref<Node> flag = Make(R"({"model": "test_flag"})");
    const Ref<Node> canvas = Make(R"({"canvas": 0, "children": {"Score": {"rect": "400 100", "text": "12"}}})");
    const Ref<Label> score = canvas->FindChild("Score")->GetComponent<Label>();
    Renderer& renderer = Engine::Get<Renderer>();
    ASSERT_TRUE(Draws());
    EXPECT_FALSE(Draws());

    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The cases run in order on the same scene and build on each other: the canvas must be hidden
    // before it can be shown again.
    const Case cases[] = {
        {"a model moves", [&] { flag->SetPosition({1, 0, 0}); }},
        {"a model turns", [&] { flag->Rotate({0, 0, 90}); }},
        {"a text changes", [&] { score->SetText("13"); }},
        {"a screen is hidden", [&] { canvas->SetActive(false); }},
        {"it is shown again", [&] { canvas->SetActive(true); }},
        {"the window lost its picture", [&] { renderer.Invalidate(); }},
    };
    for (const Case& changing : cases) {
        changing.make();
        EXPECT_TRUE(Draws()) << changing.change;
        EXPECT_FALSE(Draws()) << "after " << changing.change;
    }
    const long drawn = renderer.DrawnFrames();
    // Called without a step, so nothing but the viewport differs from the last frame.
    EXPECT_TRUE(renderer.Draw(SIZE, {0, 0, SIZE.x / 2, SIZE.y / 2})) << "a smaller viewport";
    EXPECT_EQ(renderer.DrawnFrames(), drawn + 1);
}

TEST_F(UnchangedFrames, ThatPulseOrShowAMovingCamerasPictureAreDrawnEveryTime) {
    Make(R"({"position": [0, 0, -10], "Camera": {}})");
    const Ref<Node> glow = Make(R"({"Scenery": {"m_Parts": ["box 1 @0,0,0 red glow pulse"]}})");
    EXPECT_TRUE(Draws());
    EXPECT_TRUE(Draws()) << "a pulse changes with time";
    // Must go before the next part, as its pulse would have every frame drawn and the expected
    // false could not come.
    glow->DestroyNow();

    Make(R"({"position": [0, 0, -3], "Camera": {"m_Target": "flag"}})");
    const Ref<Node> flag = Make(R"({"model": "test_flag", "position": [0, 0, 0]})");
    // The image asks for the camera by its target, so the name here must match the m_Target above.
    Make(R"({"canvas": 0, "children": {"Preview": {"rect": "800 800", "image": "camera:flag"}}})");
    EXPECT_TRUE(Draws());
    EXPECT_FALSE(Draws()) << "the other camera sees the same";
    flag->Rotate({0, 0, 180});
    EXPECT_TRUE(Draws()) << "the other camera sees the flag turn";
}

}  // namespace
}  // namespace qv
