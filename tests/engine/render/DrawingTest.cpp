#include "engine/platform/Window.h"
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

class Drawing : private GlContext, public EngineTest {
protected:
    static Picture Capture() { return Engine::Get<Renderer>().Capture(SIZE); }
};

bool IsRed(glm::u8vec4 color) {
    return color.r > 200 && color.b < 120;
}

bool IsBlue(glm::u8vec4 color) {
    return color.b > 200 && color.r < 120;
}

TEST_F(Drawing, NearerModelsCoverFartherOnesAndAFlashShows) {
    Make(R"({"position": [0, 0, -10], "Camera": {}})");
    const auto flag = Make(R"({"model": "test_flag", "position": [1, 0, 0]})")->GetComponent<Model>();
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
    EXPECT_LT(icon.At(50, 3).r, 50);
    EXPECT_GT(icon.At(50, 3).a, 200);
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_TRUE(RenderedSprites::Exists("model:test_flag:rust#2"));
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
    flag->Rotate({0, 0, 180});
    EXPECT_TRUE(IsBlue(Capture().At(270, 400)));
}

TEST_F(Drawing, TheShowcaseWalksRoundItsObstacleUnderAPopupInSixScripts) {
    const Ref<Node> walker = Template::Require("Showcase").Instantiate()->FindChild("Walker");
    const Vec3 goal(-1, 0, 0.5f);
    walker->GetComponent<NavAgent>()->SetDestination(goal);
    walker->GetComponent<Animator>()->SetBool("IsMove", true);
    Run(1.5f);
    EXPECT_GT(walker->Position().x, 1.3f);
    const Picture walking = Capture();
    walking.SavePng(std::filesystem::temp_directory_path() / "quorvane-showcase.png");
    EXPECT_EQ(Capture().pixels, walking.pixels) << "drawing changes nothing";

    Run(3);
    EXPECT_LT(Distance(walker->Position(), goal), 0.1f);
    EXPECT_NE(Capture().pixels, walking.pixels);
    const std::vector<InspectedNode> shown = Engine::Get<Interface>().Inspect();
    EXPECT_GE(shown.size(), 6);
    for (const InspectedNode& node : shown) EXPECT_FALSE(node.overflow) << node.text;
}

}  // namespace
}  // namespace qv
