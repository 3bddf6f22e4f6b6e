/*
 * Builds small screens from JSON, plays pointer and key input on them and checks what the controls
 * report. Taps, drags and typed text go in through the simulated player, frames let the interface
 * handle them, and results are read from listeners, component values or Inspect. Listeners are
 * added with an owner, mostly the canvas, and are dropped with it. Positions are in canvas units
 * with the origin at the centre, except where a point is converted to the window.
 */
#include "InterfaceTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Lift.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SnapList.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace qv {
namespace {

/// Writes down what was called.
class CallDiary final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_Watched", m_Watched); }
    // Offers "Note" by name, so that a button in the screen's JSON can ask for it with "calls" and
    // needs no listener in code.
    void Expose(Operations& operations) override {
        operations("Note", [this] { m_Calls += "bound "; });
    }

    Ref<Button> m_Watched;
    std::string m_Calls;
};

REGISTER_COMPONENT(CallDiary);

class Controls : public InterfaceTest {
protected:
    void CountClicks(std::string_view name) {
        Get<Button>(name)->m_OnClick.Add(m_Canvas, [this] { ++m_Clicks; });
    }
    // The cells are named Cell1 up to the given number. The extra text is pasted straight after
    // the list's entry, so it has to begin with a comma.
    void BuildList(int cells, const std::string& more = "") {
        Build(R"("List": {"extends": "theme/ScrollGrid", "rect": "640 600", "children": {"Content": {"children": {
            "Cell": {"count": )" +
              std::to_string(cells) + R"(, "button": true}}}}})" + more);
    }

    int m_Clicks = 0;
};

TEST_F(Controls, AButtonCallsItsBindingThenItsLivingListenersInOrder) {
    Build(R"("Screen": {"CallDiary": {"m_Watched": "Go"}, "children": {
        "Go": {"extends": "theme/MainButton", "text": "Go", "calls": "Note"}}})");
    std::string& calls = Get<CallDiary>("Screen")->m_Calls;
    const Ref<Node> gone = Node::Create("Gone");
    const Ref<Button> button = Get<Button>("Go");
    button->m_OnClick.Add(m_Canvas, [&] { calls += "first "; });
    button->m_OnClick.Add(gone, [&] { calls += "gone "; });
    button->m_OnClick.Add(m_Canvas, [&] { calls += "last"; });
    // Destroying the owner after its listener was added must silence that listener without
    // disturbing the order of the others.
    gone->DestroyNow();
    Tap("Go");
    // Pressing on the button and lifting 500 away from it is no click, and neither is the tap once
    // the button is disabled.
    Drag({0, 0}, {0, 500});
    button->SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(calls, "bound first last");

    const InspectedNode seen = Inspected("Go").value();
    EXPECT_EQ(seen.names, std::vector<std::string>{"CallDiary.m_Watched"});
    EXPECT_EQ(seen.text, "Go");
    // Given as x, y, width and height in the window: 140 + 260 / 2 = 270 and 441 + 78 / 2 = 480,
    // the button's centre.
    EXPECT_EQ(seen.rect, Vec4(140, 441, 260, 78));
    // Reachable and enabled are separate: nothing covers the button, though it no longer takes
    // clicks.
    EXPECT_TRUE(seen.button && seen.reachable && !seen.enabled);
}

TEST_F(Controls, AListenerMayDestroyItsOwnScreen) {
    Build(R"("Go": {"extends": "theme/MainButton"})");
    Get<Button>("Go")->m_OnClick.Add(m_Canvas, [this] { m_Canvas->DestroyNow(); });
    // Added second on purpose: by its turn the first listener has destroyed the canvas that owns
    // it, so it must be skipped and m_Clicks stays 0.
    CountClicks("Go");
    Tap("Go");
    EXPECT_FALSE(m_Canvas);
    EXPECT_EQ(m_Clicks, 0);
}

