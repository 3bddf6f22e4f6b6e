#pragma once

#include "engine/scene/Json.h"

namespace qv {

/// The running game at a glance, as the driver's `state` command answers it.
Json GameState();

}  // namespace qv
