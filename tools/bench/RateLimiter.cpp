#include "server/RateLimiter.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace qv {
namespace {

/// Writes from ever-new addresses, as a flood from many IPv6 networks would send them, each asked about and taken as
/// the server does. The table fills with addresses that owe turns for an hour, and each request must still cost
/// about what one from a known address does.
void FloodOfNewAddresses(benchmark::State& state) {
    RateLimiter limiter(10, std::chrono::hours(1));
    const RateLimiter::Moment now = RateLimiter::Moment::clock::now();
    std::uint64_t network = 0;
    for (auto _ : state) {
        const std::string address = fmt::format("2001:db8:{:x}::/64", network++);
        if (limiter.SecondsToWait(address, now) == 0) limiter.Take(address, now);
    }
    state.counters["keys"] = static_cast<double>(limiter.Keys());
}

BENCHMARK(FloodOfNewAddresses)->Name("RateLimiterFlood")->Iterations(200'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
