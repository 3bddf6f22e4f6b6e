/*
 * Keeps one row for each player in SQLite, which answers pages from its indexes, and answers ranks
 * by binary search in the sorted lists of m_Standings. StandingsOf reads a board's list when its
 * first rank is asked, Submit keeps the loaded lists in step through Relist, and Keep or a failed
 * Submit discards them. The lists and the queries must sort alike: higher score first, then lower
 * `joined`. Nothing here locks, and even RankOf may change m_Standings, so calls must come one at
 * a time.
 */
#include "server/Leaderboard.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Database.h"

namespace qv {
namespace {

/// The rows of a board in order, straight from its index. `tail` follows the query.
Statement SelectInOrder(Database& database, const Leaderboard::Board& board, const std::string& columns,
                        const std::string& tail = "") {
    // `columns` and `tail` become part of the query, so pass fixed texts only; the country is
    // bound. `joined` is the table's rowid, which ends every index entry, so equal scores need no
    // extra sort.
    Statement rows = database.Prepare(fmt::format("SELECT {} FROM players {} ORDER BY p{} DESC, joined {}", columns,
                                                  board.country ? "WHERE country = ?" : "", board.score + 1, tail));
    // Takes the first placeholder, so one in `tail` is the next that the caller binds.
    if (board.country) rows.Bind(*board.country);
    return rows;
}

}  // namespace

Leaderboard::Leaderboard(Database& database) : m_Database(database) {
    // One transaction, so that the table and its eight indexes are made together or not at all.
    database.Transact([&database] {
        database.Execute(
            "CREATE TABLE IF NOT EXISTS players(joined INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, "
            "country TEXT NOT NULL, p1 INTEGER, p2 INTEGER, p3 INTEGER, p4 INTEGER, record BLOB NOT NULL)");
        for (int score = 1; score <= SCORES; ++score) {
            database.Execute(
                fmt::format("CREATE INDEX IF NOT EXISTS world_p{0} ON players(p{0} DESC);"
                            "CREATE INDEX IF NOT EXISTS country_p{0} ON players(country, p{0} DESC)",
                            score));
        }
    });
}

void Leaderboard::Submit(const std::vector<Entry>& entries) {
    try {
        m_Database.Transact([&] {
            for (const Entry& entry : entries) {
                // The old standing must leave the lists before the row is overwritten, as its old
                // scores are needed to find it.
                if (const auto before = Find(entry.id)) Relist(*before, false);
                // An update keeps the row and its `joined`, so a returning player keeps their
                // place among equal scores. INSERT OR REPLACE would give them a new, later one.
                Statement write = m_Database.Prepare(
                    "INSERT INTO players(id, country, p1, p2, p3, p4, record) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                    "ON CONFLICT(id) DO UPDATE SET country = ?2, p1 = ?3, p2 = ?4, p3 = ?5, p4 = ?6, record = ?7");
                write.Bind(entry.id).Bind(entry.country);
                for (const std::int64_t score : entry.scores) write.Bind(score);
                write.BindBytes(entry.record).Step();
                // Read back because SQLite chooses `joined` for a new row.
                Relist(Find(entry.id).value(), true);
            }
        });
    } catch (...) {
        // The rows were rolled back, so the orders are read anew.
        m_Standings.clear();
        throw;
    }
}

std::vector<std::string> Leaderboard::Page(const Board& board, int size) {
    std::vector<std::string> records;
    Statement rows = SelectInOrder(m_Database, board, "record", "LIMIT ?");
    for (rows.Bind(size); rows.Step();) records.push_back(rows.Text(0));
    return records;
}

std::optional<std::int64_t> Leaderboard::RankOf(const Board& board, const std::string& id) {
    const auto player = Find(id);
    // A player of another country is not on this board, though they have a row.
    if (!player || (board.country && *board.country != player->country)) return std::nullopt;

    const std::vector<Standing>& standings = StandingsOf(board);
    const Standing own{player->scores[board.score], player->joined};
    // `joined` is unique, so this finds the player's own place. With standings (900, 4), (700, 2),
    // (700, 9), the player who joined as 9 has two ahead and ranks 3.
    return std::lower_bound(standings.begin(), standings.end(), own) - standings.begin() + 1;
}

int Leaderboard::Keep(const std::function<bool(const std::string& record)>& isKept) {
    std::vector<std::int64_t> dropped;
    // The rows are only noted here and deleted after the reading ends, so the table does not
    // change under the query. If `isKept` throws, nothing has been deleted.
    for (Statement rows = m_Database.Prepare("SELECT joined, record FROM players"); rows.Step();) {
        if (!isKept(rows.Text(1))) dropped.push_back(rows.Integer(0));
    }
    m_Database.Transact([&] {
        for (const std::int64_t joined : dropped) {
            m_Database.Prepare("DELETE FROM players WHERE joined = ?").Bind(joined).Step();
        }
    });
    m_Standings.clear();
    return static_cast<int>(dropped.size());
}

std::optional<Leaderboard::Player> Leaderboard::Find(const std::string& id) {
    Statement row = m_Database.Prepare("SELECT joined, country, p1, p2, p3, p4 FROM players WHERE id = ?");
    if (!row.Bind(id).Step()) return std::nullopt;
    return Player{row.Integer(0), row.Text(1), {row.Integer(2), row.Integer(3), row.Integer(4), row.Integer(5)}};
}

const std::vector<Leaderboard::Standing>& Leaderboard::StandingsOf(const Board& board) {
    // The reference holds until m_Standings is cleared; loading another board does not move it.
    if (const auto known = m_Standings.find(board); known != m_Standings.end()) return known->second;

    std::vector<Standing> standings;
    for (Statement rows = SelectInOrder(m_Database, board, fmt::format("p{}, joined", board.score + 1)); rows.Step();) {
        standings.push_back({rows.Integer(0), rows.Integer(1)});
    }
    return m_Standings[board] = std::move(standings);
}

// `player` must hold exactly the values that are listed, or the erase would hit another standing.
// Boards not yet loaded are skipped: they will read the current rows when asked for.
void Leaderboard::Relist(const Player& player, bool isListed) {
    for (int score = 0; score < SCORES; ++score) {
        for (const Board& board : {Board{score, std::nullopt}, Board{score, player.country}}) {
            const auto known = m_Standings.find(board);
            if (known == m_Standings.end()) continue;
            std::vector<Standing>& standings = known->second;
            const Standing standing{player.scores[score], player.joined};
            const auto place = std::lower_bound(standings.begin(), standings.end(), standing);
            isListed ? standings.insert(place, standing) : standings.erase(place);
        }
    }
}

}  // namespace qv
