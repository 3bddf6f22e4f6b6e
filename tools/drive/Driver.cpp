/*
 * Turns one line of text into one action on the Harness and one JSON answer. RunCommand takes the
 * first word as a key into COMMANDS, and the handler found there reads the rest of the line
 * through CommandArguments before it acts. Handlers report bad input or a failed action by
 * throwing, which RunCommand turns into an answer with "ok" false and the error's text. Either way
 * the log lines gathered since the last command leave with the answer.
 */
#include "drive/Driver.h"

#include <cmath>

#include "core/registries/SoundManager.h"
#include "drive/Battles.h"
#include "drive/GameState.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Wav.h"
#include "engine/platform/CommandLine.h"

namespace qv {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// A command reads all of its arguments before it acts, and may add members to the answer.
using Command = void (*)(Harness& game, CommandArguments& arguments, Json& answer);

// The surplus text is refused before the sign is looked at, so a line with both faults is answered
// for the surplus.
double OnlyDuration(CommandArguments& arguments) {
    const double seconds = arguments.Number();
    arguments.End();
    if (seconds < 0) throw std::invalid_argument("time only moves on");
    return seconds;
}

Vec2 Pair(CommandArguments& arguments) {
    const double x = arguments.Number();
    return {x, arguments.Number()};
}

Vec2 LastPair(CommandArguments& arguments) {
    const Vec2 pair = Pair(arguments);
    arguments.End();
    return pair;
}

void RunWait(Harness& game, CommandArguments& arguments, Json&) {
    const double seconds = OnlyDuration(arguments);
    // Harness::Wait rounds to whole frames, so 0.001 s would become none at 60 frames a second.
    // Raising it to one frame lets every positive wait move the game; zero stays zero.
    game.Wait(seconds > 0 ? std::max(seconds, 1.0 / Harness::FRAME_RATE) : 0);
}

// Moves the clocks without running frames, where "wait" plays the time through.
void RunSkip(Harness& game, CommandArguments& arguments, Json&) {
    game.Skip(OnlyDuration(arguments));
}

void RunTap(Harness& game, CommandArguments& arguments, Json&) {
    game.TapAt(LastPair(arguments));
}

/// A query may be a text with blanks inside, but the blanks around it are the writer's, not the control's.
std::string Query(CommandArguments& arguments) {
    if (arguments.IsEmpty()) throw std::invalid_argument("a query is missing");
    return arguments.Rest();
}

void RunPress(Harness& game, CommandArguments& arguments, Json&) {
    game.Tap(Query(arguments));
}

void RunDrag(Harness& game, CommandArguments& arguments, Json&) {
    // The start is read in a statement of its own, because C++ leaves the order of a call's
    // arguments open and the two pairs could be swapped.
    const Vec2 from = Pair(arguments);
    game.Drag(from, LastPair(arguments));
}

void RunKey(Harness& game, CommandArguments& arguments, Json&) {
    game.PressKey(arguments.Rest());
}

void RunType(Harness& game, CommandArguments& arguments, Json&) {
    game.Type(arguments.Text());
}

// While the bot is on, it sets the stick again before each frame and so overrides this tilt.
void RunStick(Harness& game, CommandArguments& arguments, Json&) {
    game.HoldStick(LastPair(arguments));
}

template <class E>
E Named(const std::string& name) {
    E value{};
    FromJson(name, value);
    return value;
}

void RunBot(Harness& game, CommandArguments& arguments, Json&) {
    const std::string state = arguments.Rest();
    if (state != "on" && state != "off") throw std::invalid_argument("the bot is \"on\" or \"off\"");
    game.SetBot(state == "on");
}

void RunBattle(Harness& game, CommandArguments& arguments, Json&) {
    // Braces evaluate their members from left to right, so the mode is taken from the line before
    // the number.
    Battle battle{Named<GameMode>(arguments.Word()), CommandLine::Number<int>(arguments.Word())};
    // The optional third word is read as one of two enums, and the mode just parsed decides which.
    if (!arguments.IsEmpty() && battle.mode == GameMode::ENDLESS) {
        battle.endlessDifficulty = Named<EndlessDifficulty>(arguments.Word());
    } else if (!arguments.IsEmpty()) {
        battle.difficulty = Named<LevelDifficulty>(arguments.Word());
    }
    arguments.End();
    StartBattle(game, battle);
}

void RunOpen(Harness& game, CommandArguments& arguments, Json&) {
    OpenScreen(game, Named<UIID>(arguments.Rest()));
}

void RunUi(Harness& game, CommandArguments& arguments, Json& answer) {
    arguments.End();
    answer.Set("nodes", ToJson(game.Ui()));
}

void RunState(Harness&, CommandArguments& arguments, Json& answer) {
    arguments.End();
    // Held in a local for the whole loop, as the members walked below may refer into it.
    const Json state = GameState();
    for (const auto& [key, value] : state.Members()) answer.Set(key, value);
}

void RunShot(Harness& game, CommandArguments& arguments, Json&) {
    game.SaveShot(arguments.Rest());
}

// The mixer has no device here, so from the first recording on every frame is mixed, heard or not, and what plays
// moves on as it would on a phone. The track that was playing unheard starts again.
void RunRecord(Harness& game, CommandArguments& arguments, Json& answer) {
    // Whole stereo samples for one frame; the division drops any remainder.
    constexpr size_t FRAME_SAMPLES = SAMPLE_RATE / Harness::FRAME_RATE;
    const double seconds = arguments.Number();
    const std::string file = arguments.Rest();
    if (seconds < 0) throw std::invalid_argument("time only moves on");
    // An empty hook means that nothing has been recorded yet. Each recording leaves a hook behind,
    // so the mixer is opened only once.
    if (!game.m_BeforeFrame) {
        Engine::Get<Mixer>().OpenOffline();
        const Ref<SoundManager> sounds = SoundManager::Instance();
        if (sounds && sounds->m_BGM->IsPlaying()) sounds->m_BGM->Play();
    }
    // Shared with the hook, which stays in the harness if the wait throws and would then outlive
    // this call's locals.
    const auto heard = std::make_shared<std::vector<StereoSample>>();
    game.m_BeforeFrame = [heard] {
        // The span is taken after the growth, since resizing may move the samples elsewhere.
        heard->resize(heard->size() + FRAME_SAMPLES);
        Engine::Get<Mixer>().Render(std::span(*heard).last(FRAME_SAMPLES));
    };
    game.Wait(seconds);
    // Replaced rather than emptied: an empty hook would make the next recording open the mixer
    // again.
    game.m_BeforeFrame = [] {
        std::array<StereoSample, FRAME_SAMPLES> unheard;
        Engine::Get<Mixer>().Render(unheard);
    };
    // The file is first touched here, so a path that cannot be written is reported only after the
    // whole time has been played.
    if (!WriteWav(file, *heard)) throw std::runtime_error(fmt::format("{} cannot be written", file));
    answer.Set("peak", PeakOf(*heard));
}

void RunQuit(Harness& game, CommandArguments& arguments, Json&) {
    arguments.End();
    game.Quit();
}

// Names are matched exactly, case included. A handler gets no more than the text after its name.
const std::map<std::string, Command> COMMANDS{
    {"wait", RunWait}, {"skip", RunSkip},     {"tap", RunTap},   {"press", RunPress},
    {"drag", RunDrag}, {"key", RunKey},       {"type", RunType}, {"stick", RunStick},
    {"ui", RunUi},     {"state", RunState},   {"shot", RunShot}, {"quit", RunQuit},
    {"bot", RunBot},   {"battle", RunBattle}, {"open", RunOpen}, {"record", RunRecord},
};

}  // namespace

