#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Database;

/// The players' standings by each of four scores, in the world and in each country. Of two equal scores, that of the
/// player who joined first ranks higher.
class Leaderboard {
public:
    static constexpr int SCORES = 4;

    struct Entry {
        std::string id;
        std::string country;
        std::array<std::int64_t, SCORES> scores{};
        /// What a page shows of the player, already encoded.
        std::string record;
    };

    struct Board {
        /// From 0 for "p1".
        int score = 0;
        /// None for the world.
        std::optional<std::string> country;

        auto operator<=>(const Board&) const = default;
    };

    explicit Leaderboard(Database& database);

    /// Adds the players or replaces their entries, all or none.
    void Submit(const std::vector<Entry>& entries);
    /// The records of the best `size` players, the best first.
    std::vector<std::string> Page(const Board& board, int size);
    /// From 1; none for a player who is not on that board.
    std::optional<std::int64_t> RankOf(const Board& board, const std::string& id);
    /// Takes every entry whose record `isKept` refuses off the boards; answers how many.
    int Keep(const std::function<bool(const std::string& record)>& isKept);

private:
    struct Standing {
        std::int64_t score;
        std::int64_t joined;

        bool operator<(const Standing& other) const {
            return score != other.score ? score > other.score : joined < other.joined;
        }
    };

    struct Player {
        std::int64_t joined;
        std::string country;
        std::array<std::int64_t, SCORES> scores;
    };

    std::optional<Player> Find(const std::string& id);
    const std::vector<Standing>& StandingsOf(const Board& board);
    void Relist(const Player& player, bool isListed);

    Database& m_Database;
    /// SQLite counts the rows ahead of a player one by one, so each board that has been asked for a rank also keeps
    /// its order here, where a rank is a binary search.
    std::map<Board, std::vector<Standing>> m_Standings;
};

}  // namespace qv
