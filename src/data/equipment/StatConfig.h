#pragma once

#include "core/kinds/StatType.h"

namespace qv {

/// One stat line of an item, a skill, a gear or a hit.
struct StatConfig {
    StatType statType = StatType::NONE;
    float value = 0;
    float value2 = 0;
};

}  // namespace qv
