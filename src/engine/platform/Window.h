#pragma once

#include <glm/vec2.hpp>

#include <chrono>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

namespace qv {

class Input;

/// The game's window with its OpenGL ES 3.0 context, and the source of all real input.
class Window {
public:
    enum class Kind { VISIBLE, OFFSCREEN };

    /// What happened to the window itself since the last poll.
    struct Events {
        /// It was closed, or the process was asked to end.
        bool isQuitRequested = false;
        /// Minimised or hidden, or shown again.
        std::optional<bool> isMinimised;
        /// What the window showed may have been lost, and has to be drawn again.
        bool isDamaged = false;
    };

    /// An offscreen one needs no display and only provides a context to take pictures with. Throws an error that a
    /// player can act on when there is no display or no GL.
    Window(Kind kind, const std::string& title, glm::ivec2 size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Events Poll(Input& input);
    /// In pixels.
    glm::ivec2 Size() const;
    void Present();
    /// Sleeps until the next frame is due, and answers the seconds since the last one.
    double AwaitFrame(int framesPerSecond);

    void OpenAddress(const std::string& address);
    void Vibrate();

    /// The spelling that `Input` knows a key by, from its name in any case; empty when there is no such key.
    static std::string KeyName(const std::string& name);
    /// Where the platform keeps the files of the app of that name. The folder is made when it is missing.
    static std::string PreferenceFolder(const std::string& appName);
    /// The player's first choice, as "de_DE".
    static std::string PreferredLocale();

private:
    void Open(Kind kind, const std::string& title, glm::ivec2 size);
    void Close();
    void HandleWindowEvent(const SDL_Event& event, Input& input, Events& events);
    void HandleGamepadEvent(const SDL_Event& event, Input& input);
    glm::vec2 ToPixels(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    _SDL_GameController* m_Gamepad = nullptr;
    unsigned m_Subsystems = 0;
    std::chrono::steady_clock::time_point m_LastFrame;
    std::chrono::steady_clock::time_point m_FrameDue;
};

}  // namespace qv
