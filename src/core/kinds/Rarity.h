#pragma once

namespace qv {

/// How rare an item is. A value-initialised rarity (0) means that none was given.
enum class Rarity { COMMON = 1, RARE = 2, EPIC = 3, LEGEND = 4 };

}  // namespace qv
