/*
 * Resets one level's star digits to "000" and unpacks them into numbers; `Load` needs at least
 * three characters in `d`.
 */
#include "data/rewards/LevelStar.h"

namespace qv {

void LevelStar::Init(int level) {
    l = level;
    d = "000";
    Load();
}

void LevelStar::Load() {
    star_1 = d.at(0) - '0';
    star_2 = d.at(1) - '0';
    star_3 = d.at(2) - '0';
}

bool LevelStar::IsBossLevel() const {
    constexpr int LEVELS_PER_BOSS = 5;
    return l % LEVELS_PER_BOSS == 0;
}

}  // namespace qv
