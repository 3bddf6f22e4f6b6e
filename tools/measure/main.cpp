// Whole-process figures that a benchmark cannot give, each printed as one line:
//     quorvane-measure launch|steps|pace|memory [--profile FILE] [--minutes M] [--changes N]
// scripts/speed runs them all, with the benchmarks, the minimised game and the clean build.

#include <fmt/format.h>
#include <sys/resource.h>

#include <ctime>
#include <fstream>

#include "combat/heroes/Character.h"
#include "drive/Harness.h"
#include "engine/platform/CommandLine.h"
#include "match/IngameManager.h"
#include "measure/Measures.h"

namespace qv {

// The kernel gives this as text, such as "VmRSS:   204800 kB". Past the six characters of the key,
// stod skips the spaces and stops at the unit, so 204800 becomes 200. The answer is 0 where the
// file or the line is absent.
double ResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// User and system time of all the process's threads together, so over an interval it can exceed
// the time on the clock.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Leaves out sleep and other threads' work. StepLog subtracts two readings, which only makes sense
// when both are taken on one thread.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void KeepTheHeroAlive(Harness& game) {
    game.m_BeforeFrame = [] {
        // Looked up anew each frame, as there may be no match yet or no longer. A hero already
        // dead is left so.
        const Ref<IngameManager> match = IngameManager::Instance();
        const Ref<Character> hero = match ? match->CurrentCharacter() : nullptr;
        if (hero && !hero->IsDead()) hero->SetHP(hero->GetMaxHP());
    };
}

}  // namespace qv

int main(int argc, char** argv) {
    using namespace qv;
    constexpr std::pair<const char*, int (*)(const MeasureOptions&)> MODES[] = {
        {"launch", MeasureLaunch}, {"steps", MeasureSteps}, {"pace", MeasurePace}, {"memory", MeasureMemory}};
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        const auto entry = std::ranges::find(MODES, mode, [](const auto& row) { return std::string(row.first); });
        if (entry == std::end(MODES))
            throw std::invalid_argument("the first argument is launch, steps, pace or memory");
        // The mode word stands where the program's name would. A missing --minutes becomes 0,
        // which MeasurePace takes as its default of 5.
        const CommandLine line(argc - 1, argv + 1, {"--profile", "--minutes", "--changes"});
        const MeasureOptions options{.profile = line.Find("--profile"),
                                     .minutes = CommandLine::Number<double>(line.Find("--minutes").value_or("0")),
                                     .changes = CommandLine::Number<int>(line.Find("--changes").value_or("0"))};
        return entry->second(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-measure: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
