// Long runs of what the tests try briefly:
//     quorvane-soak --monkey ACTIONS [--seed N] [--profile FILE] [--account NAME]
//     quorvane-soak --kills COUNT [--seed N]

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

#include "drive/Harness.h"
#include "drive/Monkey.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Store.h"
#include "profile/ProfileManager.h"
#include "services/account/Credentials.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

constexpr const char* PROFILE_KEY = "SuperFetch";
constexpr const char* PASSPHRASE = "soak passphrase";

/// Signs the player in, with the profile bound to the account: each start, and each copy that the monkey has arrive,
/// then brings the server's copy in the profile's place.
void SignIn(const Harness& game, const std::string& name) {
    const std::string token = Credentials::DeriveToken(name, PASSPHRASE);
    game.WriteFile("account.json", Json::MakeObject({{"name", name}, {"token", token}}).Dump());
    game.SeedStore([&token](Store& store) {
        Json profile = store.Has(PROFILE_KEY) ? Json::Parse(store.GetString(PROFILE_KEY)) : Json::MakeObject();
        profile.Set("fbid", Credentials::AccountId(token));
        store.SetString(PROFILE_KEY, profile.Dump());
    });
}

int RunMonkey(int actions, uint64_t seed, const std::optional<std::string>& profileFile,
              const std::optional<std::string>& account) {
    Harness game({.engine = {.seed = seed}});
    if (profileFile) game.SeedProfileFrom(*profileFile);
    if (account) SignIn(game, *account);
    game.Start();

    Monkey monkey(game, seed);
    std::map<std::string, int> faults;
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.Act();
        } catch (const std::exception&) {
            // The picture shows what the monkey was left with; the seed and the count replay the way there.
            const std::string picture = fmt::format("monkey-{}-{}.png", seed, action);
            fmt::print("action {}: stopped; the screen is in {}\n", action, picture);
            if (game.IsRunning()) game.SaveShot(picture);
            throw;
        }
        for (const LogLine& line : game.TakeLog()) {
            if (line.level == LogLevel::FAULT && faults[line.text]++ == 0)
                fmt::print("action {}: {}\n", action, line.text);
        }
    }
    fmt::print("{} actions, {} different faults\n", actions, faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Saves one more gem every frame, and says how many it has saved.
[[noreturn]] void SaveUntilKilled(const std::string& folder, std::atomic<int>& saved) {
    Harness game({.dataFolder = folder});
    game.Start("InitScene");
    for (;; std::this_thread::sleep_for(1ms)) {
        ProfileManager::MyProfile()->AddGem(1);
        ProfileManager::Instance()->SaveData(false);
        game.Step();
        game.TakeLog();
        saved = ProfileManager::MyProfile()->cc;
    }
}

int StoredGems(const std::string& folder) {
    int gems = 0;
    Harness({.dataFolder = folder}).SeedStore([&gems](Store& store) {
        if (store.Has(PROFILE_KEY)) gems = Json::Parse(store.GetString(PROFILE_KEY))["cc"].AsInt();
    });
    return gems;
}

int RunKills(int kills, uint64_t seed) {
    const TemporaryFolder folder;
    RandomStream random(seed);
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    std::atomic<int>& saved = *new (shared) std::atomic<int>;

    int kept = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        saved = kept;
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) SaveUntilKilled(folder.Path(), saved);

        // Every other kill is early enough to fall in the start-up; the rest come a second after a known save.
        std::this_thread::sleep_for(1ms * random.Range(0, 400));
        const bool isLate = kill % 2 == 0;
        const int owed = isLate ? saved.load() : kept;
        if (isLate) std::this_thread::sleep_for(1s);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        kept = StoredGems(folder.Path());
        if (kept < owed) throw std::runtime_error(fmt::format("kill {} left {} of {} saves", kill, kept, owed));
    }
    fmt::print("{} kills; the store holds a whole profile with {} saves\n", kills, kept);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    using namespace qv;
    try {
        const CommandLine options(argc, argv, {"--monkey", "--kills", "--seed", "--profile", "--account"});
        const auto seed = CommandLine::Number<uint64_t>(options.Find("--seed").value_or("1"));
        if (const auto kills = options.Find("--kills")) return RunKills(CommandLine::Number<int>(*kills), seed);
        return RunMonkey(CommandLine::Number<int>(options.Require("--monkey")), seed, options.Find("--profile"),
                         options.Find("--account"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
