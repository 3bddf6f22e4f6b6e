#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

namespace qv {

/// A quantity that grows without bound (gold, health, damage): `v` times 1000 to the power `m`. Arithmetic
/// normalises its result, conversions do not, and comparisons go by value to 15 significant digits.
class BigNumber {
public:
    double v = 0;
    int m = 0;

    constexpr BigNumber() = default;
    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    constexpr BigNumber(Number value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(double mantissa, int exponent) : v(mantissa), m(exponent) {}
    /// Throws `std::invalid_argument` for a text that is no number. The text is decimal whatever the radix.
    explicit BigNumber(std::string_view text, int radix = 10);

    static constexpr BigNumber ZERO() { return {}; }
    static constexpr BigNumber ParseFromDouble(double value) { return value; }
    static BigNumber ParseFromCharacterFormat(std::string_view text) { return BigNumber(text); }
    static std::optional<BigNumber> Parse(std::string_view text);
    void Init(std::uint64_t value) { *this = value; }
    BigNumber& CopyData(BigNumber value) { return *this = value; }

    BigNumber add(BigNumber amount) const;
    BigNumber subtract(BigNumber amount) const;
    BigNumber multiply(BigNumber amount) const;
    BigNumber divide(BigNumber amount) const;
    /// These two scale the mantissa only, without normalising.
    BigNumber multiplyWithFloat(float factor) const { return {v * factor, m}; }
    BigNumber multiplyInt(int factor) const { return {v * factor, m}; }
    /// Throws `std::domain_error` for a negative exponent.
    BigNumber pow(int exponent) const;
    BigNumber sqrt() const;

    BigNumber& addPermanent(BigNumber amount) { return *this = add(amount); }
    BigNumber& subtractPermanent(BigNumber amount) { return *this = subtract(amount); }
    BigNumber& multiplyPermanent(BigNumber amount) { return *this = multiply(amount); }
    BigNumber& dividePermanent(BigNumber amount) { return *this = divide(amount); }
    BigNumber& multiplyWithFloatPernament(float factor) { return *this = multiplyWithFloat(factor); }
    BigNumber& multiplyIntPernament(int factor) { return *this = multiplyInt(factor); }
    BigNumber& powPernament(int exponent) { return *this = pow(exponent); }
    BigNumber& sqrtPernament() { return *this = sqrt(); }

    friend BigNumber operator+(BigNumber a, BigNumber b) { return a.add(b); }
    friend BigNumber operator-(BigNumber a, BigNumber b) { return a.subtract(b); }
    friend BigNumber operator*(BigNumber a, BigNumber b) { return a.multiply(b); }
    friend BigNumber operator/(BigNumber a, BigNumber b) { return a.divide(b); }
    BigNumber& operator+=(BigNumber amount) { return addPermanent(amount); }
    BigNumber& operator-=(BigNumber amount) { return subtractPermanent(amount); }
    BigNumber& operator*=(BigNumber amount) { return multiplyPermanent(amount); }
    BigNumber& operator/=(BigNumber amount) { return dividePermanent(amount); }

    std::partial_ordering operator<=>(const BigNumber& other) const;
    bool operator==(const BigNumber& other) const { return std::is_eq(*this <=> other); }
    /// True when the stored fields are the same: 5K does not equal an unnormalised 5000 here.
    bool Equals(BigNumber other) const { return v == other.v && m == other.m; }
    std::size_t GetHashCode() const;

    BigNumber max(BigNumber other) const { return *this > other ? *this : other; }
    BigNumber min(BigNumber other) const { return *this < other ? *this : other; }
    static BigNumber Clamp(BigNumber value, BigNumber min, BigNumber max);
    [[nodiscard]] BigNumber Normalize() const;
    [[nodiscard]] BigNumber RoundToInt() const;

    /// The integer conversions truncate and saturate.
    int ToInt() const;
    std::int64_t ToLong() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    double ToDouble() const;

    /// The saved and configured form, "12.345K". All text forms throw `std::out_of_range` past the last suffix.
    std::string ToString() const;
    /// Plain digits below ten million, then "12.34M".
    std::string ToString2() const;
    /// Plain digits below ten thousand, then "12.34K".
    std::string ToString3() const;
    /// "1.23 K"
    std::string ToCharacterFormat() const;
};

/// Written as its text form; read from that or from a plain number.
DECLARE_CODEC(BigNumber);

}  // namespace qv
