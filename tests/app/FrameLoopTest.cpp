/*
 * Runs the app's real frame loop in a visible window on a private X server, to check what it does
 * while the window is hidden. The fixture starts the server, then the window, the app and the
 * loop; xdotool hides and shows the window from outside, and the test calls `RunFrame` itself and
 * looks at what each frame reports.
 */
#include "app/FrameLoop.h"

#include <gtest/gtest.h>

#include <csignal>

#include "app/App.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "support/ChildProcess.h"

namespace qv {
namespace {

using Frame = FrameLoop::Frame;
using Seconds = std::chrono::duration<double>;

// A limit, so that a state that does not come fails the test instead of hanging it.
constexpr int MOST_FRAMES = 600;

/// The game's own loop in a real window, on an X server of its own.
class FrameLoopTest : public testing::Test {
protected:
    FrameLoopTest() {
        // With `-displayfd 1` Xvfb writes its display number once it is ready, so this read also
        // waits for the server.
        setenv("DISPLAY", (":" + m_XServer.ReadLine()).c_str(), 1);
        // Left set, either variable could send SDL to a display other than the private one.
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        m_Window.emplace(Window::Kind::VISIBLE, App::TITLE, glm::ivec2(540, 960));
        m_App.emplace(AppOptions{.dataFolder = m_Folder.Path()});
        m_App->Start();
        m_Loop.emplace(*m_App, *m_Window);
    }
    ~FrameLoopTest() override {
        // The app goes before the window it runs in, and both before the server that the window is
        // connected to.
        m_App.reset();
        m_Window.reset();
        m_XServer.Signal(SIGTERM);
        m_XServer.Finish();
    }

    /// Runs frames until one turns out as asked; false when none does.
    bool RunUntil(Frame wanted) {
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            if (m_Loop->RunFrame() == wanted) return true;
        }
        return false;
    }

    static void Xdotool(const std::string& commands) {
        // `--sync` makes the search wait until a window of that name exists.
        ASSERT_EQ(ChildProcess({"sh", "-c", "xdotool search --sync --name Quorvane " + commands}).Finish(), 0);
    }

    ChildProcess m_XServer{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-noreset"}};
    TemporaryFolder m_Folder;
    std::optional<Window> m_Window;
    std::optional<App> m_App;
    std::optional<FrameLoop> m_Loop;
};

TEST_F(FrameLoopTest, AMinimisedGameSleepsBetweenLooksAtItsWindowAndDrawsNothing) {
    ASSERT_TRUE(RunUntil(Frame::DRAWN));
    Xdotool("windowunmap --sync %@");
    ASSERT_TRUE(RunUntil(Frame::ASLEEP));
    EXPECT_TRUE(m_App->IsPaused());

    const long drawn = Engine::Get<Renderer>().DrawnFrames();
    const int64_t stepped = Time::Frame();
    const auto start = std::chrono::steady_clock::now();
    constexpr int LOOKS = 3;
    for (int look = 0; look < LOOKS; ++look) EXPECT_EQ(m_Loop->RunFrame(), Frame::ASLEEP);
    // Three looks must take at least two periods, which leaves one period of slack: at 10 looks a
    // second, 0.2 seconds.
    EXPECT_GE(Seconds(std::chrono::steady_clock::now() - start).count(), (LOOKS - 1.0) / FrameLoop::PAUSED_FRAME_RATE);
    EXPECT_EQ(Engine::Get<Renderer>().DrawnFrames(), drawn);
    // Game time stands still as well as the drawing.
    EXPECT_EQ(Time::Frame(), stepped);

    Xdotool("windowmap --sync %@");
    EXPECT_TRUE(RunUntil(Frame::DRAWN));
    EXPECT_FALSE(m_App->IsPaused());
}

}  // namespace
}  // namespace qv
