#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/NumberText.h"

namespace qv {

/// Replaces "{0}", "{1}" and so on by those texts; "{{" and "}}" stand for braces. A placeholder without a text is
/// left as it is, so that a slip in a translation shows instead of failing.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> texts);

/// Fills a game text's placeholders from texts, numbers (in their short form) and values that have a `ToString`:
/// `Format("Attack +{0}%", 0.3f)`.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    [[maybe_unused]] const auto textOf = []<class Value>(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            return ToText(value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return std::string(value);
        }
    };
    return FillPlaceholders(pattern, {textOf(values)...});
}

}  // namespace qv
