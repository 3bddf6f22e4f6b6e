/*
 * Calculates with numbers held as a mantissa v and a count m of thousands, worth v times 1000 to
 * the power m, so 1.5 with m at 2 is 1,500,000. Sums, quotients and comparisons first bring both
 * operands to one exponent through Aligned; sums are then rounded to 15 significant digits.
 * Normalize settles the exponent after arithmetic and before printing. The suffix table links
 * exponents with text in both directions, for display and for JSON.
 */
#include "core/BigNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "core/text/NumberText.h"
#include "engine/scene/Math.h"

namespace qv {
namespace {

constexpr double STEP = 1000;
constexpr int DIGITS_PER_STEP = 3;
constexpr int SIGNIFICANT_DIGITS = 15;
constexpr int MAX_ROUNDED_STEPS = 5;
/// Mantissas further apart than this share of the larger one cannot round to the same digits.
constexpr double CLEARLY_APART = 1e-13;
constexpr double LONG_DISPLAY_LIMIT = 10'000'000;
constexpr double SHORT_DISPLAY_LIMIT = 10'000;

constexpr std::array<std::string_view, 31> sRank = {"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                                    "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
                                                    "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

std::string Suffix(int exponent) {
    // An exponent without a suffix, negative or above 30, throws std::out_of_range.
    return std::string(sRank.at(static_cast<std::size_t>(exponent)));
}

/// Two mantissas at the larger of their exponents.
struct Aligned {
    double a;
    double b;
    int top;

    // Scales the smaller exponent up: 1.2K and 500 become 1.2 and 0.5 at exponent 1.
    Aligned(BigNumber left, BigNumber right) : a(left.v), b(right.v), top(std::max(left.m, right.m)) {
        for (int i = left.m; i < top; ++i) a /= STEP;
        for (int i = right.m; i < top; ++i) b /= STEP;
    }

    double Magnitude() const { return std::max(std::abs(a), std::abs(b)); }
};

/// Rounds half to even; a negative count of decimals rounds to tens, hundreds and so on.
double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, std::abs(decimals));
    const double rounded =
        decimals >= 0 ? std::nearbyint(value * scale) / scale : std::nearbyint(value / scale) * scale;
    // Scaling can overflow when many decimals are asked for; the value then comes back unrounded.
    return std::isfinite(rounded) ? rounded : value;
}

std::int64_t SaturateToLong(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value)) return 0;
    // The largest long turns into 2^63 as a double, which is already out of range, so equality
    // must saturate too. Casting such a value would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(value);
}

/// The mantissa's first digits and the suffix: "1.234", "12.34" or "123" for three decimals.
std::string Abbreviate(BigNumber value, int decimals, std::string_view separator) {
    value = value.Normalize();
    value.v = RoundToDecimals(value.v, decimals);
    // Rounding can carry into the next suffix.
    value = value.Normalize();

    const std::string digits = ToText(value.v);
    // Cuts the text without rounding again. For three decimals, 12.345 has its point within the
    // first three characters and keeps five, giving 12.34; 123.456 has it later and keeps 123.
    const bool keepsDecimals = digits.find('.') < DIGITS_PER_STEP;
    const std::size_t length = keepsDecimals ? static_cast<std::size_t>(decimals) + 2 : DIGITS_PER_STEP;
    return digits.substr(0, length).append(separator) + Suffix(value.m);
}

std::string Display(BigNumber value, double limit) {
    // Negative amounts lie below both limits and so print as whole numbers.
    if (value.m >= 0 && value.ToDouble() >= limit) return Abbreviate(value, 3, "");
    return std::to_string(value.ToInt());
}

}  // namespace

// The radix has no effect. Unlike Parse, which returns an empty result, this throws on bad text.
BigNumber::BigNumber(std::string_view text, int /*radix*/) {
    const auto parsed = Parse(text);
    if (!parsed) throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    *this = *parsed;
}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) {
    int exponent = 0;
    // Starts at 1 because the empty first suffix would match any text. 12.5aa yields mantissa 12.5
    // and exponent 5; suffixes are case-sensitive.
    for (std::size_t i = 1; i < sRank.size(); ++i) {
        if (text.find(sRank[i]) == std::string_view::npos) continue;
        text.remove_suffix(sRank[i].size());
        exponent = static_cast<int>(i);
        break;
    }
    const auto mantissa = ParseDouble(text);
    if (!mantissa) return std::nullopt;
    return BigNumber(*mantissa, exponent);
}

BigNumber BigNumber::add(BigNumber amount) const {
    const Aligned operands(*this, amount);
    const double magnitude = operands.Magnitude();
    const BigNumber raw(operands.a + operands.b, operands.top);
    // Zero and non-finite magnitudes have no usable logarithm for the digit count below.
    if (magnitude == 0 || !std::isfinite(magnitude)) return raw.Normalize();

    // Digits beyond the larger operand's precision are base-2 noise, which would leave 1.2K - 1000 just short of 200.
    const int decimals = SIGNIFICANT_DIGITS - 1 - static_cast<int>(std::floor(std::log10(magnitude)));
    BigNumber sum = BigNumber(RoundToDecimals(raw.v, decimals), raw.m).Normalize();
    // Each step down multiplies the mantissa by 1000 and brings noise back into view, so it is
    // rounded again with three decimals fewer. For 1.2K - 1000 the sum 0.2 is rounded to 14
    // decimals, becomes 200, and is rounded to 11.
    if (sum.m < raw.m) sum.v = RoundToDecimals(sum.v, decimals - DIGITS_PER_STEP * (raw.m - sum.m));
    return sum;
}

