#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Switches its node off unless the setting `developer` is true.
class DeveloperOnly final : public Component {
public:
    void OnCreate() override;
};

}  // namespace qv
