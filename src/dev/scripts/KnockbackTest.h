#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Body;

/// Walks diagonally without end; a click knocks it back for one frame.
class KnockbackTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Body> m_Rigidbody;
};

}  // namespace qv
