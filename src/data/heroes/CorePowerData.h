#pragma once

namespace qv {

/// A core power at one level.
struct CorePowerData {
    void Init(int powerID, int powerLevel) {
        id = powerID;
        level = powerLevel;
    }

    int id = 0;
    int level = 0;
    int value1 = 0;
    int value2 = 0;
};

}  // namespace qv
