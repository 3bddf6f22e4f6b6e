#include <gmock/gmock.h>

#include "engine/scene/Json.h"

namespace qv {

void PrintTo(const Json::MendedPlace& place, std::ostream* out) {
    *out << place.member;
    if (place.item) *out << " item " << *place.item;
}

namespace {

using namespace testing;

TEST(Json, IllFormedUtf8IsMendedAndTheOutermostMembersThatHeldItAreNamed) {
    struct Case {
        std::string text;
        std::vector<Json::MendedPlace> mended;
        std::string dumped;
    };
    const Case cases[] = {
        {R"({"a": "plain", "b": "caf\u00e9", "c": "Ω"})", {}, R"({"a":"plain","b":"café","c":"Ω"})"},
        {"{\"a\": \"J\xFCrgen\", \"b\": 1}", {{"a"}}, "{\"a\":\"J\uFFFDrgen\",\"b\":1}"},
        // Deep inside a member, with an escaped quote before it; overlong, surrogate and cut-short sequences. In a
        // list, the item is named.
        {"{\"a\": [{\"k\": \"\\\"\xC0\xAF\"}], \"b\": {\"c\": \"\xED\xA0\x80\", \"d\": \"\xE2\x82\"}}",
         {{"a", 0}, {"b"}},
         "{\"a\":[{\"k\":\"\\\"\uFFFD\uFFFD\"}],\"b\":{\"c\":\"\uFFFD\uFFFD\uFFFD\",\"d\":\"\uFFFD\uFFFD\"}}"},
        {"{\"a\": [{\"k\": [1, \"x\"]}, \"ok\", {\"k\": \"\xFF\"}, \"\xFF\"], \"b\": [\"\xFF\"]}",
         {{"a", 2}, {"a", 3}, {"b", 0}},
         "{\"a\":[{\"k\":[1,\"x\"]},\"ok\",{\"k\":\"\uFFFD\"},\"\uFFFD\"],\"b\":[\"\uFFFD\"]}"},
        // A key of a nested object is no member of the outermost one; a damaged outer key is named as mended.
        {"{\"a\": {\"k\xFF\": 1}, \"z\xFF\": 2}", {{"a"}, {"z\uFFFD"}}, "{\"a\":{\"k\uFFFD\":1},\"z\uFFFD\":2}"},
        // A key that reads like an item of another member is still a member of its own.
        {"{\"a\": [\"ok\"], \"a[0]\": \"\xFF\"}", {{"a[0]"}}, "{\"a\":[\"ok\"],\"a[0]\":\"\uFFFD\"}"},
    };
    for (const auto& [text, mended, dumped] : cases) {
        std::vector<Json::MendedPlace> named;
        EXPECT_EQ(Json::ParseMendingUtf8(text, named).Dump(), dumped) << text;
        EXPECT_EQ(named, mended) << text;
    }
}

}  // namespace
}  // namespace qv
