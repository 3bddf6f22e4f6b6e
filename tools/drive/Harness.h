#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Interface.h"

namespace qv {

class Bot;
class Store;
class Window;

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Plays the real `App` without a window, on a virtual clock, as fast as the machine goes. Journeys and the driver
/// both use it. What cannot be done throws an error that says why. See docs/driver.md.
///
///     Harness game;
///     game.Start();
///     game.Tap("PopupPause.m_ButtonHome");
///     game.WaitForScene("MainMenu");
class Harness {
public:
    static constexpr int FRAME_RATE = 60;
    /// How long a wait lasts before it gives up, in virtual seconds.
    static constexpr double PATIENCE = 20;

    /// Without a folder it takes a temporary one, and without a time a fixed Wednesday morning in Greenwich.
    explicit Harness(AppOptions options = {});
    ~Harness();

    // Before the start, or between runs.
    const std::string& Folder() const { return m_Options.dataFolder; }
    void WriteFile(const std::string& name, std::string_view contents) const;
    /// Empty when the player's folder has no such file.
    std::string ReadFile(const std::string& name) const;
    void SeedStore(const std::function<void(Store&)>& edit) const;
    /// Puts the saved profile that a file holds into the store.
    void SeedProfileFrom(const std::string& file) const;

    // Runs. Only one game runs at a time in a process.
    /// Loads the first scene, or the one named, and runs no frame.
    void Start(const std::string& scene = "");
    /// Opens the folder and loads nothing, for a test that builds its own scene.
    void StartEmpty();
    /// As closing the window does.
    void Quit();
    /// Quits, lets time pass, and starts again on the same folder.
    void Restart(double secondsAway = 0);
    bool IsRunning() const { return m_App && !m_App->IsQuitRequested(); }
    void SetMinimised(bool isMinimised);

    // Time.
    void Step(int frames = 1);
    /// One frame that takes this long, as a window's does while the machine is busy: the game's clock moves on by
    /// no more than its longest frame, the real clocks by all of it.
    void StepLong(double seconds);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = PATIENCE);
    /// As `RunUntil`, but giving up throws.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                   double seconds = PATIENCE);
    void WaitForScene(const std::string& name, double seconds = PATIENCE);
    /// Waits for a line with that text in it, counting those since the log was last taken.
    void WaitForLog(std::string_view text, double seconds = PATIENCE);
    /// Moves all wall clocks on, with no frame.
    void Skip(double seconds);

    // Input, through the path that the window's takes. Points are window pixels from the top left.
    void TapAt(Vec2 point);
    /// A finger going down, moving or lifting, with no frame: what a real mouse gives between two frames, where several
    /// such events may pile up behind a slow one.
    void PressAt(Vec2 point);
    void MovePointerTo(Vec2 point);
    void ReleaseAt(Vec2 point);
    /// What the window's losing focus does: whatever is held lets go where it is.
    void LoseFocus();
    /// The window takes this size from the next frame on, in pixels.
    void Resize(glm::ivec2 size);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(const std::string& name);
    void Type(std::string_view text);
    /// x to the right and y up; it stays there until it is set again.
    void HoldStick(Vec2 tilt);

    // The interface. A query is a "Class.m_Field", a node's name, the end of its path, or its whole text.
    std::vector<InspectedNode> Ui() const;
    /// Of several matches: an enabled control that a tap would reach, else the topmost.
    std::optional<InspectedNode> Find(std::string_view query) const;
    bool IsShown(std::string_view query) const { return Find(query).has_value(); }
    InspectedNode WaitFor(std::string_view query, double seconds = PATIENCE);
    std::string TextOf(std::string_view query) { return WaitFor(query).text; }
    /// Waits until the control is enabled and within reach, and taps its centre.
    void Tap(std::string_view query);

    /// The first picture makes a GL context, which needs no display.
    Picture Capture();
    void SaveShot(const std::string& file) { Capture().SavePng(file); }

    /// What was logged since the last call.
    std::vector<LogLine> TakeLog();
    /// How many lines since then have that text in them.
    int CountLogged(std::string_view text) const;

    /// Hands the joystick to the bot, or takes it back.
    void SetBot(bool isOn);
    /// Runs before every frame.
    std::function<void()> m_BeforeFrame;

private:
    App& Running() const;
    /// The bot's stick, and its taps: a press in one frame, the release in the next.
    void PlayBot();
    void AwaitOutsideWork();
    std::string DescribeScreen() const;

    std::optional<TemporaryFolder> m_TemporaryFolder;
    AppOptions m_Options;
    mutable std::mutex m_LogMutex;
    std::vector<LogLine> m_Log;
    LogSink m_LogSink;
    std::unique_ptr<Window> m_Context;
    std::unique_ptr<App> m_App;
    std::unique_ptr<Bot> m_Bot;
    std::optional<Vec2> m_BotPress;
    std::int64_t m_Frames = 0;
};

}  // namespace qv
