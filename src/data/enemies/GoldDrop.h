#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace qv {

/// One row of the gold table: what an enemy of each size class carries in one world.
struct GoldDrop {
    int world = 0;
    std::map<int, int> golds;

    /// Throws for a size given twice, which rejects the table row.
    void AddGold(int size, int gold) {
        if (!golds.emplace(size, gold).second) {
            throw std::invalid_argument("enemy size " + std::to_string(size) + " is given twice");
        }
    }

    /// Throws for a size that was never added.
    int GetGoldByEnemySize(int size) const { return golds.at(size); }
};

}  // namespace qv
