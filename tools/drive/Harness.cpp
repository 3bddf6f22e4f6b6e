/*
 * Runs the whole game inside the process on a virtual clock and plays it through pointer, keys and
 * stick. Step is the heart of it: it waits for outside work, moves the clock on by one frame, lets
 * the bot and the before-frame hook act, and then steps the App; waits, taps and drags are built
 * on it. Queries go through Find, and Tap waits until the result can be pressed, then checks what
 * the click really hit. The App lives only between a start and Quit, while the options outlast it
 * and carry the time over to the next start.
 */
#include "drive/Harness.h"

#include <cmath>

#include "core/time/DateTimeManager.h"
#include "drive/Bot.h"
#include "engine/platform/Background.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "server/GameServer.h"

namespace qv {
namespace {

constexpr int DRAG_FRAMES = 15;
/// Long enough for any answer of the built-in server, and past any request's time-out.
constexpr double WHOLE_ANSWER_SECONDS = 10;

/// Rounded from the start, not frame by frame, so that sixty frames are exactly one second.
double SecondsAtFrame(std::int64_t frame) {
    constexpr std::int64_t MICROSECONDS = 1'000'000;
    // Frames 1, 2 and 3 fall at 16666, 33333 and 50000 microseconds, so single frames differ by a
    // microsecond while frame 60 lands on 1000000.
    const std::int64_t whole = frame * MICROSECONDS / Harness::FRAME_RATE;
    return static_cast<double>(whole) / MICROSECONDS;
}

std::int64_t FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.02 s is 1.2 frames and gives one, 0.008 s is 0.48 and gives
    // none.
    return std::llround(seconds * Harness::FRAME_RATE);
}

/// By a field that points at the node, or by the end of its path.
bool IsNamed(const std::string& path, const std::vector<std::string>& names, std::string_view query) {
    // The slash put before both sides makes only whole path parts match: "Button" fits
    // "Menu/Button" but not "Menu/PlayButton".
    return std::ranges::find(names, query) != names.end() || ("/" + path).ends_with(fmt::format("/{}", query));
}

bool Matches(const InspectedNode& node, std::string_view query) {
    return node.text == query || IsNamed(node.path, node.names, query);
}

Vec2 CentreOf(const InspectedNode& node) {
    // The rect holds a corner and then its width and height: (10, 20, 100, 40) has its centre at
    // (60, 40). This is in window coordinates, which the hit test needs converted by
    // Canvas::FromWindow.
    return {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
}

/// What a tap on the centre of a node that is shown would press, or null.
const Node* PressedAtCentre(const InspectedNode& node) {
    const Ref<Node> hit = Engine::Get<Interface>().NodeAt(Canvas::FromWindow(CentreOf(node)));
    return hit ? PointerRouter::PressTarget(hit.Get()) : nullptr;
}

bool IsEnabledControl(const Node& node) {
    const Ref<Control> control = node.GetComponent<Control>();
    return control && control->IsInteractable() && control->IsEnabled();
}

/// A label is tapped for the control that a tap on it presses, which must be one that does something.
bool CanBeTapped(const InspectedNode& node) {
    if (node.button) return node.enabled && node.reachable;
    if (!node.reachable) return false;
    const Node* pressed = PressedAtCentre(node);
    return pressed && IsEnabledControl(*pressed);
}

std::string WhatHides(const Node& node) {
    // Climbs from the node to its root, so with several inactive ancestors the nearest one is
    // named.
    for (const Node* above = &node; above; above = above->ParentPointer()) {
        if (above->IsActiveSelf()) continue;
        return above == &node ? "inactive" : fmt::format("under the inactive {}", above->Path());
    }
    if (node.GetComponent<Control>() || node.GetComponent<Label>()) return "out of sight, faded out or clipped away";
    return "neither a control nor a text";
}

void EachNode(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const Node* child : node.ChildList()) EachNode(*child, visit);
}

/// Why no shown node answers to the query: what hides those that would. A node that is not shown is known by its
/// name alone, as its text is not read.
std::string WhyNotShown(std::string_view query) {
    constexpr size_t MOST_LISTED = 4;
    // Looked up once for the whole search rather than at every node.
    const auto names = Interface::FieldNames();
    // Lets a node without a field name share the same expression as a named one, by reference and
    // without a copy.
    const std::vector<std::string> unnamed;
    std::vector<std::string> hidden;
    for (const Ref<Node>& root : Node::Roots()) {
        EachNode(*root, [&](const Node& node) {
            const auto named = names.find(&node);
            if (!IsNamed(node.Path(), named == names.end() ? unnamed : named->second, query)) return;
            hidden.push_back(fmt::format("{} is {}", node.Path(), WhatHides(node)));
        });
    }
    if (hidden.empty()) return fmt::format("nothing is {}, and nothing shown reads so", query);
    // The comparison keeps the unsigned difference from wrapping: seven hidden nodes list four
    // "and 3 more", while three list all.
    const size_t more = hidden.size() > MOST_LISTED ? hidden.size() - MOST_LISTED : 0;
    hidden.resize(hidden.size() - more);
    return fmt::format("nothing shown is {}: {}{}", query, fmt::join(hidden, "; "),
                       more ? fmt::format("; and {} more", more) : "");
}

/// Why the control that a query found cannot be tapped, as a tap on its centre would find out.
std::string WhyNotTapped(const InspectedNode& found) {
    // The causes are tried in order, and the first that holds is told: disabled, off the screen,
    // nothing there to press, and last something else that takes the tap.
    if (!found.enabled) return fmt::format("{} is disabled", found.path);
    const Vec2 centre = CentreOf(found);
    const std::string where = fmt::format("the centre of {} ({}, {})", found.path, centre.x, centre.y);
    const Vec2 point = Canvas::FromWindow(centre);
    if (!Canvas::ScreenRect().Contains(point)) return where + " is off the screen";
    const Node* pressed = PressedAtCentre(found);
    if (!pressed) return fmt::format("a tap on {} would press nothing", where);
    // Past this point only a reachable label is left, whose tap lands on a disabled control or on
    // a node that is no control.
    if (found.button || !found.reachable || IsEnabledControl(*pressed)) {
        return fmt::format("a tap on {} would press {}", where, pressed->Path());
    }
    const char* what = pressed->GetComponent<Control>() ? "disabled" : "no control";
    return fmt::format("a tap on {} would press {}, which is {}", where, pressed->Path(), what);
}

}  // namespace

