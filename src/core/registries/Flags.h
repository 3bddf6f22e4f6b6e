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
    /// Takes every installed flag unless the template lists its own.
    void OnBuild() override;

    /// The country code in a flag's name.
    static std::string CodeOf(const std::string& sprite);
};

}  // namespace qv
