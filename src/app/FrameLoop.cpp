/*
 * Waits for the next frame, passes the window's events to the game, then steps, draws and
 * presents, returning early when the game quits, sleeps or looks unchanged.
 */
#include "app/FrameLoop.h"

#include "app/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace qv {

FrameLoop::Frame FrameLoop::RunFrame() {
    Display& display = Engine::Get<Display>();
    const double seconds = m_Window.AwaitFrame(m_App.IsPaused() ? PAUSED_FRAME_RATE : display.TargetFrameRate());
    const Window::Events events = m_Window.Poll(Engine::Get<Input>());
    if (events.isQuitRequested) return Frame::QUIT;
    // An empty value means no change. A restore arrives as false and must still reach `SetPaused`,
    // or the loop would sleep on after it.
    if (events.isMinimised) m_App.SetPaused(*events.isMinimised);
    if (m_App.IsPaused()) return Frame::ASLEEP;

    Renderer& renderer = Engine::Get<Renderer>();
    if (events.isDamaged) renderer.Invalidate();
    display.SetSize(m_Window.Size());
    m_App.Step(static_cast<float>(seconds));
    if (m_App.IsQuitRequested()) return Frame::QUIT;
    if (!renderer.Draw(display.DrawingSize(), {0, 0, display.Size().x, display.Size().y})) return Frame::UNCHANGED;
    m_Window.Present();
    return Frame::DRAWN;
}

void FrameLoop::Run() {
    while (RunFrame() != Frame::QUIT) {
    }
}

}  // namespace qv
