/*
 * Mixes the playing sounds into one stereo stream, either for the audio device or for a caller of
 * Render. Game calls add voices or mark them as ending, and Render, which the device calls through
 * FeedDevice, fades, sums and finally removes them. Both sides share the buses and voices, so each
 * access to those holds m_Mutex.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace qv {
namespace {

constexpr int DEVICE_BUFFER_SAMPLES = 1024;
constexpr float CEILING = 0.95f;
/// Per sample: volumes and endings take about 10 ms, and the limiter lets go in about 200.
constexpr float FADE_STEP = 100.0f / SAMPLE_RATE;
// The gain closes this share of its gap to 1 with each sample, so it recovers quickly at first and
// then ever more slowly.
constexpr float LIMITER_RECOVERY = 5.0f / SAMPLE_RATE;
/// Copies of one sound that start closer than this would only be one louder copy.
constexpr size_t SHORTEST_REPEAT = SAMPLE_RATE / 40;
constexpr int MOST_COPIES = 4;

}  // namespace

Mixer::~Mixer() {
    if (m_Output != Output::DEVICE) return;
    // The hook goes first, so that the device can't call back into a mixer that is being
    // destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
    if (m_Output != Output::NONE) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Allowing no changes (the last 0) makes SDL convert for the hardware, so the callback gets
    // floats in two channels, as FeedDevice's cast requires.
    if (!hasDriver || Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, 2, DEVICE_BUFFER_SAMPLES, nullptr, 0) != 0) {
        Log::Info("No audio device, so the game is silent: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The output is still NONE here, so a later call may try again.
        return;
    }
    m_Output = Output::DEVICE;
    m_Bank.SynthesiseInBackground();
    Mix_HookMusic(FeedDevice, this);
}

void Mixer::FeedDevice(void* mixer, unsigned char* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
}

int Mixer::AddBus(float volume) {
    const std::lock_guard lock(m_Mutex);
    // The gain starts at its target, so a new bus doesn't fade in. The index stays valid because
    // buses are only ever appended.
    m_Buses.push_back({volume, volume});
    return static_cast<int>(m_Buses.size()) - 1;
}

void Mixer::SetVolume(int bus, float volume) {
    const std::lock_guard lock(m_Mutex);
    m_Buses[bus].volume = volume;
}

const Sound* Mixer::Fetch(const std::string& name) {
    Sound* sound = m_Bank.Find(name);
    if (!sound) Log::Fault("assets/audio: no sound \"{}\"", name);
    // With no output, nothing would move the voices on or remove them, so none are made.
    if (!sound || m_Output == Output::NONE) return nullptr;
    sound->isWanted = true;
    if (m_Output == Output::OFFLINE) SoundBank::SynthesiseNow(*sound);
    return sound;
}

void Mixer::PlayClip(int bus, const std::string& name, bool loops) {
    // The old clip is only marked as ending, so it fades out while the new one fades in. Both this
    // call and Fetch come before the lock: StopClip takes it itself, and synthesis under it would
    // hold up Render.
    StopClip(bus);
    const Sound* sound = Fetch(name);
    const std::lock_guard lock(m_Mutex);
    // It fades in, because a loop's start already holds what rings on from its end.
    if (sound) m_Voices.push_back({.sound = sound, .bus = bus, .isClip = true, .loops = loops, .fade = 0});
}

void Mixer::SetLoop(int bus, bool loops) {
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) {
        if (voice.bus == bus && voice.isClip) voice.loops = loops;
    }
}

void Mixer::StopClip(int bus) {
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) voice.isEnding |= voice.bus == bus && voice.isClip;
}

void Mixer::StopAll(int bus) {
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) voice.isEnding |= voice.bus == bus;
}

void Mixer::PlayOneShot(int bus, const std::string& name) {
    const Sound* sound = Fetch(name);
    // A late effect is worse than none.
    if (!sound || !sound->isReady) return;

    const std::lock_guard lock(m_Mutex);
    const auto isCopy = [&](const Voice& voice) { return voice.sound == sound && voice.bus == bus && !voice.isEnding; };
    const auto isFreshCopy = [&](const Voice& voice) { return isCopy(voice) && voice.position < SHORTEST_REPEAT; };
    if (std::ranges::any_of(m_Voices, isFreshCopy)) return;
    // Voices are appended and removed in order, so the first match is the oldest. With four copies
    // playing, a fifth start fades that one out.
    if (std::ranges::count_if(m_Voices, isCopy) >= MOST_COPIES) std::ranges::find_if(m_Voices, isCopy)->isEnding = true;
    m_Voices.push_back({sound, bus});
}

void Mixer::Render(std::span<StereoSample> output) {
    const std::lock_guard lock(m_Mutex);
    for (StereoSample& sample : output) {
        for (Bus& bus : m_Buses) bus.gain = MoveTowards(bus.gain, bus.volume, FADE_STEP);
        StereoSample sum;
        for (Voice& voice : m_Voices) Add(voice, sum);
        sample = Limit(sum);
    }
    // Waits until the block is done, so the list doesn't change while samples are being mixed.
    // Clamping brings a fade to exactly 0, which makes the comparison reliable.
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.isEnding && voice.fade == 0; });
}

void Mixer::Add(Voice& voice, StereoSample& sum) const {
    // A track waits here until it has been synthesised.
    if (!voice.sound->isReady) return;
    const std::vector<StereoSample>& samples = voice.sound->samples;
    if (voice.loops && voice.position == samples.size()) voice.position = 0;
    // Also reached by a looping sound that has no samples, since its position 0 equals its size;
    // it ends here before anything is read.
    if (voice.position == samples.size()) {
        voice.isEnding = true;
        voice.fade = 0;
        return;
    }
    voice.fade = Clamp01(voice.fade + (voice.isEnding ? -FADE_STEP : FADE_STEP));
    sum += samples[voice.position++] * (voice.fade * m_Buses[voice.bus].gain);
}

StereoSample Mixer::Limit(StereoSample sum) {
    m_LimiterGain += (1 - m_LimiterGain) * LIMITER_RECOVERY;
    const float loudest = std::max(std::abs(sum.x), std::abs(sum.y));
    // Drops at once, so this very sample already fits: a peak of 1.9 at gain 1 sets the gain to
    // 0.95 / 1.9 = 0.5 and comes out at 0.95. Both channels share the gain, which keeps the stereo
    // balance.
    if (loudest * m_LimiterGain > CEILING) m_LimiterGain = CEILING / loudest;
    return sum * m_LimiterGain;
}

}  // namespace qv
