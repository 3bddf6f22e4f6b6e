#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Puts a dropdown's list above everything, if its node has a drawing order of its own.
class UIDropdownTemplate final : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
