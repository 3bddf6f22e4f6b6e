#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace qv {

/// An agent on its way, as the others see it.
struct Walker {
    Vec2 position;
    float radius = 0;
    /// One that stands is no obstacle, or it could block a gap for good.
    bool isWalking = false;
};

/// How far each walker is pressed out of the walking ones it overlaps: the sum of its overlaps, along the line between
/// their centres. Only the pairs in neighbouring squares are tested, so a crowd costs what it holds; the sums are taken
/// pair by pair in the order of the walkers, as if every pair were, so that a run repeats to the last bit.
std::vector<Vec2> Crowding(const std::vector<Walker>& walkers);

}  // namespace qv
