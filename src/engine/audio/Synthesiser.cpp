/*
 * Renders a score into one stereo buffer. `Synthesise` has `Play` add each note to a dry or an
 * echoing track, where an `Oscillator` feeds an optional `Filter` under an envelope. `AddWithEcho`
 * then joins the tracks, the tail of a loop is folded onto its start, and the whole is scaled to
 * the score's peak. That order matters: echoes must be there to be folded, and folding changes the
 * peak.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

namespace qv {
namespace {

constexpr float SAMPLE_SECONDS = 1.0f / SAMPLE_RATE;
/// After this many of its time constants, a decay cannot be heard.
constexpr float INAUDIBLE_AFTER = 6.5f;
/// Pitch and filter move slowly enough to be set once in this many samples.
constexpr size_t CONTROL_BLOCK = 16;
// The tangent in `Tune` grows without bound towards half the sample rate, 22050 Hz, so the cutoff
// stops well below it.
constexpr float HIGHEST_CUTOFF = 16000;
constexpr int ECHO_REPEATS = 3;

size_t SamplesIn(double seconds) {
    // Negative seconds would wrap round to a huge count, so callers must pass 0 or more.
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

/// Moves from 1 towards `target`, ever more slowly.
float Glide(float target, float time, float timeConstant) {
    return target + (1 - target) * std::exp(-time / timeConstant);
}

float SineOf(float turns) {
    return std::sin(2 * PI * turns);
}

/// A sustained tone is let go at its length; any other just dies away.
float SecondsOf(const Tone& tone) {
    // With the default attack and decay, an unsustained tone takes 0.002 + 6.5 * 0.2 = 1.302 s,
    // whatever its length.
    return tone.sustain > 0 ? tone.length + INAUDIBLE_AFTER * tone.release : tone.attack + INAUDIBLE_AFTER * tone.decay;
}

float EnvelopeAt(const Tone& tone, float time) {
    // The attack rises in a straight line to 1, then the level glides to the sustain. The release
    // multiplies that curve instead of replacing it, so letting go causes no jump, even during the
    // attack.
    const float level = time < tone.attack ? time / tone.attack : Glide(tone.sustain, time - tone.attack, tone.decay);
    return tone.sustain > 0 && time > tone.length ? level * Glide(0, time - tone.length, tone.release) : level;
}

/// A wave whose jumps are rounded off over a sample, so that high notes do not alias.
class Oscillator {
public:
    Oscillator(const Tone& tone, uint32_t seed) : m_Tone(tone), m_Noise(seed) {}

    float Next(float step, float ring) {
        // The phase counts turns and is summed up sample by sample, so that a change of pitch
        // bends the wave without a jump.
        m_Phase += step;
        m_Phase -= std::floor(m_Phase);
        switch (m_Tone.wave) {
            case Tone::Wave::SINE:
                if (ring == 0) return SineOf(m_Phase);
                m_RingPhase += step * m_Tone.ringRatio;
                m_RingPhase -= std::floor(m_RingPhase);
                // `ring` is a depth in radians, hence the division: `SineOf` takes turns.
                return SineOf(m_Phase + ring * SineOf(m_RingPhase) / (2 * PI));
            case Tone::Wave::TRIANGLE: return 4 * std::abs(m_Phase - 0.5f) - 1;
            case Tone::Wave::SAW: return Saw(m_Phase, step);
            // A saw minus the same saw half a turn on is a square: at phase 0.25 it is -0.5 - 0.5
            // = -1, at 0.75 it is 1. Both of its jumps are rounded by `Saw`, which needs a phase
            // from 0 to 1.
            case Tone::Wave::SQUARE: return Saw(m_Phase, step) - Saw(m_Phase + (m_Phase < 0.5f ? 0.5f : -0.5f), step);
            case Tone::Wave::NOISE: return static_cast<float>(2.0 * m_Noise() / std::minstd_rand::max() - 1);
        }
    }

private:
    static float Saw(float phase, float step) {
        const float ramp = 2 * phase - 1;
        const float fromJump = std::min(phase, 1 - phase);
        // This also catches a step of 0, which would otherwise be a divisor.
        if (fromJump >= step) return ramp;
        const float nearness = 1 - fromJump / step;
        // Both sides of the jump are drawn to 0, where they meet. With a step of 0.01 and a phase
        // of 0.005 the ramp of -0.99 becomes -0.74.
        return ramp - std::copysign(nearness * nearness, ramp);
    }

    const Tone& m_Tone;
    std::minstd_rand m_Noise;
    float m_Phase = 0;
    float m_RingPhase = 0;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    // Must be called before the first `Pass`, as a gain of 0 lets nothing through. It leaves the
    // filter's memory alone, so it can be called again while a tone sounds.
    void Tune(float cutoff, float resonance) {
        m_Gain = std::tan(PI * std::min(cutoff, HIGHEST_CUTOFF) * SAMPLE_SECONDS);
        m_Scale = 1 / (1 + m_Gain * (m_Gain + 1 / resonance));
    }

    float Pass(float input, Tone::Filter kind) {
        const float band = (m_Band + m_Gain * (input - m_Low)) * m_Scale;
        const float low = m_Low + m_Gain * band;
        m_Band = 2 * band - m_Band;
        m_Low = 2 * low - m_Low;
        return kind == Tone::Filter::LOW ? low : band;
    }

private:
    float m_Gain = 0, m_Scale = 1;
    float m_Band = 0, m_Low = 0;
};

void Play(const Tone& tone, uint32_t seed, std::span<StereoSample> output) {
    Oscillator oscillator(tone, seed);
    Filter filter;
    // Equal power: the squares of the two sides add up to the same at any pan. The centre gives 1
    // and 1, hard right 0 and about 1.41. The pan must lie within -1 to 1 for the roots to exist.
    const StereoSample loudness = tone.volume * StereoSample(std::sqrt(1 - tone.pan), std::sqrt(1 + tone.pan));
    float level = 0;
    for (size_t first = 0; first < output.size(); first += CONTROL_BLOCK) {
        const float time = first * SAMPLE_SECONDS;
        const float step = tone.hz * SAMPLE_SECONDS * Glide(tone.slide, time, tone.slideTime) *
                           (1 + tone.vibrato * SineOf(time * tone.vibratoHz));
        if (tone.cutoff > 0) filter.Tune(tone.cutoff * Glide(tone.sweep, time, tone.sweepTime), tone.resonance);
        // The level runs in a straight line to where the envelope will be at the block's end,
        // since steps would be heard as a buzz. Starting from the level reached keeps rounding
        // errors from piling up.
        const float rise = (EnvelopeAt(tone, time + CONTROL_BLOCK * SAMPLE_SECONDS) - level) / CONTROL_BLOCK;

        for (size_t i = first; i < std::min(first + CONTROL_BLOCK, output.size()); ++i) {
            const float wave = oscillator.Next(step, tone.ring * level);
            output[i] += loudness * (level * (tone.cutoff > 0 ? filter.Pass(wave, tone.filter) : wave));
            level += rise;
        }
    }
}

/// Adds `source` and its repeats, which bounce from left to right.
void AddWithEcho(std::span<const StereoSample> source, const Score& score, std::vector<StereoSample>& mix) {
    StereoSample loudness{1};
    // The first pass is the sound itself, so it is needed even without an echo. With an echo of
    // 0.4 the next is 0.52 left and 0.2 right, and the one after 0.08 and 0.208.
    for (int repeat = 0; repeat <= (score.echo > 0 ? ECHO_REPEATS : 0); ++repeat) {
        const size_t offset = SamplesIn(repeat * score.echoSeconds);
        mix.resize(std::max(mix.size(), offset + source.size()));
        for (size_t i = 0; i < source.size(); ++i) mix[offset + i] += source[i] * loudness;
        loudness = std::pow(score.echo, repeat + 1.0f) *
                   (repeat % 2 == 0 ? StereoSample(1.3f, 0.5f) : StereoSample(0.5f, 1.3f));
    }
}

}  // namespace

std::vector<StereoSample> Synthesise(const Score& score, const std::stop_token& stop) {
    std::vector<StereoSample> mix, echoing;
    std::minstd_rand seeds;
    for (const Score::Note& note : score.notes) {
        // Checked between notes, so a stop waits for at most one note, or for the mixing after the
        // last.
        if (stop.stop_requested()) return {};
        std::vector<StereoSample>& track = note.echoes ? echoing : mix;
        const size_t start = SamplesIn(note.start + note.tone.delay), count = SamplesIn(SecondsOf(note.tone));
        track.resize(std::max(track.size(), start + count));
        // Neighbouring seeds of this generator would give one noise, a sample apart.
        Play(note.tone, seeds() ^ 0x5bd1e995u, std::span(track).subspan(start, count));
    }
    AddWithEcho(echoing, score, mix);

    if (const size_t loop = SamplesIn(score.loopSeconds); loop > 0) {
        // The remainder lets a tail longer than the loop wrap several times. In a loop of 88200
        // samples, number 90000 is added to number 1800. A mix shorter than the loop is filled up
        // by the resize.
        for (size_t i = loop; i < mix.size(); ++i) mix[i % loop] += mix[i];
        mix.resize(loop);
    }
    float loudest = 0;
    for (const StereoSample& sample : mix) loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    // Quiet sounds are raised as well as loud ones lowered, so volumes count only relative to each
    // other within a score. Silence is left as it is, to avoid dividing by 0.
    if (loudest > 0) {
        for (StereoSample& sample : mix) sample *= score.peak / loudest;
    }
    mix.shrink_to_fit();
    return mix;
}

}  // namespace qv
