/*
 * Turns lines of shape text into meshes, nodes and draw lists and measures what comes out. The
 * early tests go through Build, which composes the lines and builds them for a rank and palette,
 * then compare volume, bounds, colour or the error text. Later ones make nodes with a model and
 * look at joints, posed points or the list that Drawn collects from the render world. The last
 * merges the same scenery in three ways and expects equal chunks.
 */
#include "engine/render/models/Model.h"

#include <gmock/gmock.h>

#include "engine/render/RenderWorld.h"
#include "engine/render/models/ModelLibrary.h"
#include "engine/render/models/Scenery.h"
#include "engine/render/view/DrawList.h"
#include "support/EngineTest.h"
#include "support/Meshes.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Models : public EngineTest {
protected:
    static ModelLibrary& Library() { return Engine::Get<ModelLibrary>(); }
    static ModelMeshes Build(const std::vector<std::string>& parts, int rank = 1, const std::string& palette = "") {
        return Library().Build(Library().Compose(parts, ""), palette, rank, MeshDetail::CLOSE);
    }
    static DrawList Drawn() {
        // The view frames a cube from -5 to 5. Whatever a test wants drawn must stand in it, and
        // what stands far outside is left out of the list.
        DrawList list(View::Framing({Vec3(-5), Vec3(5)}, 0, 0));
        Engine::Get<RenderWorld>().Collect(list);
        return list;
    }
};

/// Positive only when the surface is closed and faces outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Signed volume of the tetrahedron between the triangle and the origin. On a closed
        // surface the parts beyond it cancel out, so the sum does not depend on where the shape
        // stands; triangles wound inwards make it negative.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Models, ShapesAreClosedFaceOutwardsAndHaveTheirSize) {
    // Volumes worked out from the ideal shape. The box of size 2 with round=1 is a ball of radius
    // 1, so 4.19; the tapered box is a frustum with end areas 1 and 0.25, so (1 + 0.25 + 0.5) / 3
    // = 0.583; the slab is an L of area 3, 2 deep and doubled by its mirror image, so 12.
    const std::pair<std::string, float> cases[] = {
        {"box 1,2,3 round=0", 6},
        {"box 2 round=1", 4.19f},
        {"box 1 round=0 taper=.5", 0.583f},
        {"ball 2,1,4", 4.19f},
        {"dome 2", 2.09f},
        {"cyl 2,1 round=0 arc=90 -z", 0.785f},
        {"cone 2,3 +x flat", 3.14f},
        {"pill 1,3", 2.09f},
        {"ring 3,1", 4.8f},
        {"lathe 1,2;1,0", 6.28f},
        {"slab 0,0;0,2;1,2;1,1;2,1;2,0 depth=2 mirror", 12},
        {"tube 0,0,0,1;0,1,0,1;0,2,0,1", 2.07f},
        {"box 1 round=0 around=3 row=2,0,2,0", 6},
    };
    for (const auto& [line, volume] : cases) {
        // Moving the shape off the origin exposes holes, since an open surface's sum changes with
        // its place. The 4 percent leaves room for curves made of flat faces.
        EXPECT_NEAR(VolumeOf(Build({line + " @3,4,5"}).joints[0].solid), volume, volume * 0.04f) << line;
    }
}

TEST_F(Models, PlacesShapesAsTheLineSays) {
    // Expected low and high corners. With +z the box's height of 4 runs along z, from -2 to 2. In
    // the last case the copy turned by 90 degrees about (0, 0, 1) takes the centre from (0, 0, 3)
    // to (2, 0, 1), so x reaches 2.5 and z starts at 0.5.
    const std::tuple<std::string, Vec3, Vec3> cases[] = {
        {"box 1,4,2 +z @1,0,0", {0.5f, -1, -2}, {1.5f, 1, 2}},
        {"box 1 @0,0,1 to=4,0,1", {0, -0.5f, 0.5f}, {4, 0.5f, 1.5f}},
        {"slab 0,0;1,0;0,2 depth=1 +z", {0, -0.5f, 0}, {1, 0.5f, 2}},
        {"slab 0,0;1,0;0,2 depth=1 rot=0,0,90", {-2, 0, -0.5f}, {0, 1, 0.5f}},
        {"box 1 @0,0,3 around=2,90 about=0,0,1", {-0.5f, -0.5f, 0.5f}, {2.5f, 0.5f, 3.5f}},
    };
    for (const auto& [line, low, high] : cases) {
        const MeshBounds bounds = Build({line}).bounds;
        EXPECT_LT(Distance(bounds.low, low) + Distance(bounds.high, high), 1e-3f) << line;
    }
}

