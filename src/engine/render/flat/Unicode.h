#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The text in capitals, in any script that has them.
std::string ToCapitals(std::string_view text);

}  // namespace qv
