#pragma once

#include "engine/scene/Node.h"

namespace qv {

/// Eases the battle camera after its target, inside the room's bounds and at its own height.
class CameraFollower final : public Component {
public:
    Ref<Node> target;
    float helpCameraFollowFaster = 4;
    /// How far the camera stays behind the target.
    float CamZOffeset = 0;
    float minX = 0, maxX = 0;
    float minZ = 0, maxZ = 0;

    void Describe(Fields& fields) override;
    void OnFixedUpdate() override;

    Ref<Node> Transform() const { return GetNode(); }
};

}  // namespace qv
