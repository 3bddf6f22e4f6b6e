#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// Shakes the battle camera with one of its rig's five clips.
class CameraShaker final : public Component {
public:
    Ref<Animator> m_Animator;

    void Describe(Fields& fields) override;
    void Shake();
};

}  // namespace qv
