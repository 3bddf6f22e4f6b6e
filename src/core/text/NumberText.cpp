/*
 * Converts numbers to text and back, with one template behind all three parsers.
 */
#include "core/text/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace qv {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// Few enough digits hide binary noise: 0.3f widens to about 0.3000000119, and seven digits give
// "0.3". The test for zero also catches negative zero, which would otherwise print a minus sign.
std::string GeneralText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
    // from_chars accepts a minus but no plus, so the plus is removed here: " +12 " reads as 12. In
    // "+-5" it stays, which makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    // from_chars reads the range up to end, so the view need not end in a null.
    const auto [stop, error] =
        std::from_chars(text.data(), end, value);  // NOLINT(bugprone-suspicious-stringview-data-usage)
    // Comparing stop with end refuses trailing characters, as in "12px". from_chars itself accepts
    // "inf" and "nan", hence the test for a finite value.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    return GeneralText(value, FLOAT_DIGITS);
}

std::string ToText(double value) {
    return GeneralText(value, DOUBLE_DIGITS);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

}  // namespace qv
