#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Makes its node the canvas under which screens are created.
class UIMainCanvas final : public Component {
public:
    void OnCreate() override;
};

}  // namespace qv