TEST_F(Models, RanksAndPalettesChooseWhatShows) {
    const std::vector<std::string> parts = {"box 1 rank=1-2", "box 3 rank=3", "box 5 rank=5"};
    // The boxes share a centre, so the width is that of the largest one showing. Rank 4 has no box
    // naming it and still shows the one of rank 3.
    for (auto [rank, size] : {std::pair{2, 1}, {3, 3}, {4, 3}, {5, 5}})
        EXPECT_NEAR(Build(parts, rank).bounds.Size().x, size, 1e-4f);
    EXPECT_EQ(Build({"box 1"}, 1, "rust").joints[0].solid.vertices[0].color, glm::u8vec4(0xE8, 0x74, 0x2F, 255));
}

TEST_F(Models, SaysWhatIsWrongAndWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {"cube 1", "no shape \"cube\""},      {"box", "the size is missing"},
        {"box 1,x", "\"x\" is not a number"}, {"box 1 @1,2", "should be 3 numbers"},
        {"box 1 mian", "no colour \"mian\""}, {"box 1 #12345", "is not a colour"},
        {"box 1 spin=2", "means nothing"},    {"joint a in=b", "no joint \"b\""},
        {"use ghost", "no model \"ghost\""},  {"joint arm mirror", "ends in R or L"},
    };
    for (const auto& [line, problem] : cases) {
        // A good line goes first, so the message must point at index 1 and not merely at the start
        // of the list.
        EXPECT_THAT([&] { Build({"ball 1", line}); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("parts[1]"), HasSubstr(problem))));
    }
    EXPECT_THAT([] { Library().Require("test_loop"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("models/cases.json"), HasSubstr("made of itself"))));
}

TEST_F(Models, EveryModelOfTheGameBuilds) {
    for (const std::string& name : Library().Names()) {
        // These are fixtures, and some are broken on purpose: test_loop has to throw in the test
        // above.
        if (name.starts_with("test_")) continue;
        EXPECT_NO_THROW(Library().Meshes(name, "", 5, MeshDetail::FAR)) << name;
    }
}

TEST_F(Models, JointsAreNodesThatTemplatesCanHangThingsOn) {
    const Ref<Node> node = Make(R"({"model": "test_giant", "rank": 3, "children": {"Torch": {"attach": "handL"}}})");
    EXPECT_TRUE(node->FindChild("root/armL/handL/Torch"));
    // The expected place comes to (-3, 1.5, 0).
    EXPECT_LT(Distance(node->FindDescendant("Torch")->Position(), Vec3(-1, 0.5f, 0) * 2.0f * 1.5f), 1e-4f);
}

// The corners of a model as its clips pose it: a moved arm takes its shapes along, a halo of light is no part of the
// body, and a hidden model has none.
TEST_F(Models, StandWhereTheirJointsArePosed) {
    const Ref<Node> node = Make(R"({"model": "test_reach", "position": [10, 0, 0]})");
    const Ref<Model> model = node->GetComponent<Model>();
    const auto reach = [&] {
        MeshBounds box;
        for (const Vec3& point : model->PosedPoints()) box.Include(point);
        return box;
    };
    EXPECT_LT(Distance(reach().high, Vec3(11.1f, 1.1f, 0.5f)), 1e-4f);
    model->Joint("armR")->Translate({0, 0, 2});
    // Only the high z changes: the arm's own 0.1 plus the 2 it moved passes the 0.5 that set the
    // bound before. The points are in world space, hence the 10 in x.
    EXPECT_LT(Distance(reach().high, Vec3(11.1f, 1.1f, 2.1f)), 1e-4f);
    EXPECT_LT(Distance(reach().low, Vec3(9.5f, 0, -0.5f)), 1e-4f);
    node->SetActive(false);
    EXPECT_TRUE(model->PosedPoints().empty());
}

