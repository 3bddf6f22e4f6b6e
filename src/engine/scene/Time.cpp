/*
 * Answers the Time functions from the engine's one FrameClock, which BeginFrame moves on by the
 * real seconds it is given.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"
#include "engine/scene/detail/FrameClock.h"

namespace qv {
namespace {

FrameClock& TheClock() {
    return Engine::Get<FrameClock>();
}

}  // namespace

void FrameClock::BeginFrame(float realSeconds) {
    unscaledDelta = realSeconds;
    // Capped before it is scaled: a stall of 2 s at scale 0.5 adds about 0.167 s here, but the
    // full 2 s to the unscaled time.
    delta = std::min(realSeconds, Time::LONGEST_FRAME) * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    unstepped += delta;
    ++frame;
}

float Time::Delta() {
    const FrameClock& clock = TheClock();
    return clock.isInStep ? FIXED_STEP : clock.delta;
}

float Time::UnscaledDelta() {
    return TheClock().unscaledDelta;
}
double Time::Now() {
    return TheClock().now;
}
double Time::UnscaledNow() {
    return TheClock().unscaledNow;
}
int64_t Time::Frame() {
    return TheClock().frame;
}
float Time::Scale() {
    return TheClock().scale;
}
void Time::SetScale(float scale) {
    // A negative scale would run the clock backwards, so it counts as 0, a pause.
    TheClock().scale = std::max(scale, 0.f);
}
bool Time::IsInFixedStep() {
    return TheClock().isInStep;
}
float Time::FixedAlpha() {
    // With 0.005 s unstepped this is 0.25.
    return Clamp01(static_cast<float>(TheClock().unstepped / FIXED_STEP));
}

}  // namespace qv
