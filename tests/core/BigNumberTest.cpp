/*
 * Pins down a number kept as a mantissa and a count of thousands: {1.234, 2} is 1,234,000. The
 * tests cover its saved and display texts, parsing, comparison, arithmetic and division by zero.
 * Where Equals is used, the result is given as mantissa and exponent, which shows the form a sum
 * or product should end in.
 */
#include "core/BigNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

TEST(BigNumber, PrintsItsSavedAndDisplayForms) {
    struct Case {
        BigNumber value;
        const char *saved, *longForm, *shortForm;
    };
    // The display forms cut rather than round, 12345 to 12.34K, yet 1.99999B shows as 2B. The
    // short form takes a suffix from 10000 on, while the long form still writes 1234000 out.
    // Negative values show as plain integers, held at the lowest int: -2e18 gives -2147483648.
    for (const auto& [value, saved, longForm, shortForm] : {Case{5000, "5K", "5000", "5000"},
                                                            {9999.9, "9.9999K", "9999", "9999"},
                                                            {10000, "10K", "10000", "10K"},
                                                            {12345, "12.345K", "12345", "12.34K"},
                                                            {{1.234, 2}, "1.234M", "1234000", "1.234M"},
                                                            {12'345'678, "12.345678M", "12.34M", "12.34M"},
                                                            {{123.4567, 2}, "123.4567M", "123M", "123M"},
                                                            {{1.99999, 3}, "1.99999B", "2B", "2B"},
                                                            {{999.9996, 2}, "999.9996M", "1B", "1B"},
                                                            {{0.0000005, 2}, "0.5", "0", "0"},
                                                            {{0, 3}, "0", "0", "0"},
                                                            {{-5, 2}, "-5000000", "-5000000", "-5000000"},
                                                            {-2e18, "-2E+18", "-2147483648", "-2147483648"},
                                                            {{1, 10}, "1ff", "1ff", "1ff"}}) {
        EXPECT_EQ(value.ToString(), saved);
        EXPECT_EQ(value.ToString2(), longForm);
        EXPECT_EQ(value.ToString3(), shortForm);
        // The saved form must read back as an equal value, even where the display forms lose
        // digits.
        EXPECT_TRUE(BigNumber(saved) == value) << saved;
    }
    EXPECT_EQ(BigNumber(1234).ToCharacterFormat(), "1.23 K");
    EXPECT_EQ((BigNumber(1'000'000) / 3).ToString(), "333.333333333333K");
    EXPECT_THROW(BigNumber(1, 31).ToString(), std::out_of_range);
}

TEST(BigNumber, RejectsTextsThatAreNoNumber) {
    // The C library's number parsing would take "inf", "nan" and "0x10", so they need refusing by
    // name. Suffixes are capitals and end the text.
    for (const char* text : {"", "K", "abc", "1,5", "inf", "nan", "0x10", "5k", "1K2"}) {
        EXPECT_FALSE(BigNumber::Parse(text)) << text;
    }
    // The same bad text fails in three ways: Parse returns nothing, the constructor throws
    // invalid_argument and loading from JSON throws DataError.
    EXPECT_THROW(BigNumber("lots"), std::invalid_argument);
    BigNumber value;
    EXPECT_THROW(FromJson(Json("lots"), value), DataError);
}

TEST(BigNumber, ComparesValuesWhateverTheirExponents) {
    // The step of 997 shares no factor with 1000, so the last three digits run through all their
    // values, and the range crosses both the thousand and the million.
    for (int price = 1; price < 3'000'000; price += 997) {
        const BigNumber balance(BigNumber(price).ToString());
        ASSERT_TRUE(balance == price && balance >= price && balance <= price) << price;
        ASSERT_TRUE(balance < price + 1 && balance > price - 1 && balance != price + 1) << price;
    }
}

TEST(BigNumber, KeepsWholeSumsWhole) {
    // 1001 is held as 1.001 thousands, and in binary 1.001 - 1 comes out just under 0.001. Cut
    // straight to an int, that would give 0 instead of 1.
    for (int change = 0; change < 1000; ++change)
        ASSERT_EQ((BigNumber(1000 + change).Normalize() - 1000).ToInt(), change);
    EXPECT_TRUE((BigNumber(10) + 995).Equals({1.005, 1}));
    EXPECT_TRUE((BigNumber("1K") - BigNumber("1K")).Equals({0, 0}));
}

TEST(BigNumber, MultipliesDividesAndRaises) {
    // Exponents add in a product and subtract in a quotient: 2K * 3K is 6M, and 6M / 2K is 3K.
    EXPECT_TRUE((BigNumber(2, 1) * BigNumber(3, 1)).Equals({6, 2}));
    EXPECT_TRUE((BigNumber(6, 2) / BigNumber(2, 1)).Equals({3, 1}));
    EXPECT_TRUE(BigNumber(2, 1).pow(3).Equals({8, 3}));
    EXPECT_TRUE(BigNumber(0).pow(0).Equals({1, 0}));
    EXPECT_TRUE(BigNumber(4, 2).sqrt().Equals({2, 1}));
    EXPECT_THROW(BigNumber(2).pow(-1), std::domain_error);
}

TEST(BigNumber, SurvivesDivisionByZero) {
    EXPECT_EQ((BigNumber(1) / 0).ToInt(), std::numeric_limits<int>::max());
    // Zero over zero does not act as 0 afterwards: adding 1 still shows "0", not "1".
    EXPECT_EQ((BigNumber(0) / 0 + 1).ToString3(), "0");
    EXPECT_EQ((BigNumber(1) / 0).ToString(), "Infinity");
}

}  // namespace
}  // namespace qv
