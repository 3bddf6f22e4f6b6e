/*
 * Builds small node trees from inline JSON, runs them inside a Harness and checks what the widgets
 * leave behind as plain numbers: page positions, world edges, a yaw angle and rect offsets. The
 * fixture starts the game empty before a test body runs, and Make turns JSON into a live tree. A
 * test then calls the widget directly or moves the game on with Step, Wait and Drag before it
 * reads a result.
 */
#include "core/managers/MenuController.h"
#include "core/utility/RectTransformExtensions.h"
#include "core/widgets/ScrollRectEx.h"
#include "core/widgets/ScrollSnap.h"
#include "core/widgets/UIToolTip.h"
#include "drive/Harness.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class Widgets : public testing::Test {
protected:
    Widgets() { m_Game.StartEmpty(); }

    static Ref<Node> Make(std::string_view json) {
        return Template::FromJson("Fixture", Json::Parse(json)).Instantiate();
    }

    Harness m_Game;
};

TEST_F(Widgets, PagesJumpFirstThenSlideAndFollowADrag) {
    const Ref<Node> menu = Make(R"({"Canvas": {}, "MenuController": {"PanelBlocklAll": "Block"}, "children": {
        "Viewport": {"RectTransform": {}, "CanvasGroup": {"m_Alpha": 0}, "ScrollRectEx": {}, "children": {
            "Row": {"RectTransform": {}, "ScrollSnap": {"targetViewport": "Viewport", "sre": "Viewport", "items": "Page*"},
                    "children": {"Page": {"count": 5, "LayoutFixCellSize": {}}}}}},
        "Block": {"active": false}}})");
    const auto pages = menu->GetComponentInChildren<ScrollSnap>();
    // The row moves left by one design width for a page, so an x of -2 widths reads as page 2, and
    // a fraction means that a slide is under way.
    const auto shownPage = [&] {
        return -pages->GetComponent<RectTransform>()->AnchoredPosition().x / Canvas::DESIGN_SIZE.x;
    };
    pages->Setup();
    pages->ScrollTo(2);
    m_Game.Step();
    EXPECT_EQ(shownPage(), 2);

    pages->ScrollTo(3);
    m_Game.Wait(0.2);
    // Halfway from 2 to 3 with a tolerance of 0.4: a jump straight to 3 fails here, and so does a
    // slide that has not begun.
    EXPECT_NEAR(shownPage(), 2.5, 0.4);
    m_Game.Wait(0.5);
    EXPECT_EQ(pages->targetViewport->GetComponent<CanvasGroup>()->Alpha(), 1);

    // The scroll rect only reports the page that a drag ended on; this handler is what sends the
    // row there.
    pages->sre->draggedToPage.Add(pages, [&](int page) { pages->ScrollTo(page); });
    // The drags build on each other: 100 to the right is too short and falls back to page 3, then
    // 400 from page 3 turns to page 2.
    for (const auto& [distance, page] : {std::pair{100, 3}, {400, 2}}) {
        m_Game.Drag({50, 400}, {50 + distance, 400});
        m_Game.Wait(0.6);
        EXPECT_EQ(shownPage(), page);
        EXPECT_FALSE(MenuController::Instance()->PanelBlocklAll->IsActive());
    }
}

TEST_F(Widgets, TooltipsStayOnTheScreen) {
    const auto tooltip = Template::Require("UIToolTip").Make<UIToolTip>(Make(R"({"Canvas": {}})"));
    tooltip->Self().SetPosition({530, 100, 0});
    tooltip->Setup();
    EXPECT_EQ(tooltip->GetComponent<RectTransform>()->WorldRect().max.x, Canvas::ScreenRect().max.x);
    EXPECT_EQ(tooltip->Position().y, 100);
}

TEST_F(Widgets, APreviewTurnsOnlyUnderTheFinger) {
    const Ref<Node> model =
        Make(R"({"Canvas": {}, "RawImageRaycaster": {"Raycaster": ".", "m_Source": "Model"}, "children": {
        "Raycast": {"RectTransform": {"m_AnchorMin": [0, 0.5]}}, "Model": {}}})")
            ->FindChild("Model");
    m_Game.Step();
    // Both drags run 100 to the right and differ only in height, so the place of the touch alone
    // decides whether the model turns.
    m_Game.Drag({100, 800}, {200, 800});
    EXPECT_EQ(model->Yaw(), 0);
    m_Game.Drag({100, 200}, {200, 200});
    EXPECT_LT(DeltaAngle(0, model->Yaw()), -30);
}

TEST_F(Widgets, EachEdgeSetterMovesOnlyItsEdge) {
    const auto rect = Make(R"({"Canvas": {}, "children": {"Panel": {"rect": "fill"}}})")
                          ->FindChild("Panel")
                          ->GetComponent<RectTransform>();
    // Four different insets expose a swapped edge. Right and top are kept negated in OffsetMax, so
    // 20 and 30 read back as -20 and -30.
    RectTransformExtensions::SetLeft(*rect, 10);
    RectTransformExtensions::SetRight(*rect, 20);
    RectTransformExtensions::SetTop(*rect, 30);
    RectTransformExtensions::SetBottom(*rect, 40);
    EXPECT_EQ(rect->OffsetMin(), Vec2(10, 40));
    EXPECT_EQ(rect->OffsetMax(), Vec2(-20, -30));
}

}  // namespace
}  // namespace qv
