#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Json.h"

/// MessagePack, to and from the values that records are described in.
namespace qv::MessagePack {

/// Integers take the smallest signed form, never an unsigned one, and other numbers are 32-bit floats.
std::string Encode(const Json& value);
/// Safe on hostile bytes: depth and the number of values are bounded. Throws a `DataError` for anything but exactly
/// one value, with UTF-8 texts and texts for keys.
Json Decode(std::string_view bytes);

}  // namespace qv::MessagePack
