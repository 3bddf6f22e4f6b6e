/*
 * Turns a component's play, pause and volume calls into calls on a mixer bus of its own. The bus
 * is made on first need and kept, and the clip, loop and volume settings are held here as well, so
 * they can be read back without asking the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace qv {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("m_Clip", m_Clip);
    fields("m_Loops", m_Loops);
    fields("m_Volume", m_Volume);
}

void AudioSource::OnDisable() {
    m_IsPlaying = false;
    // Tests m_Bus directly, because Bus() would make a bus just to silence it.
    if (m_Bus >= 0) Engine::Get<Mixer>().StopAll(m_Bus);
}

int AudioSource::Bus() {
    if (m_Bus < 0) m_Bus = Engine::Get<Mixer>().AddBus(m_Volume);
    return m_Bus;
}

void AudioSource::SetClip(const std::string& clip) {
    // Setting the same clip again lets it play on. A new clip waits for Play.
    if (clip != m_Clip) Pause();
    m_Clip = clip;
}

void AudioSource::SetLoop(bool loops) {
    m_Loops = loops;
    Engine::Get<Mixer>().SetLoop(Bus(), loops);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    Engine::Get<Mixer>().SetVolume(Bus(), m_Volume);
}

void AudioSource::Play() {
    if (m_Clip.empty()) return;
    m_IsPlaying = true;
    Engine::Get<Mixer>().PlayClip(Bus(), m_Clip, m_Loops);
}

void AudioSource::Pause() {
    m_IsPlaying = false;
    Engine::Get<Mixer>().StopClip(Bus());
}

void AudioSource::PlayOneShot(const std::string& clip) {
    m_LastOneShot = clip;
    Engine::Get<Mixer>().PlayOneShot(Bus(), clip);
}

}  // namespace qv
