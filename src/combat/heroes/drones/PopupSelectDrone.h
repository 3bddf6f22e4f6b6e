#pragma once

#include "ui/shell/UICanvas.h"

namespace qv {

/// Offers the choice between two drones.
class PopupSelectDrone final : public UICanvas {
public:
    void Setup(int droneID_1, int droneID_2);
};

}  // namespace qv