BigNumber BigNumber::subtract(BigNumber amount) const {
    return add({-amount.v, amount.m});
}

BigNumber BigNumber::multiply(BigNumber amount) const {
    return BigNumber(v * amount.v, m + amount.m).Normalize();
}

BigNumber BigNumber::divide(BigNumber amount) const {
    const Aligned operands(*this, amount);
    // The common exponent cancels out, so the quotient starts at exponent 0: 6M / 2K is 6 / 0.002
    // = 3000, then 3K. Dividing by zero gives an infinity or NaN, not an exception.
    return BigNumber(operands.a / operands.b).Normalize();
}

BigNumber BigNumber::pow(int exponent) const {
    if (exponent < 0) throw std::domain_error("Negative exponent");
    if (exponent == 0) return 1;
    BigNumber power = *this;
    for (int i = 1; i < exponent; ++i) {
        power = {power.v * v, power.m + m};
        // Normalising along the way keeps a growing mantissa from overflowing in long powers.
        if (power.v >= STEP) power = power.Normalize();
    }
    return power.Normalize();
}

BigNumber BigNumber::sqrt() const {
    if (m % 2 == 0) return {std::sqrt(v), m / 2};
    // An odd exponent cannot be halved, so one step moves into the mantissa first: 2.5K becomes
    // the root of 2500, which is 50 at exponent 0.
    return {std::sqrt(v * STEP), (m - 1) / 2};
}

std::partial_ordering BigNumber::operator<=>(const BigNumber& other) const {
    const Aligned operands(*this, other);
    const bool isClose = std::abs(operands.a - operands.b) < operands.Magnitude() * CLEARLY_APART;
    // Close mantissas are compared through the rounded difference, which turns noise into exact
    // zero: 0.1 + 0.2 computed in doubles ranks level with 0.3.
    return isClose ? subtract(other).v <=> 0.0 : operands.a <=> operands.b;
}

std::size_t BigNumber::GetHashCode() const {
    // Hashes the normalised text, so 1000 at exponent 0 and 1 at exponent 1 agree.
    return std::hash<std::string>()(ToString());
}

BigNumber BigNumber::Clamp(BigNumber value, BigNumber min, BigNumber max) {
    if (value > max) return max;
    return value < min ? min : value;
}

BigNumber BigNumber::Normalize() const {
    BigNumber result = *this;
    // Zero and negative mantissas are below 1, so they run down to exponent 0: -5K becomes -5000.
    // A positive 0.5M becomes 500K.
    for (; result.m >= 1 && result.v < 1; --result.m) result.v *= STEP;
    // Without the finite check an infinity would be divided forever.
    for (; result.v >= STEP && std::isfinite(result.v); ++result.m) result.v /= STEP;
    // Adding zero turns a negative zero, which would print its sign, into a plain one.
    result.v += 0.0;
    return result;
}

BigNumber BigNumber::RoundToInt() const {
    // Each step of the exponent hides three digits behind the point: 1.2345678K is rounded to
    // three decimals, 1.235K, which is 1235. Five steps already cover the 15 digits a double can
    // be relied on to hold.
    return {RoundToDecimals(v, DIGITS_PER_STEP * std::min(m, MAX_ROUNDED_STEPS)), m};
}

int BigNumber::ToInt() const {
    return qv::ToInt(ToDouble());
}

std::int64_t BigNumber::ToLong() const {
    return SaturateToLong(ToDouble());
}

double BigNumber::ToDouble() const {
    double value = v;
    for (int i = 0; i < m; ++i) value *= STEP;
    return value;
}

std::string BigNumber::ToString() const {
    const BigNumber value = Normalize();
    return ToText(value.v) + Suffix(value.m);
}

std::string BigNumber::ToString2() const {
    return Display(*this, LONG_DISPLAY_LIMIT);
}

std::string BigNumber::ToString3() const {
    return Display(*this, SHORT_DISPLAY_LIMIT);
}

std::string BigNumber::ToCharacterFormat() const {
    return Abbreviate(*this, 2, " ");
}

void Codec<BigNumber>::Read(const Json& json, BigNumber& value, const DataContext&) {
    // Accepts a plain number or suffixed text; Write produces text, so large values keep their
    // suffix.
    const auto parsed = json.IsNumber() ? BigNumber(json.AsDouble()) : BigNumber::Parse(json.AsString());
    if (!parsed) throw DataError("\"" + json.AsString() + "\" is not a number");
    value = *parsed;
}

Json Codec<BigNumber>::Write(const BigNumber& value, const DataContext&) {
    return value.ToString();
}

}  // namespace qv
