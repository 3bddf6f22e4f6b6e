#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace qv {

/// The white sprites that effects are made of, named "fx:dot", "fx:ring" and so on, each computed from a formula.
namespace EffectSprites {

inline constexpr std::string_view PREFIX = "fx:";

std::vector<std::string_view> Names();
/// Throws a DataError for a name that has the prefix but is none of them.
void Check(std::string_view name);
/// Whether it is meant to repeat along a line.
bool Repeats(std::string_view name);
/// With premultiplied alpha.
Picture Paint(std::string_view name);

}  // namespace EffectSprites

}  // namespace qv
