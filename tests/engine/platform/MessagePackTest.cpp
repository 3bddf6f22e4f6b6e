/*
 * Checks `MessagePack` in both directions: values must encode to exact bytes and decode back to
 * themselves, and malformed or oversized input must throw `DataError`.
 */
#include "engine/platform/MessagePack.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::string_literals;

TEST(MessagePack, WritesTheSmallestSignedForms) {
    // The `s` suffix keeps zero bytes, at which a plain literal would end. Whole numbers take
    // signed forms only, so 128 no longer fits one signed byte and needs two.
    const std::pair<Json, std::string> cases[] = {
        {0, "\x00"s},
        {127, "\x7f"s},
        {128, "\xd1\x00\x80"s},
        {-32, "\xe0"s},
        {-33, "\xd0\xdf"s},
        {-129, "\xd1\xff\x7f"s},
        {32'768, "\xd2\x00\x00\x80\x00"s},
        {12'345'678'910, "\xd3\x00\x00\x00\x02\xdf\xdc\x1c\x3e"s},
        {0.0f, "\xca\x00\x00\x00\x00"s},
        {1.5f, "\xca\x3f\xc0\x00\x00"s},
        {std::string(31, 'x'), "\xbf"s + std::string(31, 'x')},
        {std::string(32, 'x'), "\xd9\x20"s + std::string(32, 'x')},
        {std::string(256, 'x'), "\xda\x01\x00"s + std::string(256, 'x')},
        {Json::Parse(R"({"z": [true, null], "é": {}})"), "\x82\xa1z\x92\xc3\xc0\xa2é\x80"s},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(MessagePack::Encode(value), bytes) << value.Dump();
        EXPECT_EQ(MessagePack::Decode(bytes), value) << value.Dump();
    }
    // Unsigned forms are never written for these values, but are still read.
    EXPECT_EQ(MessagePack::Decode("\xcc\xc8").AsInt(), 200);
}

TEST(MessagePack, RefusesHostileBytes) {
    // Among these are texts cut short, bytes left over, a key that is no string, lengths far
    // beyond the input and very deep nesting. The last one is complete, with 1,048,576 elements,
    // and is refused for its size.
    const std::string cases[] = {
        "",
        "\xc1",
        "\x01\x02",
        "\xa5xy",
        "\xa2\xc3\x28",
        "\x81\x01\x02",
        "\xdd\xff\xff\xff\xff",
        "\xdf\xff\xff\xff\xff",
        "\xdb\xff\xff\xff\xffx",
        "\xc9\xff\xff\xff\xffx",
        std::string(100'000, '\x91') + '\xc0',
        "\xdd\x00\x10\x00\x00"s + std::string(1 << 20, '\xc0'),
    };
    for (const std::string& bytes : cases) {
        EXPECT_THROW(MessagePack::Decode(bytes), DataError) << testing::PrintToString(bytes.substr(0, 8));
    }
}

}  // namespace
}  // namespace qv
