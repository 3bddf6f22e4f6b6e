#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"

namespace qv {

/// Sums what the audio sources play and limits it, so that nothing clips. Until it is opened it only checks names:
/// a run without a window synthesises nothing.
class Mixer {
public:
    /// Closes the device.
    ~Mixer();

    /// Sounds are synthesised in the background from here on. Without a device the game stays silent.
    void OpenDevice();
    /// For callers of Render: there is no device, and each sound is synthesised when it is first played.
    void OpenOffline() { m_Output = Output::OFFLINE; }
    /// Mixes the next stretch.
    void Render(std::span<StereoSample> output);

    /// A bus is one source's volume, clip and one-shots.
    int AddBus(float volume);
    void SetVolume(int bus, float volume);
    void PlayClip(int bus, const std::string& name, bool loops);
    void SetLoop(int bus, bool loops);
    void StopClip(int bus);
    void PlayOneShot(int bus, const std::string& name);
    void StopAll(int bus);

private:
    enum class Output { NONE, DEVICE, OFFLINE };

    struct Bus {
        float volume;
        /// Follows the volume within a few milliseconds, because a jump would click.
        float gain;
    };

    struct Voice {
        const Sound* sound;
        int bus;
        bool isClip = false;
        bool loops = false;
        bool isEnding = false;
        size_t position = 0;
        float fade = 1;
    };

    const Sound* Fetch(const std::string& name);
    void Add(Voice& voice, StereoSample& sum) const;
    StereoSample Limit(StereoSample sum);
    static void FeedDevice(void* mixer, unsigned char* bytes, int size);

    SoundBank m_Bank;
    Output m_Output = Output::NONE;
    /// Guards the buses and voices against the device's thread.
    std::mutex m_Mutex;
    std::vector<Bus> m_Buses;
    std::vector<Voice> m_Voices;
    float m_LimiterGain = 1;
};

}  // namespace qv
