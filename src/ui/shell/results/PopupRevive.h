#pragma once

#include "ui/shell/UICanvas.h"

namespace qv {

/// Offers a fallen hero a revive, for a few seconds.
class PopupRevive final : public UICanvas {
public:
    void Setup();
};

}  // namespace qv
