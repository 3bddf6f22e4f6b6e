/*
 * Breaks one line of model text into words and hands them out by prefix, by exact match or by
 * position, removing each word it gives away. Callers take what they understand and then call
 * `Finish`, which throws on the first word left over. The words are views into the caller's text,
 * so that text must outlive both the object and the views it returned.
 */
#include "engine/render/models/PartLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qv {

PartLine::PartLine(std::string_view text) : m_Words(Split(text, ' ')) {
    // Runs of spaces leave empty pieces, which would match the prefix "" in `TakeValue` and come
    // out as words.
    std::erase(m_Words, std::string_view());
}

std::string_view PartLine::TakeNext(std::string_view what) {
    if (const auto word = TakeValue("")) return *word;
    throw std::invalid_argument(fmt::format("{} is missing", what));
}

bool PartLine::TakeFlag(std::string_view flag) {
    // Erases all copies of the flag, so a repeated flag is accepted, while `TakeValue` removes one
    // word per call.
    return std::erase(m_Words, flag) > 0;
}

std::optional<std::string_view> PartLine::TakeValue(std::string_view prefix) {
    const auto found = std::ranges::find_if(m_Words, [&](std::string_view word) { return word.starts_with(prefix); });
    if (found == m_Words.end()) return std::nullopt;
    const std::string_view value = found->substr(prefix.size());
    m_Words.erase(found);
    return value;
}

std::optional<float> PartLine::TakeNumber(std::string_view prefix) {
    const auto value = TakeValue(prefix);
    if (!value) return std::nullopt;
    return Numbers(*value, 1, 1)[0];
}

std::optional<glm::vec3> PartLine::TakeVector(std::string_view prefix) {
    const auto value = TakeValue(prefix);
    if (!value) return std::nullopt;
    const std::vector<float> numbers = Numbers(*value, 3, 3);
    return glm::vec3(numbers[0], numbers[1], numbers[2]);
}

std::optional<std::string_view> PartLine::TakePlain() {
    // Flags and "@" words hold no '=' either, so callers must take those first.
    const auto found =
        std::ranges::find_if(m_Words, [](std::string_view word) { return word.find('=') == std::string_view::npos; });
    if (found == m_Words.end()) return std::nullopt;
    const std::string_view word = *found;
    m_Words.erase(found);
    return word;
}

void PartLine::Finish() const {
    if (!m_Words.empty()) throw std::invalid_argument(fmt::format("\"{}\" means nothing here", m_Words.front()));
}

std::vector<std::string_view> PartLine::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is kept even when empty: "1,2," gives three pieces, and the result has at least
    // one.
    pieces.push_back(text);
    return pieces;
}

std::vector<float> PartLine::Numbers(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<float> numbers;
    for (std::string_view piece : Split(text, ',')) {
        float number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The whole piece must be used up, so "2x" and an empty piece fail. `from_chars` also
        // accepts "inf" and "nan", hence `isfinite`.
        if (error != std::errc() || end != piece.data() + piece.size() || !std::isfinite(number)) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a number", piece));
        }
        numbers.push_back(number);
    }
    if (numbers.size() < fewest || numbers.size() > most) {
        const std::string wanted = fewest == most ? fmt::to_string(fewest) : fmt::format("{} to {}", fewest, most);
        throw std::invalid_argument(fmt::format("\"{}\" should be {} numbers", text, wanted));
    }
    return numbers;
}

}  // namespace qv
