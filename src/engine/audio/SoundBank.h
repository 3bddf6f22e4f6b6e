#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Score.h"

namespace qv {

struct Sound {
    Score score;
    /// Not to be touched until it is ready.
    std::vector<StereoSample> samples;
    std::atomic<bool> isReady = false;
    std::atomic<bool> isWanted = false;
};

/// Every sound that assets/audio describes, and the thread that synthesises them.
class SoundBank {
public:
    /// Bad content throws a DataError.
    SoundBank();

    std::vector<std::string> Names() const;
    /// Null for an unknown name.
    Sound* Find(const std::string& name);
    /// Works through them all, the wanted ones first.
    void SynthesiseInBackground();
    static void SynthesiseNow(Sound& sound, const std::stop_token& stop = {});

private:
    Sound* NextToSynthesise();

    std::map<std::string, Sound> m_Sounds;
    std::jthread m_Worker;
};

}  // namespace qv
