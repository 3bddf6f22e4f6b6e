#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Json.h"

/// For the small languages that content writes inside texts: clips and scores.
namespace qv::Words {

/// Empty pieces are left out.
inline std::vector<std::string> Split(std::string_view text, char separator = ' ') {
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

/// What stands before and after the mark; the second is empty without one.
inline std::pair<std::string, std::string> Cut(std::string_view word, char mark) {
    const size_t at = word.find(mark);
    if (at == word.npos) return {std::string(word), ""};
    return {std::string(word.substr(0, at)), std::string(word.substr(at + 1))};
}

/// Throws a DataError unless the whole word is a number.
inline float Number(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw DataError("\"" + std::string(word) + "\" is not a number");
    }
    return value;
}

}  // namespace qv::Words