Harness::Harness(AppOptions options)
    : m_Options(std::move(options)), m_LogSink([this](LogLevel level, const std::string& text) {
          // The lock keeps a line that arrives from another thread apart from TakeLog and
          // CountLogged.
          const std::lock_guard lock(m_LogMutex);
          m_Log.push_back({level, text});
      }) {
    // Without a folder from the caller the data goes to a temporary one, held by a member so that
    // it lasts through restarts.
    if (Folder().empty()) m_Options.dataFolder = m_TemporaryFolder.emplace().Path();
    // A fixed moment makes runs start alike. The offset is filled in only together with it, and
    // not over one that the caller chose.
    if (!m_Options.now) {
        m_Options.now = DateTime(2026, 3, 4, 10);
        m_Options.utcOffset = m_Options.utcOffset.value_or(0);
    }
}

// Defined where Bot is a complete type, which deleting m_Bot needs.
Harness::~Harness() = default;

void Harness::WriteFile(const std::string& name, std::string_view contents) const {
    Files::Replace(Folder() + "/" + name, contents);
}

std::string Harness::ReadFile(const std::string& name) const {
    // A missing file and an empty one read the same.
    return Files::Read(Folder() + "/" + name).value_or("");
}

void Harness::SeedStore(const std::function<void(Store&)>& edit) const {
    // The edit goes through a second Store on the same file, closed again on return, so no running
    // game may have it open.
    if (m_App) throw std::logic_error("the store is seeded while the game is closed");
    Store store;
    store.Open(Folder() + "/store.sqlite");
    edit(store);
}

