#include <gmock/gmock.h>

#include "engine/scene/Json.h"

namespace qv {

void PrintTo(const Json::MendedPlace& place, std::ostream* out) {
    *out << place.member;
    if (place.item) *out << " item " << *place.item;
    *out << ": " << place.problem;
}

namespace {

using namespace testing;

/// Text of `depth` lists, one within the other.
std::string Nested(size_t depth, std::string_view innermost = "") {
    return std::string(depth, '[') + std::string(innermost) + std::string(depth, ']');
}

TEST(Json, WhatTheReaderCannotTakeIsMendedAndTheOutermostMembersThatHeldItAreNamed) {
    const std::string UTF8 = "ill-formed UTF-8", SURROGATE = "a lone surrogate", HUGE = "a number out of range",
                      DEEP = "nested too deeply";
    struct Case {
        std::string text;
        std::vector<Json::MendedPlace> mended;
        std::string dumped;
    };
    const Case cases[] = {
        {R"({"a": "plain", "b": "caf\u00e9", "c": "Ω"})", {}, R"({"a":"plain","b":"café","c":"Ω"})"},
        {"{\"a\": \"J\xFCrgen\", \"b\": 1}", {{"a", {}, UTF8}}, "{\"a\":\"J\uFFFDrgen\",\"b\":1}"},
        // Deep inside a member, with an escaped quote before it; overlong, surrogate and cut-short sequences. In a
        // list, the item is named.
        {"{\"a\": [{\"k\": \"\\\"\xC0\xAF\"}], \"b\": {\"c\": \"\xED\xA0\x80\", \"d\": \"\xE2\x82\"}}",
         {{"a", 0, UTF8}, {"b", {}, UTF8}},
         "{\"a\":[{\"k\":\"\\\"\uFFFD\uFFFD\"}],\"b\":{\"c\":\"\uFFFD\uFFFD\uFFFD\",\"d\":\"\uFFFD\uFFFD\"}}"},
        {"{\"a\": [{\"k\": [1, \"x\"]}, \"ok\", {\"k\": \"\xFF\"}, \"\xFF\"], \"b\": [\"\xFF\"]}",
         {{"a", 2, UTF8}, {"a", 3, UTF8}, {"b", 0, UTF8}},
         "{\"a\":[{\"k\":[1,\"x\"]},\"ok\",{\"k\":\"\uFFFD\"},\"\uFFFD\"],\"b\":[\"\uFFFD\"]}"},
        // A key of a nested object is no member of the outermost one; a damaged outer key is named as mended.
        {"{\"a\": {\"k\xFF\": 1}, \"z\xFF\": 2}",
         {{"a", {}, UTF8}, {"z\uFFFD", {}, UTF8}},
         "{\"a\":{\"k\uFFFD\":1},\"z\uFFFD\":2}"},
        // A key that reads like an item of another member is still a member of its own.
        {"{\"a\": [\"ok\"], \"a[0]\": \"\xFF\"}", {{"a[0]", {}, UTF8}}, "{\"a\":[\"ok\"],\"a[0]\":\"\uFFFD\"}"},
        // Only the first of a pair may be a high surrogate, and only its second a low one.
        {R"({"a": "x\ud800y", "b": ["\udc00"], "c": "\ud83d\ude00", "d": "\uD800\u0041", "e": "\\ud800"})",
         {{"a", {}, SURROGATE}, {"b", 0, SURROGATE}, {"d", {}, SURROGATE}},
         "{\"a\":\"x\uFFFDy\",\"b\":[\"\uFFFD\"],\"c\":\"\U0001F600\",\"d\":\"\uFFFDA\",\"e\":\"\\\\ud800\"}"},
        // Beyond a double's range, but not a number that is merely too close to zero, or one too long for an integer.
        {"{\"a\": 1e400, \"b\": [1, -1E+400, 2], \"c\": 1" + std::string(400, '0') +
             ", \"d\": 1e-400, \"e\": 0.0001e310, "
             "\"f\": 123456789012345678901234567890}",
         {{"a", {}, HUGE}, {"b", 1, HUGE}, {"c", {}, HUGE}},
         R"({"a":null,"b":[1,null,2],"c":null,"d":0.0,"e":1e+306,"f":1.2345678901234568e+29})"},
        // The value that would open one level too many is null; what lies beyond it is read as usual.
        {R"({"a": )" + Nested(100'000, R"({"k": "]"})") + R"(, "b": {"c": )" + Nested(70) + "}, \"d\": 1}",
         {{"a", 0, DEEP}, {"b", {}, DEEP}},
         R"({"a":)" + Nested(63, "null") + R"(,"b":{"c":)" + Nested(62, "null") + R"(},"d":1})"},
    };
    for (const auto& [text, mended, dumped] : cases) {
        std::vector<Json::MendedPlace> named;
        EXPECT_EQ(Json::ParseMending(text, named).Dump(), dumped) << text;
        EXPECT_EQ(named, mended) << text;
        if (!mended.empty()) EXPECT_THROW(Json::Parse(text), DataError) << text;
    }
}

}  // namespace
}  // namespace qv
