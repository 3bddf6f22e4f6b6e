#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Drifts backwards along its own axis by a fixed step each frame, however long the frame.
class fly final : public Component {
public:
    void OnUpdate() override;
};

}  // namespace qv
