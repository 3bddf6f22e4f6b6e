#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace qv {

inline constexpr int SAMPLE_RATE = 44100;
/// Left and right, from -1 to 1.
using StereoSample = Vec2;

/// One oscillator with its envelope and filter. Times are in seconds; see docs/audio.md.
struct Tone {
    enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE };
    enum class Filter { LOW, BAND };

    void Describe(Fields& fields);

    Wave wave = Wave::SINE;
    /// A fixed pitch; without one it is the note's times `ratio`.
    float hz = 0;
    float ratio = 1;
    float slide = 1;
    float slideTime = 0.05f;
    float vibrato = 0;
    float vibratoHz = 5.5f;
    float ring = 0;
    float ringRatio = 1;

    float volume = 1;
    float pan = 0;
    float delay = 0;
    float attack = 0.002f;
    float decay = 0.2f;
    float sustain = 0;
    float length = 0;
    float release = 0.04f;

    Filter filter = Filter::LOW;
    float cutoff = 0;
    float sweep = 1;
    float sweepTime = 0.1f;
    float resonance = 0.7f;
};

using Instruments = std::map<std::string, std::vector<Tone>>;

/// A sound as the synthesiser takes it: every tone that is struck, and when.
struct Score {
    /// A tone with its pitch, length, volume and pan settled.
    struct Note {
        Tone tone;
        double start;
        bool echoes;
    };

    /// Throws a DataError.
    static Score Read(const Json& description, const Instruments& instruments);

    std::vector<Note> notes;
    /// A loop's length; 0 for a sound that dies away.
    double loopSeconds = 0;
    float echo = 0;
    float echoSeconds = 0;
    /// The loudest sample is scaled to this.
    float peak = 1;
};

}  // namespace qv