// Behind a slow frame a mouse's clicks all arrive in the next one: each reaches what is under it, in turn, and a press
// carried off its control before it lifts clicks nothing.
TEST_F(Controls, ClicksPiledUpInOneFrameEachReachTheControlUnderThem) {
    Build(R"("A": {"extends": "theme/MainButton", "rect": "200 100 -300 0"},
             "B": {"extends": "theme/MainButton", "rect": "200 100 300 0"})");
    std::string clicks;
    Get<Button>("A")->m_OnClick.Add(m_Canvas, [&] { clicks += "A"; });
    Get<Button>("B")->m_OnClick.Add(m_Canvas, [&] { clicks += "B"; });
    const Vec2 a = Canvas::ToWindow(Get<RectTransform>("A")->WorldRect().Center());
    const Vec2 b = Canvas::ToWindow(Get<RectTransform>("B")->WorldRect().Center());
    // No frame runs between these calls, so the six events, and the three after them, wait for the
    // single frame below.
    for (const Vec2& point : {a, b, a}) {
        Player().PressPointer(point);
        Player().ReleasePointer(point);
    }
    Player().PressPointer(b);
    Player().MovePointer(a);
    Player().ReleasePointer(a);
    Frames(1);
    EXPECT_EQ(clicks, "ABA");
}

TEST_F(Controls, ALiftedCellIsReachedThroughAnOverlayAndOutsideItsList) {
    BuildList(18, R"(, "Dim": {"extends": "theme/Dim"})");
    CountClicks("Cell1");
    CountClicks("Cell16");
    Tap("Cell1");
    // Cell1 is in view but under Dim, so it is listed as unreachable. Cell16 lies outside the
    // visible part of the list and is not listed at all.
    EXPECT_FALSE(Inspected("Cell1")->reachable);
    EXPECT_FALSE(Inspected("Cell16"));

    const Ref<Lift> lift = At("Cell16")->AddComponent<Lift>();
    Tap("Cell16");
    EXPECT_EQ(m_Clicks, 1);
    // With the lift gone and Dim hidden, what still keeps the tap from Cell16 is the edge of its
    // list, so the count stays at 1.
    lift->DestroyComponent();
    At("Dim")->SetActive(false);
    Tap("Cell16");
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(Controls, ADragScrollsInsteadOfClickingGlidesAndSpringsBack) {
    BuildList(2000);
    CountClicks("Cell5");
    const Ref<ScrollView> view = Get<ScrollView>("List");
    const float start = At("Cell5")->Position().y;
    Drag({0, 0}, {0, 200});
    EXPECT_EQ(m_Clicks, 0);
    Frames(30);
    // The finger moved just 200, so a shift of more than 300 shows that the list glided on after
    // the release.
    EXPECT_GT(At("Cell5")->Position().y, start + 300);
    // Of the 2000 cells, just those in view are reported.
    EXPECT_LT(Engine::Get<Interface>().Inspect().size(), 20u);

    // Position 0 is the end of the list, so the upward drag pulls past it and the value turns
    // negative until the list springs back.
    view->SetVerticalPosition(0);
    Drag({0, 0}, {0, 250});
    EXPECT_LT(view->VerticalPosition(), 0);
    Frames(90);
    // The list is 600 high about the centre and reaches down to -300, so the last cell comes to
    // rest 16 above its lower edge.
    EXPECT_NEAR(Edges("Cell2000").y, -284, 1);
    view->ScrollTo(*At("Cell1001"));
    EXPECT_NEAR(At("Cell1001")->Position().y, 0, 1);
}

TEST_F(Controls, ASwipeTurnsThePageWhileTheListOnItTakesUprightDrags) {
    Build(
        R"("Pages": {"extends": "theme/SnapPages", "SnapList": {"m_StartingPage": 1}, "children": {"Content": {"children": {
        "Page": {"count": 3, "extends": "theme/ScrollList", "children": {"Content": {"children": {"Tall": {"rect": "* 4000"}}}}}}}}})");
    const Ref<SnapList> pages = Get<SnapList>("Pages");
    // Pages are counted from 0 but named from 1, so starting page 1 shows Page2, here filling the
    // whole canvas.
    EXPECT_EQ(Edges("Page2"), Vec4(-540, -960, 540, 960));
    // Mostly upright, so the inner list takes the drag and leaves its top position of 1.
    Drag({0, 0}, {-30, 400});
    EXPECT_LT(Get<ScrollView>("Page2")->VerticalPosition(), 1);

    struct Case {
        float pull;
        int page;
    };
    // The cases build on each other: 40 is too short to turn from page 1, 200 turns to page 2, a
    // second 200 finds no further page, and the pull back returns to 1.
    for (auto [pull, page] : {Case{-40, 1}, {-200, 2}, {-200, 2}, {200, 1}}) {
        Drag({0, 0}, {pull, 0}, 30);
        Frames(60);
        EXPECT_EQ(pages->TargetPage(), page) << pull;
        EXPECT_NEAR(At("Page" + std::to_string(page + 1))->Position().x, 0, 0.1f);
    }
}

