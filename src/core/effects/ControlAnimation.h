#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// A developer's aid: the space bar fires one trigger of an animator.
class ControlAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    Ref<Animator> m_Animator;
    std::string m_Trigger;
};

}  // namespace qv
