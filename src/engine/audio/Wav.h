#pragma once

#include <span>
#include <string>

#include "engine/audio/Score.h"

namespace qv {

/// Writes stereo samples as a 16-bit WAV file, clamping what lies beyond full scale. False if it cannot be written.
bool WriteWav(const std::string& path, std::span<const StereoSample> samples);
/// The loudest sample of either channel; infinite if one is not a number.
float PeakOf(std::span<const StereoSample> samples);

}  // namespace qv
