#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Destroys its node three seconds after it starts.
class AutoDestroy final : public Component {
public:
    void OnFirstFrame() override;
};

/// Destroys its node some seconds after it starts; never, for 0.
class SelfDestruct final : public Component {
public:
    float selfdestruct_in = 4;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
};

/// Lets a clip switch off the node it plays on.
class AnimationTrigger final : public Component {
public:
    void Expose(Operations& operations) override;
    void DeActiveSelf();
};

}  // namespace qv