TEST_F(Models, WornShapesFollowAndFlashWithTheirWearer) {
    const Ref<Node> node = Make(R"({"model": "test_figure", "children": {"Glove": {"model": "test_glove"}}})");
    const Ref<Model> wearer = node->GetComponent<Model>();
    wearer->Joint("armR")->Translate({0, 0, 2});
    // Set on the wearer alone, as is the arm's move, so the glove can have both only by taking
    // them over.
    wearer->m_Material.SetFloat("FresnelOn", 1);
    const DrawList list = Drawn();
    ASSERT_EQ(list.Groups(DrawList::Pass::BLENDED).size(), 1);
    const MeshInstance& glove = list.Groups(DrawList::Pass::BLENDED)[0].instances[0];
    // The w of the third row is the shift along z.
    EXPECT_FLOAT_EQ(glove.rows[2].w, 2);
    EXPECT_EQ(glove.flash.a, 1);
}

TEST_F(Models, EqualModelsShareADrawAndUnseenOnesCostNone) {
    // The first two differ in scale yet share one group; the third stands outside the view and the
    // fourth is inactive, which leaves two instances.
    for (const char* extra : {R"("scale": 1)", R"("scale": 2)", R"("position": [90, 0, 0])", R"("active": false)"}) {
        Make(fmt::format(R"({{"model": "eye", {}}})", extra));
    }
    const DrawList list = Drawn();
    ASSERT_EQ(list.Groups(DrawList::Pass::SOLID).size(), 1);
    EXPECT_EQ(list.Groups(DrawList::Pass::SOLID)[0].instances.size(), 2);
}

TEST_F(Models, SceneryMergedInSlicesComesOutAsMergedAtOnce) {
    // Piece i depends on i alone, so filling in two goes gives each scenery the same 45 pieces in
    // the same order.
    const auto dress = [](Scenery& scenery, int first, int last) {
        for (int i = first; i < last; ++i) {
            scenery.Place({.model = i % 3 ? "kit_pit_side" : "kit_shade",
                           .position = {i % 7 * 3.f, 0, i / 7 * 3.f},
                           .yaw = 90.f * (i % 4),
                           .tint = {1, 0.5f + i % 2 * 0.5f, 1, i % 5 ? 1 : 0.5f}});
        }
    };
    const Ref<Scenery> whole = Node::Create("Whole")->AddComponent<Scenery>();
    const Ref<Scenery> sliced = Node::Create("Sliced")->AddComponent<Scenery>();
    const Ref<Scenery> bounded = Node::Create("Bounded")->AddComponent<Scenery>();
    for (const Ref<Scenery>& scenery : {whole, sliced, bounded}) {
        dress(*scenery, 0, 40);
        scenery->AddParts({"box 1 @0,.5,0 red"});
    }
    // A piece placed while it is being merged starts the merging over.
    EXPECT_FALSE(sliced->MergeSome(7));
    dress(*sliced, 40, 45);
    dress(*whole, 40, 45);
    dress(*bounded, 40, 45);
    // Starts at 1 to count the call that finishes. 45 pieces and the composed model are 46 items,
    // and 46 / 7 rounds up to 7; had the earlier slice been kept, 39 would be left and 6 calls
    // would do.
    int slices = 1;
    while (!sliced->MergeSome(7)) ++slices;
    EXPECT_EQ(slices, 7) << "45 pieces and a composed model, 7 at a time";
    EXPECT_TRUE(sliced->IsMerged());
    EXPECT_FALSE(whole->IsMerged());

    // Asking for the chunks merges what is not merged yet, so this one is done in a single go.
    const std::vector<MeshPair>& expected = whole->Chunks();
    const std::vector<MeshPair>& actual = sliced->Chunks();
    ASSERT_GT(expected.size(), 4u) << "the pieces stand on several squares";
    EXPECT_TRUE(SameChunks(actual, expected));
    // A bound of vertices below any piece's still merges one piece a call.
    int bits = 1;
    while (!bounded->MergeSome(7, 1)) ++bits;
    EXPECT_EQ(bits, 46);
    EXPECT_TRUE(SameChunks(bounded->Chunks(), expected));
    EXPECT_TRUE(std::ranges::any_of(expected, [](const MeshPair& pair) { return !pair.blended.IsEmpty(); }))
        << "the shades are translucent";
}

}  // namespace
}  // namespace qv
