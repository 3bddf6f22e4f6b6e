#include "engine/world/Crowding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

bool IsTame(const Walker& walker) {
    return std::isfinite(walker.position.x) && std::isfinite(walker.position.y) && std::isfinite(walker.radius);
}

/// The walking walkers in squares at least two of the widest radius wide, so that a walker can overlap only those in
/// its own square and the eight round it. Those nowhere or of no size are apart, as they may overlap anything.
class Grid {
public:
    explicit Grid(const std::vector<Walker>& walkers) : m_Square(walkers.size(), STANDING) {
        float widest = 0;
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (int i = 0; i < std::ssize(walkers); ++i) {
            const Walker& walker = walkers[i];
            if (!walker.isWalking) continue;
            if (!IsTame(walker)) {
                m_Square[i] = WILD;
                m_Wild.push_back(i);
                continue;
            }
            m_Square[i] = UNPLACED;
            widest = std::max(widest, std::abs(walker.radius));
            low = glm::min(low, walker.position);
            high = glm::max(high, walker.position);
        }
        // Without a radius, none overlaps. A shade wider than needed, so that rounding never puts two walkers that
        // overlap two squares apart; and never so many squares that a sparse crowd pays for empty ones.
        if (widest == 0) return;
        const double extent = std::max(double(high.x) - low.x, double(high.y) - low.y);
        m_Side = std::max(2.002 * widest, extent / MOST_ACROSS);
        m_Low = low;
        m_Width = static_cast<int>((double(high.x) - low.x) / m_Side) + 1;
        m_Depth = static_cast<int>((double(high.y) - low.y) / m_Side) + 1;
        m_Start.assign(static_cast<size_t>(m_Width) * m_Depth + 1, 0);
        for (int& square : m_Square) {
            if (square != UNPLACED) continue;
            square = SquareOf(walkers[&square - m_Square.data()].position);
            ++m_Start[square + 1];
        }
        for (size_t square = 1; square < m_Start.size(); ++square) m_Start[square] += m_Start[square - 1];
        m_Members.resize(m_Start.back());
        // In the order of the walkers within each square.
        std::vector<int> next(m_Start.begin(), m_Start.end() - 1);
        for (int i = 0; i < std::ssize(walkers); ++i) {
            if (m_Square[i] >= 0) m_Members[next[m_Square[i]]++] = i;
        }
    }

    /// The walkers before `i` that it may overlap, in order.
    void Earlier(int i, std::vector<int>& found) const {
        found.clear();
        const int own = m_Square[i];
        if (own == STANDING) return;
        if (own == WILD) {
            for (int j = 0; j < i; ++j) {
                if (m_Square[j] != STANDING) found.push_back(j);
            }
            return;
        }
        if (own >= 0) {
            const int x = own % m_Width, z = own / m_Width;
            for (int row = std::max(z - 1, 0); row <= std::min(z + 1, m_Depth - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_Width - 1); ++column) {
                    const int square = row * m_Width + column;
                    for (int slot = m_Start[square]; slot < m_Start[square + 1] && m_Members[slot] < i; ++slot) {
                        found.push_back(m_Members[slot]);
                    }
                }
            }
        }
        for (const int j : m_Wild) {
            if (j >= i) break;
            found.push_back(j);
        }
        std::ranges::sort(found);
    }

private:
    static constexpr int STANDING = -1, WILD = -2, UNPLACED = -3;
    static constexpr double MOST_ACROSS = 64;

    int SquareOf(Vec2 position) const {
        const auto along = [this](float value, float low, int squares) {
            return std::clamp(static_cast<int>((double(value) - low) / m_Side), 0, squares - 1);
        };
        return along(position.y, m_Low.y, m_Depth) * m_Width + along(position.x, m_Low.x, m_Width);
    }

    /// Each walker's square, or what keeps it out of them.
    std::vector<int> m_Square;
    std::vector<int> m_Wild;
    /// The walkers of square `s` are `m_Members[m_Start[s]]` up to `m_Members[m_Start[s + 1]]`.
    std::vector<int> m_Start;
    std::vector<int> m_Members;
    double m_Side = 1;
    Vec2 m_Low{0};
    int m_Width = 0;
    int m_Depth = 0;
};

}  // namespace

std::vector<Vec2> Crowding(const std::vector<Walker>& walkers) {
    std::vector<Vec2> crowding(walkers.size());
    const Grid grid(walkers);
    std::vector<int> earlier;
    for (int later = 0; later < std::ssize(walkers); ++later) {
        grid.Earlier(later, earlier);
        for (const int other : earlier) {
            const Walker &walker = walkers[later], &was = walkers[other];
            const Vec2 apart = walker.position - was.position;
            const float room = walker.radius + was.radius;
            if (glm::dot(apart, apart) >= room * room) continue;
            const Vec2 push = (apart == Vec2(0) ? Vec2(1, 0) : Normalized(apart)) * (room - Length(apart));
            crowding[later] += push;
            crowding[other] -= push;
        }
    }
    return crowding;
}

}  // namespace qv
