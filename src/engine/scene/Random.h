#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

namespace qv {

/// A seeded sequence that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : m_State(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Value();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t m_State;
};

/// The gameplay sequence. What only drawing or sound needs comes from a RandomStream of its own,
/// so that a run is the same with and without a window.
namespace Random {

RandomStream& Stream();
float Value();
/// Whole numbers exclude `max`.
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace Random

}  // namespace qv
