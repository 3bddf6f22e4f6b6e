#pragma once

#include "ui/shell/UICanvas.h"

namespace qv {

class UIDronePickup;

/// Offers the choice between two drones. The match waits for it, as it does for the pause.
class PopupSelectDrone final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStartOpen() override;
    void OnClose() override;

    void Setup(int droneID_1, int droneID_2);
    /// Equips the drone, if the hero has room for it, and closes.
    void OnSelectDrone(int droneID);

private:
    Ref<UIDronePickup> m_UIDronePickup_1;
    Ref<UIDronePickup> m_UIDronePickup_2;
};

}  // namespace qv