std::string CommandArguments::Word() {
    if (IsEmpty()) throw std::invalid_argument("a word is missing");
    // The check above guarantees a character that is not blank; without one the search would give
    // npos, and cutting that much off a view is undefined.
    m_Text.remove_prefix(m_Text.find_first_not_of(BLANKS));
    const std::string word(m_Text.substr(0, m_Text.find_first_of(BLANKS)));
    // Takes one blank along with the word. For the last word there is none, so the cut is held to
    // what is left: with "4" remaining, it is 1 and not 2.
    m_Text.remove_prefix(std::min(word.size() + 1, m_Text.size()));
    return word;
}

double CommandArguments::Number() {
    const auto number = CommandLine::Number<double>(Word());
    // Checked as a float because that is what points and tilts are stored in: 1e39 is finite as a
    // double but not as a float.
    if (!std::isfinite(static_cast<float>(number))) throw std::invalid_argument("a number is out of range");
    return number;
}

std::string CommandArguments::Rest() {
    if (IsEmpty()) throw std::invalid_argument("a word is missing");
    // Emptying the text here lets a later End pass.
    const std::string_view rest = std::exchange(m_Text, {});
    const size_t first = rest.find_first_not_of(BLANKS);
    // For "  a b " the first index is 2 and the last 4, which gives three characters, "a b".
    return std::string(rest.substr(first, rest.find_last_not_of(BLANKS) - first + 1));
}

std::string CommandArguments::Text() {
    // Blanks count as text here, unlike in Word and Rest. Word has already dropped one blank after
    // the command, so "type" and two blanks types a single one.
    if (m_Text.empty()) throw std::invalid_argument("a word is missing");
    return std::string(std::exchange(m_Text, {}));
}

void CommandArguments::End() const {
    // Trailing blanks are no surplus.
    if (!IsEmpty()) throw std::invalid_argument(fmt::format("\"{}\" is too much", m_Text));
}

Json RunCommand(Harness& game, std::string_view line) {
    // A script written with carriage returns before its line ends types none of them.
    while (line.ends_with('\r')) line.remove_suffix(1);
    // Nor does one saved with a byte-order mark before its first command.
    if (line.starts_with(BYTE_ORDER_MARK)) line.remove_prefix(BYTE_ORDER_MARK.size());
    // The log array is there from the start, so an answer without log lines still carries an empty
    // one.
    Json answer = Json::MakeObject({{"ok", true}, {"log", Json::MakeArray()}});
    try {
        CommandArguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = COMMANDS.find(name);
        if (command == COMMANDS.end()) throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
        command->second(game, arguments, answer);
    } catch (const std::exception& error) {
        answer.Set("ok", false);
        answer.Set("error", error.what());
    }

    // A command may have made the game stop by itself. Closing it before the log is taken puts
    // what it logs on the way out into this answer; with no app, Quit does nothing.
    if (!game.IsRunning()) game.Quit();
    for (const LogLine& logged : game.TakeLog()) {
        answer.Slot("log").Push(Json::MakeObject({{"level", Log::NameOf(logged.level)}, {"text", logged.text}}));
    }
    return answer;
}

}  // namespace qv
