#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// What one level holds: its gold and its enemies by size.
struct LevelAnalytics {
    int gold = 0;
    int small = 0;
    int medium = 0;
    int tower = 0;
    int boss = 0;
};

/// A developer tool that logs what every campaign level holds, one column of figures after another.
class LevelChecker final : public Component {
public:
    void OnCreate() override { Check(); }

    /// Throws at the first level that is missing.
    static void Check();
    /// Counts the amounts as they are authored, without the bonuses of difficulty.
    static LevelAnalytics GetLevelAnalytic(int level, int world);
};

}  // namespace qv
