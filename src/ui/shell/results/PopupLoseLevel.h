#pragma once

#include <vector>

#include "data/items/ItemPackage.h"
#include "ui/shell/UICanvas.h"

namespace qv {

/// The defeat screen.
class PopupLoseLevel final : public UICanvas {
public:
    void Setup();
    void SetupRewards(const std::vector<ItemPackage>& rewards);
};

}  // namespace qv
