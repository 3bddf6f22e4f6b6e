#pragma once

namespace qv {

/// The leaderboards, each ranked by one score field of `RankingProfile`.
enum class RankType { GENERAL = 0, ENDLESS = 1, NEST = 2, TOWER = 3 };

}  // namespace qv
