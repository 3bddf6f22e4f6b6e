#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace qv {

class Animator;

/// Reaches the right hand for whatever is clicked.
class AimingTest final : public Component {
public:
    /// The joint that carries the right hand.
    static constexpr std::string_view RIGHT_HAND = "armR";

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void SetAim(Vec3 point);

    Ref<Animator> m_Animator;
};

}  // namespace qv
