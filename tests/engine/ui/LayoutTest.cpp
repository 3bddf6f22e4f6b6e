/*
 * Checks where rectangles, lines and grids end up, and how labels wrap, shrink and show their
 * text. Edges are in canvas units with the origin at the centre and y upwards, at first 540 to
 * each side and 960 up and down. Both suite names are aliases of one fixture, so they share its
 * helpers but are reported apart.
 */
#include "InterfaceTest.h"
#include "engine/platform/Display.h"
#include "engine/render/flat/Unicode.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace qv {
namespace {

using Layouts = InterfaceTest;
using Labels = InterfaceTest;

TEST_F(Layouts, RectanglesStandWhereTheirShorthandSays) {
    struct Case {
        std::string rect;
        Vec4 edges;
    };
    // The second pass takes each phrase as the first one worked it out, and a bad one fails again.
    for (int pass = 1; pass <= 2; ++pass) {
        // A corner or side counts its offsets inwards: top-right ends at 540 - 10 = 530 and 960 -
        // 20 = 940. With *-80 the width is the parent's 1080 less 80.
        for (const auto& [rect, edges] : {
                 // Fill takes insets from the left, top, right and bottom: -540 + 10, 960 - 20,
                 // 540 - 30 and -960 + 40.
                 Case{"fill 10 20 30 40", {-530, -920, 510, 940}},
                 {"200 100 10 20", {-90, -30, 110, 70}},
                 {"top-right 200 100 10 20", {330, 840, 530, 940}},
                 {"bottom *-80 100 0 20 pin", {-500, -940, 500, -840}},
             }) {
            Build(R"("Box": {"rect": ")" + rect + R"("})");
            EXPECT_EQ(Edges("Box"), edges) << rect << ", pass " << pass;
        }
        for (const std::string bad :
             {R"("rect": "top 100")", R"("rect": "10 10 sideways")", R"("image": "no-such-sprite")"}) {
            EXPECT_THROW(Make("{" + bad + "}"), DataError) << bad << ", pass " << pass;
        }
    }
}

TEST_F(Layouts, AMovedNodeStaysMovedAndFollowsItsAnchorWhenTheWindowChanges) {
    Build(R"("Box": {"rect": "top 100 100"})");
    At("Box")->SetPosition({30, 800, 0});
    // The anchor is at the top, y 960, so standing at 800 is an offset of -160.
    EXPECT_EQ(Get<RectTransform>("Box")->AnchoredPosition(), Vec2(30, -160));
    Frames(1);
    // This window makes the canvas 1080 by 2400 with its top at 1200, so the box goes to 1200 -
    // 160 = 1040.
    Engine::Get<Display>().SetSize({540, 1200});
    Frames(1);
    EXPECT_EQ(At("Box")->Position(), Vec3(30, 1040, 0));
    Engine::Get<Display>().SetSize({1920, 1080});
    Frames(1);
    EXPECT_EQ(Edges("Box"), Vec4(-20, 750, 80, 850));
}

TEST_F(Layouts, LinesShareSpareRoomSkipHiddenChildrenAndGrow) {
    Build(R"("Column": {"rect": "top 600 auto", "column": "10 pad 20", "children": {
        "Row": {"rect": "* 100", "row": 20, "children": {
            "Fixed": {"rect": "100 50"}, "Hidden": {"rect": "100 50", "active": false}, "Wide": {"rect": "* *"}}},
        "Free": {"rect": "10 10 free"},
        "Grid": {"rect": "* auto", "grid": "180 100 10", "children": {"Cell": {"count": 4, "rect": "1 1"}}}}})");
    // The row is 600 - 2 * 20 = 560 wide. Fixed and one gap take 120, which leaves 440 for Wide.
    EXPECT_EQ(Edges("Wide"), Vec4(-160, 840, 280, 940));
    // Three cells fill a line exactly, 3 * 180 + 2 * 10 = 560, so the fourth starts the second
    // line.
    EXPECT_EQ(Edges("Cell4"), Vec4(-280, 620, -100, 720));
    EXPECT_EQ(Edges("Column"), Vec4(-300, 600, 300, 960));

    At("Cell1")->SetActive(false);
    // No frame runs before the checks, so the rebuild is asked for here. It reaches the Column
    // too, whose bottom rises from 600 to 710.
    Get<RectTransform>("Grid")->RebuildLayout();
    EXPECT_EQ(Edges("Cell4"), Vec4(100, 730, 280, 830));
    EXPECT_EQ(Edges("Column").y, 710);
}

