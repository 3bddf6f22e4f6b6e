#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Label;

/// Shows developers the smoothed frame time. For a player it switches its node off.
class FPSMonitor final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Label> m_Readout;
    float deltaTime = 0;
};

}  // namespace qv
