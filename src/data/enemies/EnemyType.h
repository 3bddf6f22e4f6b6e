#pragma once

namespace qv {

/// The size class of an enemy.
enum class EnemyType { CREEP = 0, MEDIUM = 1, TOWER = 2, TRAP = 3, BOSS = 4 };

}  // namespace qv
