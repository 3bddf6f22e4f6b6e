#pragma once

#include <vector>

#include "engine/scene/Json.h"
#include "engine/scene/Ref.h"

namespace qv {

class IngameObject;

/// The members of the driver's answer to `state`.
Json GameState();

std::vector<Ref<IngameObject>> LivingEnemies();

}  // namespace qv
