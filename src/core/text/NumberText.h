#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// The short general form, whatever the device's language: "0.3", "12", "1E+15". A float shows up to 7 significant
/// digits and a double up to 15.
std::string ToText(float value);
std::string ToText(double value);

template <std::integral Integer>
std::string ToText(Integer value) {
    return std::to_string(value);
}

/// These read the whole text, with optional white space around it and an optional sign. They answer none for anything
/// else, for a value out of range, and for "inf", "nan" and hexadecimal.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace qv
