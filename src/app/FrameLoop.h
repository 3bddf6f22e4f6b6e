#pragma once

namespace qv {

class App;
class Window;

/// The game's frames in its window: paced to the display's rate, fed the window's input, and drawn only when they show
/// something new. A minimised window is only polled, a few times a second.
class FrameLoop {
public:
    /// How often a minimised game looks for events.
    static constexpr int PAUSED_FRAME_RATE = 10;

    enum class Frame {
        /// Stepped, drawn and shown.
        DRAWN,
        /// Stepped, but it would have looked as the last one did, so the window keeps that.
        UNCHANGED,
        /// Minimised: nothing but the window's events.
        ASLEEP,
        QUIT,
    };

    FrameLoop(App& app, Window& window) : m_App(app), m_Window(window) {}

    /// Waits until the next frame is due, and runs it.
    Frame RunFrame();
    /// Until the game or the window asks to quit.
    void Run();

private:
    App& m_App;
    Window& m_Window;
};

}  // namespace qv