void Harness::SeedProfileFrom(const std::string& file) const {
    // Read before the store is opened, so that an unreadable file leaves the store untouched.
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::invalid_argument(file + " cannot be read");
    SeedStore([&text](Store& store) { store.SetString("SuperFetch", *text); });
}

void Harness::Start(const std::string& scene) {
    StartEmpty();
    m_App->Start(scene);
}

void Harness::StartEmpty() {
    if (m_App) throw std::logic_error("the game has already started");
    m_App = std::make_unique<App>(m_Options);
}

void Harness::Quit() {
    if (!m_App) return;
    // Kept from before the app goes, so that the next start carries on at the moment this one
    // ended.
    m_Options.now = DateTime::Now();
    m_App.reset();
}

void Harness::Restart(double secondsAway) {
    Quit();
    // With the game closed, this moves only the start time that the next app gets.
    Skip(secondsAway);
    Start();
}

void Harness::SetMinimised(bool isMinimised) {
    Running().SetPaused(isMinimised);
}

void Harness::Step(int frames) {
    App& app = Running();
    // Checked before each frame, since the one before may have ended the game.
    for (int i = 0; i < frames && IsRunning(); ++i) {
        AwaitOutsideWork();
        // Advances by the difference of two rounded times, so that rounding errors do not add up.
        Engine::Get<Clock>().Advance(SecondsAtFrame(m_Frames + 1) - SecondsAtFrame(m_Frames));
        ++m_Frames;
        // While minimised, time passes and frames are counted, but neither the bot, the hook nor
        // the game runs.
        if (app.IsPaused()) continue;
        if (m_Bot) PlayBot();
        if (m_BeforeFrame) m_BeforeFrame();
        app.Step(1.0f / FRAME_RATE);
    }
    // Looked at once after the loop, so a call for several frames reports an abort only at its
    // end.
    const std::string& abortReason = Engine::Get<Device>().m_AbortReason;
    if (!abortReason.empty()) throw std::runtime_error(abortReason);
}

// Gives the game the whole span as a single step, where Wait cuts it into frames.
void Harness::StepLong(double seconds) {
    App& app = Running();
    AwaitOutsideWork();
    // The frames that follow keep to their own times: this one only pushes the clocks on.
    Engine::Get<Clock>().Advance(seconds);
    if (app.IsPaused()) return;
    if (m_Bot) PlayBot();
    if (m_BeforeFrame) m_BeforeFrame();
    app.Step(static_cast<float>(seconds));
    const std::string& abortReason = Engine::Get<Device>().m_AbortReason;
    if (!abortReason.empty()) throw std::runtime_error(abortReason);
}

void Harness::Wait(double seconds) {
    // Steps singly, so that an abort is thrown right after the frame that caused it.
    for (std::int64_t frames = FramesIn(seconds); frames > 0 && IsRunning(); --frames) Step();
}

bool Harness::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 0.05 s is three
    // frames and up to four tests, and zero seconds still tests once.
    for (std::int64_t frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Harness::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (RunUntil(condition, seconds)) return;
    throw std::runtime_error(fmt::format("waited {} s in vain for {}\n{}", seconds, what, DescribeScreen()));
}

void Harness::WaitForScene(const std::string& name, double seconds) {
    WaitUntil([&name] { return Engine::Get<Scenes>().ActiveName() == name; }, "the scene " + name, seconds);
}

void Harness::WaitForLog(std::string_view text, double seconds) {
    // Counts what was logged since the last TakeLog, so a line already waiting there ends the wait
    // at once.
    WaitUntil([&] { return CountLogged(text) > 0; }, fmt::format("\"{}\" in the log", text), seconds);
}

void Harness::Skip(double seconds) {
    if (!m_App) {
        // The constructor made sure that a time is set.
        m_Options.now = m_Options.now->AddSeconds(seconds);
        return;
    }
    Engine::Get<Clock>().Advance(seconds);
    if (!DateTimeManager::HasInstance()) return;
    // This time is kept apart from the clock, so it has to be moved by the same amount or the two
    // would drift apart.
    DateTime& trusted = DateTimeManager::Instance()->m_GoogleDateTime;
    trusted = trusted.AddSeconds(seconds);
}

