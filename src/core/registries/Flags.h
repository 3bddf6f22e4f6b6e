#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

/// Holds the sprites of the country flags.
class Flags final : public Component {
public:
    std::vector<std::string> sprites;

    void Describe(Fields& fields) override;
};

}  // namespace qv
