/*
 * Tests the window's input and the whole game program against a private X server, with xdotool
 * acting as the player. The first test polls a `Window` in this process; the others start the
 * built game as a child process and judge it by its output, its exit code and the files it leaves.
 * The environment set in the fixture's constructor is inherited by those children, so it has to be
 * set before one starts.
 */
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include <csignal>

#include "app/App.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "support/ChildProcess.h"

namespace qv {
namespace {

using testing::HasSubstr;

/// Has an X server of its own, on which xdotool is the player.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        setenv("DISPLAY", (":" + m_XServer.ReadLine()).c_str(), 1);
        // Sends the game's saves, log and settings to a temporary folder, so that a run neither
        // reads nor changes those of whoever runs the tests.
        setenv("XDG_DATA_HOME", m_Home.Path().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~WindowTest() override {
        m_XServer.Signal(SIGTERM);
        m_XServer.Finish();
    }

    /// Runs xdotool's commands on the game's window, once it is there.
    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(
            ChildProcess({"sh", "-c", "xdotool search --sync --onlyvisible --name Quorvane " + commands}).Finish(), 0);
    }

    /// The first line that the game complains with, before it fails.
    static std::string Refusal(const std::string& environment = "") {
        // The program's path comes after the script and so becomes `$0`. Standard error joins
        // standard output, so that a complaint is read whichever it is written to.
        ChildProcess game({"sh", "-c", "env " + environment + " \"$0\" 2>&1", ChildProcess::Built("quorvane")});
        std::string output;
        // Stops at the first empty line, which is also what the end of the output reads as; the
        // lines are joined without breaks.
        for (std::string line; !(line = game.ReadLine()).empty();) output += line;
        EXPECT_EQ(game.Finish(), 1);
        return output;
    }

    std::string PlayerFile(const std::string& name) const { return m_Home / ("quorvane/" + name); }
    bool HasLogged(const std::string& text) const {
        // A log that does not exist yet counts as empty, so this can be asked while the game is
        // still starting.
        return Files::Read(PlayerFile("game.log")).value_or("").find(text) != std::string::npos;
    }

    TemporaryFolder m_Home;
    ChildProcess m_XServer{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-noreset"}};
};

TEST_F(WindowTest, TakesADragAndKeysAndResizes) {
    Window window(Window::Kind::VISIBLE, App::TITLE, {540, 960});
    Input input;
    // Polls before each look at the condition, since events reach `input` by no other way here.
    const auto pollUntil = [&](const std::function<bool()>& condition) {
        return Eventually([&] {
            window.Poll(input);
            return condition();
        });
    };

    // `%1` is the first window found, and with `--window` the places are counted from that
    // window's corner, which lets the checks below use the same numbers.
    Xdotool("windowfocus --sync mousemove --window %1 100 700 mousedown 1 mousemove --window %1 180 640 mouseup 1");
    ASSERT_TRUE(pollUntil([&] { return input.WasPointerReleased(); }));
    EXPECT_EQ(input.PointerEvents().front().position, glm::vec2(100, 700));
    EXPECT_EQ(input.PointerEvents().at(1).kind, PointerEvent::Kind::MOVE);
    EXPECT_EQ(input.PointerEvents().back().position, glm::vec2(180, 640));

    // Left is pressed without being let go, so the axis stays at -1 until it is seen. The two
    // other keys are sent before it and have therefore arrived by then.
    ASSERT_EQ(ChildProcess({"xdotool", "key", "x", "Escape", "keydown", "Left"}).Finish(), 0);
    ASSERT_TRUE(pollUntil([&] { return input.Axes() == glm::vec2(-1, 0); }));
    EXPECT_TRUE(input.WasKeyPressed("Escape") && input.WasKeyPressed("X"));
    EXPECT_THAT(input.Keystrokes(), testing::Contains(testing::Field(&Keystroke::text, "x")));

    Xdotool("windowsize %1 800 600");
    EXPECT_TRUE(pollUntil([&] { return window.Size() == glm::ivec2(800, 600); }));
}

TEST_F(WindowTest, TheGameRunsAloneOnItsFolderAndSavesWhenAskedToEnd) {
    ChildProcess game({ChildProcess::Built("quorvane")});
    // Waits for a line in the log, so that the game is well into its start before it is resized,
    // challenged and ended.
    ASSERT_TRUE(Eventually([this] { return HasLogged("End schedule"); }));
    Xdotool("windowsize %1 900 700");
    // The first game still holds the folder, so a second one on it must give up.
    EXPECT_THAT(Refusal(), HasSubstr("already running"));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_FALSE(HasLogged(" fault "));
    // Opened after the game has ended, so what is read is what it had left on disk.
    Store store;
    store.Open(PlayerFile("store.sqlite"));
    EXPECT_TRUE(store.Has("SuperFetch"));
}

TEST_F(WindowTest, TheGameSaysWhyItCannotStart) {
    // `env` drops the X display, and the runtime folder is one without a Wayland socket, so
    // neither kind of display can be found.
    EXPECT_THAT(Refusal("-u DISPLAY XDG_RUNTIME_DIR=" + m_Home.Path()), HasSubstr("No display"));

    // The game has not run here, so its folder has to be made before a settings file can go in.
    std::filesystem::create_directories(PlayerFile(""));
    Files::Replace(PlayerFile("settings.json"), R"({"developer": "yes"})");
    // The value is a string where true or false is wanted; the message has to name both the file
    // and the setting.
    EXPECT_THAT(Refusal(), HasSubstr("settings.json: developer: "));
}

}  // namespace
}  // namespace qv
