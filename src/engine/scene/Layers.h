#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

namespace qv {

/// A set of layers; in content, a list of their names.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};

DECLARE_CODEC(LayerMask);

/// The layer names of layers.json (its list "layers"). Nodes start on layer 0.
namespace Layers {

inline constexpr int MOST = 32;

/// Throws a DataError for an unknown name.
int IndexOf(std::string_view name);
const std::string& NameOf(int layer);

}  // namespace Layers

}  // namespace qv
