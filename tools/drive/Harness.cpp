#include "drive/Harness.h"

#include <cmath>

#include "core/time/DateTimeManager.h"
#include "drive/Bot.h"
#include "engine/platform/Background.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "server/GameServer.h"

namespace qv {
namespace {

constexpr int DRAG_FRAMES = 15;
/// Long enough for any answer of the built-in server, and past any request's time-out.
constexpr double WHOLE_ANSWER_SECONDS = 10;

/// Rounded from the start, not frame by frame, so that sixty frames are exactly one second.
double SecondsAtFrame(std::int64_t frame) {
    constexpr std::int64_t MICROSECONDS = 1'000'000;
    const std::int64_t whole = frame * MICROSECONDS / Harness::FRAME_RATE;
    return static_cast<double>(whole) / MICROSECONDS;
}

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * Harness::FRAME_RATE);
}

bool Matches(const InspectedNode& node, std::string_view query) {
    return node.text == query || std::ranges::find(node.names, query) != node.names.end() ||
           ("/" + node.path).ends_with(fmt::format("/{}", query));
}

bool CanBeTapped(const InspectedNode& node) {
    return node.enabled && node.reachable;
}

}  // namespace

Harness::Harness(AppOptions options)
    : m_Options(std::move(options)), m_LogSink([this](LogLevel level, const std::string& text) {
          const std::lock_guard lock(m_LogMutex);
          m_Log.push_back({level, text});
      }) {
    if (Folder().empty()) m_Options.dataFolder = m_TemporaryFolder.emplace().Path();
    if (!m_Options.now) {
        m_Options.now = DateTime(2026, 3, 4, 10);
        m_Options.utcOffset = m_Options.utcOffset.value_or(0);
    }
}

Harness::~Harness() = default;

void Harness::WriteFile(const std::string& name, std::string_view contents) const {
    Files::Replace(Folder() + "/" + name, contents);
}

std::string Harness::ReadFile(const std::string& name) const {
    return Files::Read(Folder() + "/" + name).value_or("");
}

void Harness::SeedStore(const std::function<void(Store&)>& edit) const {
    if (m_App) throw std::logic_error("the store is seeded while the game is closed");
    Store store;
    store.Open(Folder() + "/store.sqlite");
    edit(store);
}

void Harness::SeedProfileFrom(const std::string& file) const {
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
    m_Options.now = DateTime::Now();
    m_App.reset();
}

void Harness::Restart(double secondsAway) {
    Quit();
    Skip(secondsAway);
    Start();
}

void Harness::SetMinimised(bool isMinimised) {
    Running().SetPaused(isMinimised);
}

void Harness::Step(int frames) {
    App& app = Running();
    for (int i = 0; i < frames && IsRunning(); ++i) {
        AwaitOutsideWork();
        Engine::Get<Clock>().Advance(SecondsAtFrame(m_Frames + 1) - SecondsAtFrame(m_Frames));
        ++m_Frames;
        if (app.IsPaused()) continue;
        if (m_Bot) PlayBot();
        if (m_BeforeFrame) m_BeforeFrame();
        app.Step(1.0f / FRAME_RATE);
    }
    const std::string& abortReason = Engine::Get<Device>().m_AbortReason;
    if (!abortReason.empty()) throw std::runtime_error(abortReason);
}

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
    for (std::int64_t frames = FramesIn(seconds); frames > 0 && IsRunning(); --frames) Step();
}

bool Harness::RunUntil(const std::function<bool()>& condition, double seconds) {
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
    WaitUntil([&] { return CountLogged(text) > 0; }, fmt::format("\"{}\" in the log", text), seconds);
}

void Harness::Skip(double seconds) {
    if (!m_App) {
        m_Options.now = m_Options.now->AddSeconds(seconds);
        return;
    }
    Engine::Get<Clock>().Advance(seconds);
    if (!DateTimeManager::HasInstance()) return;
    DateTime& trusted = DateTimeManager::Instance()->m_GoogleDateTime;
    trusted = trusted.AddSeconds(seconds);
}

void Harness::TapAt(Vec2 point) {
    Engine::Get<Input>().PressPointer(point);
    Step();
    Engine::Get<Input>().ReleasePointer(point);
    Step();
}

void Harness::Drag(Vec2 from, Vec2 to) {
    Input& input = Engine::Get<Input>();
    input.PressPointer(from);
    Step();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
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
    m_Bot = isOn ? std::make_unique<Bot>() : nullptr;
    if (!isOn && m_App) HoldStick({});
    if (!isOn && m_BotPress) Engine::Get<Input>().ReleasePointer(*std::exchange(m_BotPress, {}));
}

void Harness::PlayBot() {
    HoldStick(m_Bot->Steer());
    Input& input = Engine::Get<Input>();
    if (m_BotPress) {
        input.ReleasePointer(*std::exchange(m_BotPress, {}));
        return;
    }
    const std::optional<std::string_view> answer = m_Bot->Answer();
    if (!answer) return;
    const std::optional<InspectedNode> control = Find(*answer);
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
    const auto fitness = [](const InspectedNode& node) { return CanBeTapped(node) ? 1 + node.button : 0; };
    std::optional<InspectedNode> best;
    for (InspectedNode& node : Ui()) {
        if (Matches(node, query) && (!best || fitness(node) >= fitness(*best))) best = std::move(node);
    }
    return best;
}

InspectedNode Harness::WaitFor(std::string_view query, double seconds) {
    std::optional<InspectedNode> found;
    WaitUntil([&] { return (found = Find(query)).has_value(); }, query, seconds);
    return *found;
}

void Harness::Tap(std::string_view query) {
    std::optional<InspectedNode> found;
    WaitUntil([&] { return (found = Find(query)) && CanBeTapped(*found); }, fmt::format("a tap on {}", query));
    TapAt({found->rect.x + found->rect.z / 2, found->rect.y + found->rect.w / 2});
}

Picture Harness::Capture() {
    const glm::ivec2 size = Engine::Get<Display>().Size();
    if (!m_Context) m_Context = std::make_unique<Window>(Window::Kind::OFFSCREEN, App::TITLE, size);
    return Engine::Get<Renderer>().Capture(size);
}

std::vector<LogLine> Harness::TakeLog() {
    const std::lock_guard lock(m_LogMutex);
    return std::exchange(m_Log, {});
}

int Harness::CountLogged(std::string_view text) const {
    const std::lock_guard lock(m_LogMutex);
    const auto hasText = [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_Log, hasText));
}

App& Harness::Running() const {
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
    Engine::Get<Http>().WaitForAnswers(isSelfContained ? WHOLE_ANSWER_SECONDS : 1.0 / FRAME_RATE);
}

std::string Harness::DescribeScreen() const {
    std::string text = fmt::format("scene {} shows:", Engine::Get<Scenes>().ActiveName());
    for (const InspectedNode& node : Ui()) {
        text += fmt::format("\n  {} [{}] \"{}\"{}{}", node.path, fmt::join(node.names, " "), node.text,
                            node.enabled ? "" : " disabled", node.button && !node.reachable ? " out of reach" : "");
    }
    return text;
}

}  // namespace qv
