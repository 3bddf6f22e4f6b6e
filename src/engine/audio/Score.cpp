/*
 * Turns a JSON description into a `Score`, a flat list of notes in seconds and hertz. The
 * `Describe` methods name the fields, and `Score::Read` parses the chords first, because parts
 * look them up by bar and their number sets the length. `Arrange` then walks the bars of a part,
 * `ReadStep` turns a step into pitches, and one note is added for each pitch and each tone of the
 * instrument. Pitch and brightness are applied last, over the finished list. Bad content leaves as
 * a `DataError` that gathers its path on the way out.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Words.h"

namespace qv {
namespace {

constexpr int BEATS_IN_A_BAR = 4;
constexpr int OCTAVE = 12;
constexpr float SOFT_HIT = 0.5f;
/// A note ends this much of a step early, so that a repeated one is heard anew.
constexpr double BREATH = 0.12;
/// A dotted quaver.
constexpr double ECHO_BEATS = 0.75;
/// Lower parts stay dry, or the echo would muddy them.
constexpr float LOWEST_ECHO_HZ = 250;

/// The semitones above C of its root, third and fifth.
using Chord = std::array<int, 3>;

struct Part {
    void Describe(Fields& fields) {
        fields("instrument", instrument);
        fields("volume", volume);
        fields("pan", pan);
        fields("octave", octave);
        fields("from", from);
        fields("to", to);
        fields("bars", bars);
    }

    std::string instrument;
    float volume = 1;
    float pan = 0;
    int octave = 4;
    int from = 1;
    int to = std::numeric_limits<int>::max();
    std::vector<std::string> bars;
};

struct Description {
    void Describe(Fields& fields) {
        fields("tempo", tempo);
        fields("loop", loops);
        fields("echo", echo);
        fields("peak", peak);
        fields("pitch", pitch);
        fields("brightness", brightness);
        fields("chords", chords);
        fields("parts", parts);
        fields("tones", tones);
    }

    float tempo = 120;
    bool loops = false;
    float echo = 0;
    float peak = 0.9f;
    float pitch = 1;
    std::optional<float> brightness;
    std::string chords;
    std::vector<Part> parts;
    std::vector<Tone> tones;
};

/// Splits "F#m" into the semitones of F# above C, and "m".
std::pair<int, std::string> ReadLetter(const std::string& word) {
    // A letter's place in this string is its semitone, the gaps being the black keys: F is at 5,
    // so "F#m" gives 6 and "m". "Cb" gives -1 and "B#" gives 12, so callers must cope with values
    // outside 0 to 11. An empty word finds no letter and throws.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t letter = SCALE.find(word[0]);
    if (letter == std::string_view::npos) throw DataError("\"" + word + "\" is no note or chord");
    const int shift = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + shift, word.substr(shift == 0 ? 1 : 2)};
}

Chord ReadChord(const std::string& word) {
    const auto [root, kind] = ReadLetter(word);
    if (!kind.empty() && kind != "m" && kind != "sus") throw DataError("\"" + word + "\" is no chord");
    // "F#m" becomes 6, 9, 13: the fifth may pass 11 and so lie in the next octave. "sus" puts the
    // fourth in place of the third.
    return {root, root + (kind == "m" ? 3 : kind == "sus" ? 5 : 4), root + 7};
}

// Semitones outside 0 to 11 simply run into the neighbouring octave. Octave 4 with 9 semitones is
// 440 Hz, and with 0 about 261.6 Hz.
float HzOf(int octave, int semitones) {
    constexpr int A4 = 4 * OCTAVE + 9;
    return 440 * std::exp2(static_cast<float>(octave * OCTAVE + semitones - A4) / OCTAVE);
}

/// The pitches that a step names; 0 for a drum.
std::vector<float> ReadStep(const std::string& word, int octave, const Chord* chord) {
    if (word == "x" || word == "o") return {0};
    std::vector<float> pitches;
    // "1", "3" and "5" sit at 0, 1 and 2 in this string, which are also their indices in the
    // chord. Only a word of one character counts as a degree.
    if (const size_t degree = std::string_view("1358c").find(word[0]);
        word.size() == 1 && degree != std::string_view::npos) {
        if (!chord) throw DataError("\"" + word + "\" needs chords");
        if (word == "8") return {HzOf(octave + 1, (*chord)[0])};
        if (word != "c") return {HzOf(octave, (*chord)[degree])};
        // Folded into one octave, so that the voices move little from chord to chord.
        for (const int semitones : *chord) pitches.push_back(HzOf(octave, (semitones + OCTAVE) % OCTAVE));
        return pitches;
    }
    // Notes such as "C4+E4" name their own octave, so the part's octave plays no role here.
    for (const std::string& note : Words::Split(word, '+')) {
        const auto [semitones, noteOctave] = ReadLetter(note);
        pitches.push_back(HzOf(ToInt(Words::Number(noteOctave)), semitones));
    }
    return pitches;
}

/// Lays one part's bars end to end, again and again, for as long as it plays.
void Arrange(const Part& part, const std::vector<Tone>& instrument, const std::vector<Chord>& chords, int barCount,
             double barSeconds, std::vector<Score::Note>& notes) {
    // The modulo below would divide by zero without bars, and a `from` below 1 would give a
    // negative index.
    if (part.bars.empty() || part.from < 1) throw DataError("a part needs bars, which count from 1");
    // Marks where the notes of the latest step begin. It lives outside the loop over the bars, so
    // that a "-" opening a bar lengthens what the bar before it struck.
    size_t firstHeld = notes.size();
    // `to` is the last bar played, counted from 1: `from` 3 and `to` 6 visit the indices 2 to 5.
    // The part's own bars start over at its first one, whatever `from` is.
    for (int bar = part.from - 1; bar < std::min(barCount, part.to); ++bar) {
        const std::vector<std::string> steps = Words::Split(part.bars[(bar - part.from + 1) % part.bars.size()]);
        for (size_t step = 0; step < steps.size(); ++step) {
            const double seconds = barSeconds / steps.size();
            const std::string& word = steps[step];
            if (word == "-") {
                for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].tone.length += seconds;
                continue;
            }
            // Also done for a rest, so that a "-" after "." finds nothing to lengthen.
            firstHeld = notes.size();
            if (word == ".") continue;
            // With chords, the bar count is their number, so `bar` stays within them.
            for (const float hz : ReadStep(word, part.octave, chords.empty() ? nullptr : &chords[bar])) {
                for (Tone tone : instrument) {
                    if (tone.hz == 0) tone.hz = hz * tone.ratio;
                    // The instrument's own length is replaced. In a bar of 2 seconds with four
                    // steps a note lasts 0.44 s, and a following "-" makes it 0.94 s: the breath
                    // is taken once.
                    tone.length = seconds * (1 - BREATH);
                    tone.volume *= part.volume * (word == "o" ? SOFT_HIT : 1);
                    tone.pan = std::clamp(tone.pan + part.pan, -1.0f, 1.0f);
                    // The pitch of the step decides about the echo, not that of the tone. Drums
                    // have pitch 0 and so stay dry.
                    notes.push_back({tone, bar * barSeconds + step * seconds, hz >= LOWEST_ECHO_HZ});
                }
            }
        }
    }
}

}  // namespace

void Tone::Describe(Fields& fields) {
    fields("wave", wave);
    fields("hz", hz);
    fields("ratio", ratio);
    fields("slide", slide);
    fields("slideTime", slideTime);
    fields("vibrato", vibrato);
    fields("vibratoHz", vibratoHz);
    fields("ring", ring);
    fields("ringRatio", ringRatio);
    fields("volume", volume);
    fields("pan", pan);
    fields("delay", delay);
    fields("attack", attack);
    fields("decay", decay);
    fields("sustain", sustain);
    fields("length", length);
    fields("release", release);
    fields("filter", filter);
    fields("cutoff", cutoff);
    fields("sweep", sweep);
    fields("sweepTime", sweepTime);
    fields("resonance", resonance);
    // The synthesiser divides by the first six, and a negative delay or length could not be turned
    // into a count of samples.
    if (std::min({slideTime, attack, decay, release, sweepTime, resonance}) <= 0 || std::min(delay, length) < 0) {
        throw DataError("times and the resonance must be above 0");
    }
}

Score Score::Read(const Json& json, const Instruments& instruments) {
    Description description;
    FromJson(json, description);
    if (description.tempo <= 0) throw DataError("must be above 0").Under("tempo");
    const double beat = 60.0 / description.tempo;

    std::vector<Chord> chords;
    for (const std::string& word : Words::Split(description.chords)) chords.push_back(ReadChord(word));
    size_t barCount = chords.size();
    if (chords.empty()) {
        // Without chords the part with the most bars sets the length: with parts of 2 and 4 bars
        // the piece has 4, and the shorter one is repeated.
        for (const Part& part : description.parts) barCount = std::max(barCount, part.bars.size());
    }

    // At tempo 120 a beat is 0.5 s, so 8 looped bars last 16 s and the echo comes after 0.375 s.
    Score score{.loopSeconds = description.loops ? barCount * BEATS_IN_A_BAR * beat : 0,
                .echo = description.echo,
                .echoSeconds = static_cast<float>(ECHO_BEATS * beat),
                .peak = description.peak};
    for (const Tone& tone : description.tones) score.notes.push_back({tone, 0, true});
    for (size_t i = 0; i < description.parts.size(); ++i) {
        const Part& part = description.parts[i];
        try {
            const auto instrument = instruments.find(part.instrument);
            if (instrument == instruments.end()) throw DataError("no instrument \"" + part.instrument + "\"");
            Arrange(part, instrument->second, chords, barCount, BEATS_IN_A_BAR * beat, score.notes);
        } catch (const DataError& error) {
            // The path grows from the inside out: first the index, then the list that holds it.
            throw error.Under("[" + std::to_string(i) + "]").Under("parts");
        }
    }
    if (score.notes.empty()) throw DataError("it plays nothing");
    for (Note& note : score.notes) {
        // This reaches fixed pitches too. Without a brightness the filter moves along with the
        // pitch, so the timbre is kept. A cutoff of 0 stays 0, which leaves the tone unfiltered.
        note.tone.hz *= description.pitch;
        note.tone.cutoff *= description.brightness.value_or(description.pitch);
    }
    return score;
}

}  // namespace qv
