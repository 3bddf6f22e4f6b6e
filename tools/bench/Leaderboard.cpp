#include "server/Leaderboard.h"

#include <benchmark/benchmark.h>

#include "drive/TemporaryFolder.h"
#include "engine/platform/MessagePack.h"
#include "engine/scene/Random.h"
#include "meta/online/server/RankingProfile.h"
#include "meta/online/server/ServerRecords.h"
#include "server/GameService.h"

namespace qv {
namespace {

constexpr int PLAYERS = 100'000;
constexpr int PAGE_SIZE = 50;
constexpr int MOST_STARS = 300;
constexpr int HIGHEST_LEVEL = 100;
constexpr int HIGHEST_VIP = 10;

std::string IdOf(int player) {
    return fmt::format("{:032}", player);
}

void Populate(const std::string& dataFolder) {
    // The service makes the folder as today's server writes it, so that opening it again has nothing to migrate.
    {
        const GameService service(dataFolder);
    }
    RandomStream random;
    std::vector<Leaderboard::Entry> entries;
    for (int player = 0; player < PLAYERS; ++player) {
        RankingProfile entry{.fid = IdOf(player),
                             .fn = "Hunter",
                             .cc = "de",
                             .st = random.Range(0, MOST_STARS),
                             .vip = random.Range(0, HIGHEST_VIP),
                             .lv = random.Range(0, HIGHEST_LEVEL)};
        // The scores as the game makes them, which the server keeps.
        entry.p1 = entry.st * std::int64_t{1'000'000} + entry.lv * 1'000 + entry.vip * 10;
        entry.p2 = 1'001;
        entries.push_back({entry.fid, entry.cc, {entry.p1}, MessagePack::Encode(ToJson(entry, DataForm::WIRE))});
    }
    Database database(dataFolder + "/" + GameService::DATABASE_FILE);
    Leaderboard(database).Submit(entries);
}

/// One whole read, from the request's bytes to the reply's: a page, and the rank of a different player each time.
void ReadLeaderboard(benchmark::State& state) {
    // The library calls this several times while it finds the number of iterations.
    static const TemporaryFolder folder;
    if (std::filesystem::is_empty(folder.Path())) Populate(folder.Path());
    GameService service(folder.Path());

    RandomStream random;
    for (auto _ : state) {
        const TamselClient::PullRankingProfileRequest request{
            .id = IdOf(random.Range(0, PLAYERS)), .size = PAGE_SIZE, .field = "p1", .global = true};
        const GameService::Answer answer = service.Handle(MessagePack::Encode(ToJson(request, DataForm::WIRE)), "");

        state.PauseTiming();
        const Json reply = MessagePack::Decode(answer.body);
        if (reply["records"].Size() != PAGE_SIZE || reply["rank"].AsString().empty())
            state.SkipWithError("wrong reply");
        state.ResumeTiming();
    }
}

BENCHMARK(ReadLeaderboard)->Name("Leaderboard")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
