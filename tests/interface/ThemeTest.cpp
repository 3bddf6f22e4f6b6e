/*
 * Puts templates on an empty stage and checks what is drawn: the gallery screens through their
 * inspected nodes, and small templates written as JSON through the colours of captured pixels. A
 * template is instantiated, a step is run, and then the nodes or the picture are read, so a check
 * made before the step would miss the change.
 */
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class Theme : public testing::Test {
protected:
    Theme() { m_Game.StartEmpty(); }

    static void Show(const std::string& name) { Template::Require(name).Instantiate(); }

    /// Leaves the picture beside the test program, to be looked at.
    void Keep(const std::string& name) { m_Game.SaveShot(Assets::ShareFolder() / "../.." / (name + ".png")); }

    Harness m_Game{{.engine = {{Assets::ShareFolder() / "assets", FixturesFolder() / "assets"}}}};
};

TEST_F(Theme, EveryPartAndScriptFitsAndDraws) {
    Show("ThemeGallery");
    m_Game.Step();
    Keep("theme-gallery");
    m_Game.Tap("Sort");
    m_Game.Step();
    Keep("theme-dropdown");
    m_Game.Tap("By level");
    EXPECT_EQ(m_Game.TextOf("Sort"), "By level");

    Show("ScriptGallery");
    m_Game.Step();
    Keep("theme-scripts");
    for (const InspectedNode& node : m_Game.Ui()) EXPECT_FALSE(node.overflow) << node.path;
    EXPECT_EQ(m_Game.TextOf("Vietnamese"), "NÂNG CẤP VŨ KHÍ ĐỂ CHIẾN ĐẤU");
    EXPECT_FALSE(m_Game.Find("Body/Play")->reachable);
}

TEST_F(Theme, FillsClipsAndFadesReachThePixels) {
    Template::FromJson("Swatches", Json::Parse(R"({"canvas": 0, "image": "solid black", "children": {
        "Half": {"rect": "top-left 400 200", "image": "solid #FF0000", "filled": 0.5},
        "Quarter": {"rect": "top-left 400 400 0 200", "image": "solid #00FF00", "filled": "radial 0.25"},
        "Window": {"rect": "top-left 200 200 0 600", "clip": true, "alpha": 0.5, "children": {
            "Wide": {"rect": "left 400 *", "image": "solid #0000FF"}}}}})"))
        .Instantiate();
    m_Game.Step();
    const Picture picture = m_Game.Capture();
    struct Case {
        int x, y;
        Vec3 color;
    };
    // The points are pixels and fit two canvas units to a pixel. Half is 400 units wide and half
    // filled, so its red ends at pixel 100: 50 is red and 150 black. Wide reaches pixel 200, but
    // Window clips it at 100.
    for (auto [x, y, color] : {Case{50, 50, {255, 0, 0}},
                               {150, 50, {0, 0, 0}},
                               {150, 150, {0, 255, 0}},
                               {50, 150, {0, 0, 0}},
                               {150, 250, {0, 0, 0}},
                               {50, 350, {0, 0, 128}},
                               {150, 350, {0, 0, 0}}}) {
        // A distance below 3 forgives rounding: blue at alpha 0.5 is 127.5, which may be drawn as
        // 127 or 128.
        EXPECT_LT(Distance(Vec3(picture.At(x, y)), color), 3) << x << ", " << y;
    }
}

TEST_F(Theme, AWorldCanvasFacesTheCameraWhereItsNodeIs) {
    Template::FromJson("View", Json::Parse(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {}})"))
        .Instantiate();
    const Ref<Node> bar =
        Template::FromJson("Bar", Json::Parse(R"({"canvas": "world", "rect": "100 100", "image": "solid #FF0000"})"))
            .Instantiate();
    // Turned this way the bar would be seen from its edge if its canvas kept the node's rotation,
    // and the pixel would not be red.
    bar->SetYaw(90);
    m_Game.Step();
    const glm::u8vec4 red{255, 0, 0, 255};
    EXPECT_EQ(m_Game.Capture().At(280, 490), red);
    bar->SetPosition({2, 0, 0});
    m_Game.Step();
    EXPECT_NE(m_Game.Capture().At(280, 490), red);
}

}  // namespace
}  // namespace qv
