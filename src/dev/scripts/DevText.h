#pragma once

#include <string>

#include "engine/scene/Math.h"

namespace qv::DevText {

/// "(0.00, 0.00, 1.00)": how the test scripts write a vector into the log.
std::string Of(Vec3 v);

}  // namespace qv::DevText
