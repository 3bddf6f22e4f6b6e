#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Json.h"

namespace qv {

/// What clips add to one joint, by channel. All zeros is the rest pose.
struct JointOffsets {
    enum class Channel { X, Y, Z, RX, RY, RZ, SX, SY, SZ, S, SQUASH };

    float& operator[](Channel channel) { return values[static_cast<size_t>(channel)]; }

    std::array<float, static_cast<size_t>(Channel::SQUASH) + 1> values{};
};

/// Keyed offsets of joints, over a phase from 0 to 1.
class AnimationClip {
public:
    /// Reads one of `clips`, and adds the joints it keys to `joints`. Throws a DataError.
    AnimationClip(const Json& clips, const std::string& name, std::vector<std::string>& joints);

    float Length() const { return m_Length; }
    /// The phase at which its blow lands.
    float Strike() const { return m_Strike; }
    /// `pose` has an entry for each of the joints.
    void AddTo(std::vector<JointOffsets>& pose, float phase, float weight) const;

private:
    struct Key {
        float phase;
        float value;
    };

    struct Track {
        float At(float phase) const;

        size_t joint = 0;
        JointOffsets::Channel channel{};
        std::vector<Key> keys;
        float repeats = 1;
        bool isLinear = false;
        float sign = 1;
    };

    static Track ReadKeys(const std::string& text);
    void ReadTracks(const Json& clips, const std::string& name, std::vector<std::string>& joints, int depth);
    void ReadTrack(const std::string& target, const std::string& keys, std::vector<std::string>& joints);

    float m_Length = 1;
    float m_Strike = 0.5f;
    std::vector<Track> m_Tracks;
};

}  // namespace qv
