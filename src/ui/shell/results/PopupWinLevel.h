#pragma once

#include <vector>

#include "data/items/ItemPackage.h"
#include "ui/shell/UICanvas.h"

namespace qv {

/// The victory screen.
class PopupWinLevel final : public UICanvas {
public:
    void Setup(int level, int time, int killPercent, int exp, bool isFirstPass);
    void SetupRewards(const std::vector<ItemPackage>& rewards);
};

}  // namespace qv
