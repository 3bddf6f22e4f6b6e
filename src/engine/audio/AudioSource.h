#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

/// Plays the sounds of assets/audio by name ("music/menu", "click"): one clip at a time, and any number of one-shots
/// beside it, all at its current volume.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    /// Another clip stops the playing one.
    void SetClip(const std::string& clip);
    void SetLoop(bool loops);
    void SetVolume(float volume);
    /// From the clip's start.
    void Play();
    void Pause();
    void PlayOneShot(const std::string& clip);

    const std::string& Clip() const { return m_Clip; }
    bool Loops() const { return m_Loops; }
    float Volume() const { return m_Volume; }
    /// From Play until it is paused or replaced, whether or not anything can be heard.
    bool IsPlaying() const { return m_IsPlaying; }
    const std::string& LastOneShot() const { return m_LastOneShot; }

private:
    int Bus();

    std::string m_Clip;
    bool m_Loops = false;
    float m_Volume = 1;
    bool m_IsPlaying = false;
    std::string m_LastOneShot;
    int m_Bus = -1;
};

}  // namespace qv