TEST_F(Controls, ValuesFollowTheFinger) {
    Build(R"("Switch": {"extends": "theme/Switch", "rect": "top 180 120"},
             "Slider": {"extends": "theme/Slider", "rect": "bottom 480 120", "Slider": {"m_Max": 10, "m_WholeNumbers": true}},
             "Sort": {"extends": "theme/Dropdown"})");
    Tap("Switch");
    EXPECT_TRUE(Get<Toggle>("Switch")->IsOn() && At("OnLook")->IsActive());
    // The finger ends well above the slider, which must go on following it sideways. Measured over
    // the full width, 85 lies at (85 + 240) / 480 * 10, about 6.8, and whole numbers make that 7.
    Drag({-200, -900}, {85, -700});
    EXPECT_EQ(Get<Slider>("Slider")->Value(), 7);

    const Ref<Dropdown> dropdown = Get<Dropdown>("Sort");
    std::vector<int> heard;
    dropdown->SetOptions({"A", "B", "C"});
    dropdown->m_OnValueChanged.Add(m_Canvas, [&](int value) { heard.push_back(value); });
    // Option2 is tapped while the list is closed and does nothing. The tap on Switch closes the
    // open list without reaching the switch, so the one value heard is index 2, from Option3.
    for (const char* name : {"Option2", "Sort", "Switch", "Sort", "Option3"}) Tap(name);
    EXPECT_EQ(heard, std::vector{2});
    EXPECT_EQ(Inspected("Sort")->text, "C");
    EXPECT_TRUE(Get<Toggle>("Switch")->IsOn());
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(Controls, ATextFieldTakesWholeCharactersOnlyWhileItIsTypedIn) {
    Build(R"("Code": {"extends": "theme/TextField", "TextField": {"m_MaxLength": 3, "m_IsMasked": true}})");
    Player().Type("x");
    Frames(1);
    Tap("Code");
    // The limit counts characters, not bytes: three fit and z is refused. Backspace then removes
    // the whole third character, which takes three bytes in UTF-8, and Return ends the typing
    // before y arrives.
    Player().Type("aя語z");
    Player().PressKey("Backspace");
    Player().PressKey("Return");
    Player().Type("y");
    Frames(1);
    EXPECT_EQ(Get<TextField>("Code")->Text(), "aя");
    EXPECT_EQ(Get<Label>("Typed")->ShownText(), "••");
}

TEST_F(Controls, TheJoystickTiltsFromWhereTheFingerLandedAndLetsGoWhenHidden) {
    Build(R"("Stick": {"extends": "theme/Joystick"})");
    const Vec3 rest = At("Base")->Position();
    Hold({200, 0}, {200, 400}, 4);
    // The tilt is measured from the landing point, so x is 0 although the finger is 200 right of
    // the centre, and the long pull is limited to 1.
    EXPECT_EQ(Joystick::AxesOf("Movement"), Vec2(0, 1));
    At("Stick")->SetActive(false);
    At("Stick")->SetActive(true);
    EXPECT_EQ(Joystick::AxesOf("Movement"), Vec2(0));
    EXPECT_EQ(At("Base")->Position(), rest);
    // Arrow keys feed the same named axes. A leftover tilt from the finger would show up here in
    // y.
    Player().PressKey("Left");
    EXPECT_EQ(Joystick::AxesOf("Movement"), Vec2(-1, 0));
}

}  // namespace
}  // namespace qv