// A long list grows by a share a frame: each frame places only the share, and the grid ends as a grid laid out whole
// would stand, also after a cell in the middle is hidden, its room widens, a cell's own size is set, or with its last
// row centred.
TEST_F(Layouts, AGridPlacesOnlyWhatJoinedOrMovedAndStandsAsIfLaidOutWhole) {
    constexpr int SHARE = 16, CELLS = 20 * SHARE, HIDDEN = 7 * SHARE + 3;
    for (const std::string balanced : {"", " balanced"}) {
        const std::string grid = R"("rect": "top 600 auto", "grid": "100 100 10 pad 12 12 columns 5)" + balanced + '"';
        Build(R"("Growing": {)" + grid + R"(}, "Whole": {)" + grid + R"(, "children": {"Cell": {"count": )" +
              std::to_string(CELLS) + R"(, "rect": "1 1"}}})");
        const Ref<Layout> growing = Get<Layout>("Growing");
        std::vector<Ref<Node>> cells;
        for (int filled = 0; filled < CELLS; filled += SHARE) {
            for (int i = 0; i < SHARE; ++i) cells.push_back(Make(R"({"rect": "1 1"})", At("Growing")));
            const long before = growing->Placements();
            Frames(1);
            // A centred last row is placed again as it fills.
            EXPECT_LE(growing->Placements() - before, SHARE + (balanced.empty() ? 0 : 5)) << filled << balanced;
        }
        // A failed ASSERT leaves only this lambda, so the steps after the call still run.
        const auto expectSame = [&](const std::string& when) {
            const std::vector<Ref<Node>> whole = At("Whole")->Children();
            for (int i = 0; i < CELLS; ++i) {
                ASSERT_EQ(cells[i]->LocalPosition(), whole[i]->LocalPosition()) << "cell " << i << when << balanced;
                ASSERT_EQ(cells[i]->GetComponent<RectTransform>()->Size(),
                          whole[i]->GetComponent<RectTransform>()->Size())
                    << "cell " << i << when << balanced;
            }
        };
        expectSame(" when filled");

        const long before = growing->Placements();
        Frames(3);
        EXPECT_EQ(growing->Placements(), before) << "nothing changed" << balanced;

        cells[HIDDEN]->SetActive(false);
        At("Whole")->Child(HIDDEN)->SetActive(false);
        Frames(1);
        // The idle frames placed nothing, so the difference counts the hiding alone: cells 116 to
        // 319 each move up one place, 204 in all.
        EXPECT_EQ(growing->Placements() - before, CELLS - 1 - HIDDEN) << balanced;
        expectSame(" with one hidden");

        cells[HIDDEN]->SetActive(true);
        At("Whole")->Child(HIDDEN)->SetActive(true);
        for (const char* name : {"Growing", "Whole"}) Get<RectTransform>(name)->SetSizeDelta({800, 0});
        Frames(1);
        expectSame(" in a wider room");
        cells[2]->GetComponent<RectTransform>()->SetSizeDelta({40, 40});
        Frames(1);
        expectSame(" after a cell's own size was set");
    }
}

TEST_F(Labels, WrapThenShrinkThenReportAnOverflow) {
    struct Case {
        std::string rect, font, text;
        bool overflows, lacksGlyph;
    };
    // A single word has no space to break at, so it has to shrink, and a very long one overflows
    // all the same. The private-use character has no glyph and counts as an overflow too, while an
    // empty text is neither.
    for (const auto& [rect, font, text, overflows, lacksGlyph] : {
             Case{"240 100", "40", "Open the next gate now", false, false},
             {"240 100", "40 line", "Open the next gate right now", true, false},
             {"240 50", "40", "Verbesserungen", false, false},
             {"240 200", "40", "Verbesserungsvorschlagswesen", true, false},
             {"170 100", "40", "升级武器迎接战斗", false, false},
             {"400 100", "40", "Tiếng Việt, 한국어, 日本語", false, false},
             {"400 100", "40", "\U000F0000", true, true},
             {"10 10", "40", "", false, false},
         }) {
        Build(fmt::format(R"("Text": {{"rect": "{}", "font": "{}", "text": "{}"}})", rect, font, text));
        EXPECT_EQ(Get<Label>("Text")->Overflows(), overflows) << text;
        EXPECT_EQ(Get<Label>("Text")->LacksGlyph(), lacksGlyph) << text;
    }
}

TEST_F(Labels, ReadColourTagsButNotInWhatAPlayerWrote) {
    Build(R"("Text": {"font": "caps"})");
    const Ref<Label> label = Get<Label>("Text");
    // Only the colour tag is taken out; the lone < and the <b> stay as text. Capitals can lengthen
    // a text, as ß becomes SS.
    label->SetText("<color=#00ff00>größe</color> < <b>бой");
    EXPECT_EQ(label->ShownText(), "GRÖSSE < <B>БОЙ");
    label->SetPlainText("<color=red>x");
    EXPECT_EQ(label->ShownText(), "<COLOR=RED>X");
    // The sequence E2 82 is cut short and turns into one replacement character, and the z after it
    // survives. FF can't start a sequence and gets its own.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82z\xFF"), U"a\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace qv