void Harness::TapAt(Vec2 point) {
    // Press and release each get a frame of their own, so the game sees the pointer down before it
    // goes up.
    Engine::Get<Input>().PressPointer(point);
    Step();
    Engine::Get<Input>().ReleasePointer(point);
    Step();
}

// Unlike TapAt, this and the pointer calls below run no frame; the caller steps when the game
// should see them.
void Harness::PressAt(Vec2 point) {
    Engine::Get<Input>().PressPointer(point);
}

void Harness::MovePointerTo(Vec2 point) {
    Engine::Get<Input>().MovePointer(point);
}

void Harness::ReleaseAt(Vec2 point) {
    Engine::Get<Input>().ReleasePointer(point);
}

void Harness::LoseFocus() {
    Engine::Get<Input>().ReleaseAll();
}

void Harness::Resize(glm::ivec2 size) {
    Engine::Get<Display>().SetSize(size);
}

void Harness::Drag(Vec2 from, Vec2 to) {
    Input& input = Engine::Get<Input>();
    input.PressPointer(from);
    Step();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // From x = 0 to 150 it moves 10 a frame, and the fifteenth move reaches the end before the
        // release.
        input.MovePointer(from + (to - from) * (static_cast<float>(frame) / DRAG_FRAMES));
        Step();
    }
    input.ReleasePointer(to);
    Step();
}

void Harness::PressKey(const std::string& name) {
    const std::string key = Window::KeyName(name);
    if (key.empty()) throw std::invalid_argument(fmt::format("there is no key \"{}\"", name));
    Engine::Get<Input>().PressKey(key);
    Step();
    Engine::Get<Input>().ReleaseKey(key);
    Step();
}

void Harness::Type(std::string_view text) {
    Engine::Get<Input>().Type(text);
    Step();
}

void Harness::SetBot(bool isOn) {
    // Switching on a bot that is already on replaces it with a fresh one that remembers nothing.
    m_Bot = isOn ? std::make_unique<Bot>() : nullptr;
    // The stick would otherwise keep the bot's last tilt, and the line below likewise lifts a
    // finger that it still holds down.
    if (!isOn && m_App) HoldStick({});
    if (!isOn && m_BotPress) Engine::Get<Input>().ReleasePointer(*std::exchange(m_BotPress, {}));
}

void Harness::PlayBot() {
    HoldStick(m_Bot->Steer());
    Input& input = Engine::Get<Input>();
    // A press lasts one frame. Returning after the release keeps a new press out of the same
    // frame.
    if (m_BotPress) {
        input.ReleasePointer(*std::exchange(m_BotPress, {}));
        return;
    }
    const std::optional<std::string_view> answer = m_Bot->Answer();
    if (!answer) return;
    const std::optional<InspectedNode> control = Find(*answer);
    // If the control cannot be tapped yet, nothing is pressed and the next frame looks again.
    if (!control || !CanBeTapped(*control)) return;
    m_BotPress = Vec2(control->rect.x + control->rect.z / 2, control->rect.y + control->rect.w / 2);
    input.PressPointer(*m_BotPress);
}

void Harness::HoldStick(Vec2 tilt) {
    Engine::Get<Input>().SetStick(tilt);
}

std::vector<InspectedNode> Harness::Ui() const {
    return Engine::Get<Interface>().Inspect();
}

std::optional<InspectedNode> Harness::Find(std::string_view query) const {
    // A button that can be tapped scores 2, a label that can be 1, and anything else 0. The last
    // keeps its place as a result, so that Tap can explain why it fails.
    const auto fitness = [](const InspectedNode& node) { return CanBeTapped(node) ? 1 + node.button : 0; };
    std::optional<InspectedNode> best;
    for (InspectedNode& node : Ui()) {
        // With equal scores the later node wins, because of the "at least" comparison.
        if (Matches(node, query) && (!best || fitness(node) >= fitness(*best))) best = std::move(node);
    }
    return best;
}

