#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace qv {

/// Glides a camera from one world's viewpoint to the next.
class CamWorld final : public Component {
public:
    std::vector<Ref<Node>> Worlds;
    /// The seconds since the viewpoint last changed.
    float timer = 0;
    int WorldID = 0;
    /// The camera arrives after 1 / MoveSpeed seconds.
    float MoveSpeed = 0;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnUpdate() override;

    void MoveToNextWorld(int index);
    void WorldButton();
};

}  // namespace qv
