#pragma once

#include <cstdint>

namespace qv {

/// Frame time, in seconds.
namespace Time {

inline constexpr float FIXED_STEP = 0.02f;
/// A longer frame counts as this much scaled time, so that a stall does not fast-forward the game.
inline constexpr float LONGEST_FRAME = 1.f / 3;

/// Scaled time since the last frame; FIXED_STEP inside a fixed step.
float Delta();
float UnscaledDelta();
/// Since the engine started.
double Now();
double UnscaledNow();
int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

bool IsInFixedStep();
/// How far this frame lies between the last fixed step and the next, from 0 to 1.
float FixedAlpha();

}  // namespace Time

}  // namespace qv
