#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Logs which way a node faces, every frame.
class AxisTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    Ref<Node> m_Transform;
};

}  // namespace qv
