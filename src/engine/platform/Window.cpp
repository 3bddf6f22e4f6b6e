/*
 * Opens an SDL window with an OpenGL ES 3.0 context, hands SDL's input events to `Input`, and
 * paces the frames. Construction runs through `Open`; a failed construction and the destructor
 * both end in `Close`, which copes with whatever part was made. `Poll` drains SDL's queue: news
 * about the window itself comes back in its result, while keys, pointer and stick go straight to
 * `Input`. An offscreen window takes the same path, but stays hidden and goes without gamepads and
 * without waiting for the display's refresh.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"

namespace qv {
namespace {

using SteadyClock = std::chrono::steady_clock;

// In the units of the window, not in pixels, and itself 9:16.
constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
/// How much of the desktop's height a new window may take, leaving room for its title bar.
constexpr float DESKTOP_SHARE = 0.92f;
// Measured on the length of the whole stick vector, not on each axis.
constexpr float STICK_DEAD_ZONE = 0.2f;
constexpr Uint16 RUMBLE_STRENGTH = 0x8000;
constexpr Uint32 RUMBLE_MILLISECONDS = 200;
/// As fine as the renderer's own surfaces, so that it can draw straight into the window.
constexpr int DEPTH_BITS = 24;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool HasFallenBackToNoDisplay() {
    // Video must be running by now: SDL answers null before that, and a string_view cannot be made
    // from null. A driver that was named by a hint or by the environment counts as wanted, so it
    // passes.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// A size that fits is kept as it is. One that is too tall shrinks in both directions to keep its
// shape: 1080 x 1920 on 1040 usable rows scales by 0.92 * 1040 / 1920, to 538 x 956. Only the
// height is checked, and without known bounds the size stays.
glm::ivec2 FitOnDesktop(glm::ivec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const float scale = DESKTOP_SHARE * static_cast<float>(desktop.h) / static_cast<float>(size.y);
    return size.y <= desktop.h ? size : glm::ivec2(glm::vec2(size) * scale);
}

// SDL counts down as positive, so y is negated to make up positive. Raw axes of 3000 and 4000 give
// a length of about 0.15, which is inside the dead zone and reads as centred. Beyond the zone the
// value is not rescaled, so it starts at 0.2.
glm::vec2 ReadStick(SDL_GameController* gamepad) {
    const glm::vec2 stick = glm::vec2(SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX),
                                      -SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY)) /
                            static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    return glm::length(stick) < STICK_DEAD_ZONE ? glm::vec2(0) : stick;
}

}  // namespace

Window::Window(Kind kind, const std::string& title, glm::ivec2 size) {
    try {
        Open(kind, title, size);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was opened so far is released
        // here. The error text was already copied out of SDL by then.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(Kind kind, const std::string& title, glm::ivec2 size) {
    const bool isVisible = kind == Kind::VISIBLE;
    // SDL turns SIGINT and SIGTERM into its quit event, which only a visible window polls for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isVisible ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override priority beats a driver set in the environment.
    if (!isVisible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Comes before the failure check, so that the forced driver is undone either way and a later
    // visible window chooses its own.
    if (!isVisible) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasVideo) Fail("No display is available");
    // Recorded only after success, because `Close` gives back exactly the subsystems noted here. A
    // missing gamepad subsystem is no error: the game then runs without one.
    m_Subsystems = SDL_INIT_VIDEO;
    if (isVisible && HasFallenBackToNoDisplay())
        throw std::runtime_error("No display is available: the game needs a desktop");
    if (isVisible && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) m_Subsystems |= SDL_INIT_GAMECONTROLLER;

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    if (isVisible) size = FitOnDesktop(size);
    const Uint32 flags = isVisible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | flags);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    // Catches both failures: without a window no context is tried, and it stays null.
    if (!m_Context) Fail("OpenGL ES 3.0 is not available");

    if (isVisible) {
        SDL_SetWindowMinimumSize(m_Window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
        // Acts on the current context, which SDL_GL_CreateContext has just made this one.
        SDL_GL_SetSwapInterval(1);
    }
    m_LastFrame = m_FrameDue = SteadyClock::now();
}

// Goes in reverse order of creation, as the context needs its window and all of them need their
// subsystems. Members that were never set are null or 0 and are passed over.
void Window::Close() {
    if (m_Gamepad) SDL_GameControllerClose(m_Gamepad);
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(m_Subsystems);
}

Window::Events Window::Poll(Input& input) {
    Events events;
    // Empties the whole queue. When several events touch the same field of the result, the last
    // one decides, so a window that was hidden and shown again since the last poll reports as
    // shown.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: events.isQuitRequested = true; break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event, input, events); break;
            case SDL_KEYDOWN: input.PressKey(SDL_GetKeyName(event.key.keysym.sym)); break;
            case SDL_KEYUP: input.ReleaseKey(SDL_GetKeyName(event.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input.Type(event.text.text); break;
            case SDL_MOUSEMOTION: input.MovePointer(ToPixels(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL: input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.PressPointer(ToPixels(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    input.ReleasePointer(ToPixels(event.button.x, event.button.y));
                }
                break;
            default: HandleGamepadEvent(event, input);
        }
    }
    return events;
}

void Window::HandleWindowEvent(const SDL_Event& event, Input& input, Events& events) {
    switch (event.window.event) {
        // Without a window manager, minimising only hides the window.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: events.isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            events.isMinimised = false;
            events.isDamaged = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: events.isDamaged = true; break;
        // Keys let go while another window has the focus send no event here, and would otherwise
        // seem held forever.
        case SDL_WINDOWEVENT_FOCUS_LOST: input.ReleaseAll(); break;
        default: break;
    }
}

void Window::HandleGamepadEvent(const SDL_Event& event, Input& input) {
    // SDL also announces the pads that are already connected at the start. The first one that
    // opens is used, and others are passed over while it is held.
    if (event.type == SDL_CONTROLLERDEVICEADDED && !m_Gamepad) m_Gamepad = SDL_GameControllerOpen(event.cdevice.which);
    if (!m_Gamepad) return;

    if (event.type == SDL_CONTROLLERAXISMOTION) input.SetStick(ReadStick(m_Gamepad));
    // `which` is a device index when a pad is added but an instance id when one is removed, so the
    // pad itself is asked whether it has gone.
    if (event.type == SDL_CONTROLLERDEVICEREMOVED && !SDL_GameControllerGetAttached(m_Gamepad)) {
        SDL_GameControllerClose(m_Gamepad);
        m_Gamepad = nullptr;
        // No axis event follows from a pad that is gone, so the stick would stay where it last
        // was.
        input.SetStick(glm::vec2(0));
    }
}

// SDL gives the pointer in window units, which on a dense display are larger than pixels. With a
// window of 400 x 800 and a drawable of 800 x 1600, (100, 200) becomes (200, 400).
glm::vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    return glm::vec2(x, y) * glm::vec2(Size()) / glm::vec2(glm::max(points, 1));
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{1};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    // Never below 1 x 1, so that callers can divide by it.
    return glm::max(size, 1);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

double Window::AwaitFrame(int framesPerSecond) {
    // A rate of 0 or less counts as 1, which keeps the division valid.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from when the last frame was due keeps the rate exact, but lost time is not caught up.
    m_FrameDue = std::max(m_FrameDue + period, SteadyClock::now() - period);
    // At most one period of delay is carried over. At 50 frames per second, a frame due at 0 ms
    // that took 100 ms makes the next due at 80 ms, so this returns at once, and the one after is
    // due at 100 ms.
    std::this_thread::sleep_until(m_FrameDue);

    const auto now = SteadyClock::now();
    // Taken after the sleep, so it spans the work and the wait together.
    const std::chrono::duration<double> elapsed = now - m_LastFrame;
    m_LastFrame = now;
    return elapsed.count();
}

void Window::OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Error("Cannot open {}: {}", address, SDL_GetError());
}

void Window::Vibrate() {
    if (m_Gamepad) SDL_GameControllerRumble(m_Gamepad, RUMBLE_STRENGTH, RUMBLE_STRENGTH, RUMBLE_MILLISECONDS);
}

std::string Window::KeyName(const std::string& name) {
    // Going to SDL's key code and back gives the same spelling that `Poll` passes on, so names
    // from elsewhere can be compared with it.
    return SDL_GetKeyName(SDL_GetKeyFromName(name.c_str()));
}

std::string Window::PreferenceFolder(const std::string& appName) {
    char* path = SDL_GetPrefPath(nullptr, appName.c_str());
    if (!path) Fail("There is no folder to keep the player's files in");
    // SDL owns the buffer's memory, so the text is copied before it is freed.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::string Window::PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale = "en_US";
    // SDL's list ends with an entry without a language, so an empty list keeps the default. The
    // country may be missing too, which gives "de" rather than "de_DE".
    if (locales && locales->language) {
        locale = locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
    }
    SDL_free(locales);
    return locale;
}

}  // namespace qv
