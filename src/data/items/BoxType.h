#pragma once

namespace qv {

/// The kinds of loot box; `VIDEO` is the one earned by watching an advert.
enum class BoxType { NORMAL = 0, EPIC = 1, LEGEND = 2, VIDEO = 3 };

}  // namespace qv
