#pragma once

#include "combat/heroes/couriers/Courier.h"

namespace qv {

/// The courier at its last level. It flies straight to any drop of the room, over walls.
class CourierFly final : public Courier {
public:
    void OnIdleStart() override;
    void OnMovingStart() override;
    void OnMovingExecute() override;
    Ref<Node> FindNearestItem(float vision) override;
};

}  // namespace qv
