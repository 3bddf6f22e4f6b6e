#pragma once

namespace qv {

enum class GameMode { CAMPAIGN = 0, ENDLESS = 1, BOSS = 2, TOWER = 3 };

/// The difficulty of a campaign level or of the tower.
enum class LevelDifficulty { NORMAL = 0, HARD = 1, CRAZY = 2 };

enum class EndlessDifficulty { NORMAL = 0, HEROIC = 1 };

}  // namespace qv
