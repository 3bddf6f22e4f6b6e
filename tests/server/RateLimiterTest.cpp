#include "server/RateLimiter.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

const RateLimiter::Moment START{};

TEST(RateLimiter, GivesTurnsBackOneAtATime) {
    RateLimiter limiter(2, 60s);
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_EQ(limiter.SecondsToWait("a", START), 0);
        limiter.Take("a", START);
    }
    struct Case {
        std::chrono::seconds later;
        int wait;
    };
    for (const auto [later, wait] : {Case{0s, 30}, {10s, 20}, {29s, 1}, {30s, 0}}) {
        EXPECT_EQ(limiter.SecondsToWait("a", START + later), wait) << later.count();
    }
    EXPECT_EQ(limiter.SecondsToWait("b", START), 0);

    // However long it rests, a key has no more than its count.
    for (int turn = 0; turn < 2; ++turn) limiter.Take("b", START + 1h);
    EXPECT_EQ(limiter.SecondsToWait("b", START + 1h), 30);
}

TEST(RateLimiter, ForgetsOnlyTheKeysThatOweNothing) {
    RateLimiter limiter(1, 60s);
    limiter.Take("owes", START);
    for (int stranger = 0; stranger < 20'000; ++stranger) {
        EXPECT_EQ(limiter.SecondsToWait(std::to_string(stranger), START + 1s), 0);
    }
    EXPECT_EQ(limiter.SecondsToWait("owes", START + 1s), 59);
}

// Ever-new senders, such as the addresses of many IPv6 networks, fill no more than the table's bound, and cannot push
// a sender that still owes turns out of it to start it afresh.
TEST(RateLimiter, AFloodOfNewKeysStaysWithinTheBoundAndWipesOutNoDebt) {
    RateLimiter limiter(1, 60s, 100);
    limiter.Take("owes", START);
    for (int stranger = 0; stranger < 10'000; ++stranger) {
        const std::string key = std::to_string(stranger);
        if (limiter.SecondsToWait(key, START + 1s) == 0) limiter.Take(key, START + 1s);
    }
    EXPECT_LE(limiter.Keys(), 100);
    EXPECT_EQ(limiter.SecondsToWait("owes", START + 1s), 59);
    // The strangers for whom there was no room share one key's turns.
    EXPECT_GT(limiter.SecondsToWait("one more", START + 1s), 0);

    // Paid off, each is forgotten, and a newcomer has its turn again.
    EXPECT_EQ(limiter.SecondsToWait("owes", START + 1min), 0);
    EXPECT_EQ(limiter.SecondsToWait("one more", START + 1h), 0);
    EXPECT_EQ(limiter.Keys(), 0);
}

TEST(RateLimiter, AZeroCountLetsEveryoneGo) {
    RateLimiter limiter(0, 60s);
    for (int turn = 0; turn < 100; ++turn) limiter.Take("a", START);
    EXPECT_EQ(limiter.SecondsToWait("a", START), 0);
}

}  // namespace
}  // namespace qv
