#pragma once

#include <cstdint>

namespace qv {

/// What the Time functions answer from. The engine moves it.
struct FrameClock {
    /// Sums of frame times are a hair off, which must not cost a frame or a step.
    static constexpr double TOLERANCE = 1e-5;

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    /// Scaled time that no fixed step has used yet.
    double unstepped = 0;
    int64_t frame = 0;
    int64_t step = 0;
    bool isInStep = false;

    void BeginFrame(float realSeconds);
};

}  // namespace qv
