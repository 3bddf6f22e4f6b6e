#pragma once

#include "combat/heroes/couriers/Courier.h"

namespace qv {

/// The courier at its last level. It flies straight to any drop of the room, over walls.
class CourierFly final : public Courier {
public:
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnIdleExit() override {}
    void OnMovingStart() override;
    void OnMovingExecute() override;
    void OnMovingExit() override {}
    Ref<Node> FindNearestItem(float vision) override;
};

}  // namespace qv
