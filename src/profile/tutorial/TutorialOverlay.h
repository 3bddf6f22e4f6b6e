#pragma once

#include "engine/scene/Ref.h"

namespace qv {

class Node;

/// What the tutorial needs of the pointer overlay, which belongs to the screens.
class TutorialOverlay {
public:
    /// Points at the control and lifts it above the overlay, until it is tapped.
    virtual void Setup(Ref<Node> anchor) = 0;

protected:
    ~TutorialOverlay() = default;
};

}  // namespace qv