InspectedNode Harness::WaitFor(std::string_view query, double seconds) {
    std::optional<InspectedNode> found;
    // Being shown is enough here; only Tap asks for more.
    WaitUntil([&] { return (found = Find(query)).has_value(); }, query, seconds);
    return *found;
}

void Harness::Tap(std::string_view query) {
    // Holds the latest look, so after a failed wait it tells whether the node was missing or
    // merely could not be tapped.
    std::optional<InspectedNode> found;
    if (!RunUntil([&] { return (found = Find(query)) && CanBeTapped(*found); })) {
        const std::string why = found ? WhyNotTapped(*found) : WhyNotShown(query);
        throw std::runtime_error(
            fmt::format("waited {} s in vain for a tap on {}: {}\n{}", PATIENCE, query, why, DescribeScreen()));
    }
    // A label stands for the control under it. The click may destroy the control, and with it the Ref.
    const Node* wanted = found->button ? found->node.Get() : PressedAtCentre(*found);
    TapAt(CentreOf(*found));
    // What moves or changes between the look and the finger's lifting may take the tap from the control.
    const auto [clicked, alive] = Engine::Get<Interface>().LastClicked();
    // Only the addresses are compared, as the click may have destroyed the node; its path is read
    // below only through the one known to be alive.
    if (clicked == wanted) return;
    const std::string instead = !clicked ? "nothing" : alive ? alive->Path() : "a control that is gone";
    const Vec2 centre = CentreOf(*found);
    throw std::runtime_error(
        fmt::format("the tap on the centre of {} ({}, {}) pressed {}: the control moved or changed "
                    "under the finger\n{}",
                    found->path, centre.x, centre.y, instead, DescribeScreen()));
}

Picture Harness::Capture() {
    const glm::ivec2 size = Engine::Get<Display>().Size();
    // Made at the first picture and then kept, so a run that takes none opens no window.
    if (!m_Context) m_Context = std::make_unique<Window>(Window::Kind::OFFSCREEN, App::TITLE, size);
    return Engine::Get<Renderer>().Capture(size);
}

std::vector<LogLine> Harness::TakeLog() {
    const std::lock_guard lock(m_LogMutex);
    return std::exchange(m_Log, {});
}

int Harness::CountLogged(std::string_view text) const {
    const std::lock_guard lock(m_LogMutex);
    // A line that holds the text twice still counts once.
    const auto hasText = [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_Log, hasText));
}

App& Harness::Running() const {
    // Turns the use of a closed game into an error that can be caught, rather than a null
    // dereference.
    if (!m_App) throw std::logic_error("the game is not running");
    return *m_App;
}

void Harness::AwaitOutsideWork() {
    Engine::Get<Background>().WaitForWork();
    // The built-in server's answers always make the next frame, so that a run is the same every time. Any other
    // server's take as much virtual time as they take real time.
    const Settings& settings = Engine::Get<Settings>();
    const bool isSelfContained =
        Engine::Find<GameServer>() && settings.clock.empty() && settings.country.empty() && settings.pictures.empty();
    // For any other server the wait is one frame's length, so an answer that takes half a second
    // of real time arrives about 30 frames later.
    Engine::Get<Http>().WaitForAnswers(isSelfContained ? WHOLE_ANSWER_SECONDS : 1.0 / FRAME_RATE);
}

std::string Harness::DescribeScreen() const {
    std::string text = fmt::format("scene {} shows:", Engine::Get<Scenes>().ActiveName());
    for (const InspectedNode& node : Ui()) {
        // Only buttons are marked as out of reach; a label that cannot be reached is listed
        // without a note.
        text += fmt::format("\n  {} [{}] \"{}\"{}{}", node.path, fmt::join(node.names, " "), node.text,
                            node.enabled ? "" : " disabled", node.button && !node.reachable ? " out of reach" : "");
    }
    return text;
}

}  // namespace qv
