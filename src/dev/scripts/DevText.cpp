#include "dev/scripts/DevText.h"

#include <fmt/format.h>

#include <cmath>

namespace qv {

std::string DevText::Of(Vec3 v) {
    // What rounds to nothing is written without a sign.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(v[axis]) < 0.005f) v[axis] = 0;
    }
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace qv
