/*
 * Fills numbered placeholders in a single pass, so braces inside an inserted text are never read
 * as placeholders.
 */
#include "core/text/Format.h"

namespace qv {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> texts) {
    std::string result;
    while (!pattern.empty()) {
        // Drops one brace of the pair; the shared lines below copy the other.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (const auto close = pattern.find('}'); pattern.front() == '{' && close != std::string_view::npos) {
            // A failed parse becomes -1, so "{x}" is copied out like ordinary text.
            const int index = ParseInt(pattern.substr(1, close - 1)).value_or(-1);
            if (index >= 0 && index < std::ssize(texts)) {
                result += texts.begin()[index];
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}

}  // namespace qv
