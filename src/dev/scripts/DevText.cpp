#include "dev/scripts/DevText.h"

#include <fmt/format.h>

namespace qv {

std::string DevText::Of(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace qv
