#include "server/ScoreRules.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {
namespace {

/// Five worlds of 20 levels, each won for at most three stars.
constexpr std::int64_t CAMPAIGN_LEVELS = 100;
constexpr std::int64_t MOST_STARS = CAMPAIGN_LEVELS * 3;
constexpr std::int64_t HIGHEST_VIP_RANK = 10;
/// No run comes near the room past which the game takes a saved endless run for a damaged one.
constexpr std::int64_t HIGHEST_ENDLESS_ROUND = 100'000;

/// A figure of the entry that a score is built from, and the range that play keeps it in.
struct Figure {
    std::string_view key;
    std::int64_t highest;
};

enum FigureIndex { STARS, LEVEL, VIP, HEROIC_ROUND, NORMAL_ROUND, FIGURES };

constexpr std::array<Figure, FIGURES> FIGURE_RANGES{{
    {"st", MOST_STARS},
    {"lv", CAMPAIGN_LEVELS},
    {"vip", HIGHEST_VIP_RANK},
    {"hres", HIGHEST_ENDLESS_ROUND},
    {"nres", HIGHEST_ENDLESS_ROUND},
}};

constexpr std::array<std::string_view, 10> SCORE_KEYS{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"};

/// The scores as the game builds them from the figures: two that pack their tie-breakers into their lower digits,
/// and 0 for each of the others.
std::array<std::int64_t, SCORE_KEYS.size()> ScoresOf(const std::array<std::int64_t, FIGURES>& figures) {
    return {figures[STARS] * 1'000'000 + figures[LEVEL] * 1'000 + figures[VIP] * 10,
            figures[HEROIC_ROUND] * 1'000 + figures[NORMAL_ROUND] + 1'001};
}

/// A member that is left out reads as the game's record reads it: 0.
std::int64_t NumberOf(const Json& entry, std::string_view key) {
    const Json* value = entry.Find(key);
    if (!value || value->IsNull()) return 0;
    if (!value->IsInteger()) throw DataError("not a whole number").Under(key);
    return value->AsInt64();
}

}  // namespace

void ScoreRules::Check(const Json& entry) {
    std::array<std::int64_t, FIGURES> figures{};
    for (int figure = 0; figure < FIGURES; ++figure) {
        const auto [key, highest] = FIGURE_RANGES[figure];
        figures[figure] = NumberOf(entry, key);
        if (figures[figure] < 0 || figures[figure] > highest) {
            throw DataError(fmt::format("{} is not between 0 and {}", figures[figure], highest)).Under(key);
        }
    }
    const auto scores = ScoresOf(figures);
    for (std::size_t score = 0; score < SCORE_KEYS.size(); ++score) {
        if (const std::int64_t sent = NumberOf(entry, SCORE_KEYS[score]); sent != scores[score]) {
            throw DataError(fmt::format("{} is not the {} that the entry's figures make", sent, scores[score]))
                .Under(SCORE_KEYS[score]);
        }
    }
}

}  // namespace qv
