#pragma once

#include <stop_token>
#include <vector>

#include "engine/audio/Score.h"

namespace qv {

/// Turns a score into samples, the same ones every time, on any thread. What rings on past a loop's end is heard at
/// its start, so the seam cannot be told. Empty when it was stopped.
std::vector<StereoSample> Synthesise(const Score& score, const std::stop_token& stop = {});

}  // namespace qv
