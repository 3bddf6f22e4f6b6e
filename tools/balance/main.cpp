// Plays the campaign as a new player would, from a fresh game, for several seeds, and prints what it took:
//     quorvane-balance [--seeds N] [--first SEED] [--levels LAST] [--matches MOST] [--spend yes|no] [--each-match
//     yes|no]
// See docs/balance.md.

#include <cstdio>

#include "balance/NewPlayer.h"
#include "drive/Harness.h"
#include "engine/platform/CommandLine.h"

namespace qv {
namespace {

// The widths repeat those of the heading that Run prints for single matches, so change both
// together. Health is kept as a share and shown as a percentage: 0.25 prints as 25%.
void PrintMatch(int number, const MatchRecord& match) {
    fmt::print("  {:>5} {:>5} {:>6} {:>8.0f} {:>7.0f}% {:>10} {:>6} {:>5} {:>7} {:>6}\n", number, match.level,
               match.isWon ? "won" : "lost", match.seconds, match.lowestHealth * 100, match.gold.ToString3(),
               match.gems, match.heroLevel, match.weaponLevel, match.armorLevel);
    if (!match.stuck.empty()) fmt::print("        given up: {}\n", match.stuck);
    // Flushed after each match, so that a long run shows its progress even when the output goes to
    // a file or pipe.
    std::fflush(stdout);
}

// Options left out fall back to the defaults given here. Spending is on only for exactly "yes";
// another value turns it off.
int Run(const CommandLine& options) {
    const auto seeds = CommandLine::Number<int>(options.Find("--seeds").value_or("5"));
    const auto first = CommandLine::Number<uint64_t>(options.Find("--first").value_or("1"));
    const PlayStyle style{
        .isSpending = options.Find("--spend").value_or("yes") == "yes",
        .lastLevel = CommandLine::Number<int>(options.Find("--levels").value_or("20")),
        .mostMatches = CommandLine::Number<int>(options.Find("--matches").value_or("120")),
    };

    fmt::print("{:>6} {:>8} {:>8} {:>12} {:>16} {:>8}\n", "seed", "matches", "losses",
               "to pass " + std::to_string(style.lastLevel), "first tries 1-3", "highest");
    // Seeds run upwards from the first: 7 with a count of 3 plays 7, 8 and 9.
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        // A new harness for every seed keeps one run's game out of the next. The player holds a
        // reference to it, so it must be declared first and outlive the player.
        Harness game({.engine = {.seed = seed}});
        game.Start();
        NewPlayer player(game, style);
        if (options.Find("--each-match").value_or("no") == "yes") {
            fmt::print("  {:>5} {:>5} {:>6} {:>8} {:>8} {:>10} {:>6} {:>5} {:>7} {:>6}\n", "match", "level", "result",
                       "seconds", "lowest", "gold", "gems", "hero", "weapon", "armour");
            // The counter lives inside the callback, which is made anew for each seed, so
            // numbering restarts at 1. It has to be set before PlayCampaign starts.
            player.m_OnMatch = [number = 0](const MatchRecord& match) mutable { PrintMatch(++number, match); };
        }
        const std::vector<MatchRecord> matches = player.PlayCampaign();
        const CampaignSummary summary = Summarise(matches, style.lastLevel);
        fmt::print("{:>6} {:>8} {:>8} {:>12} {:>14}/3 {:>8}\n", seed, summary.matches, summary.losses,
                   summary.matchesToPass == 0 ? std::string("-") : std::to_string(summary.matchesToPass),
                   summary.firstTryWinsOfFirstThree, summary.highestLevelPassed);
        const NewPlayer::Spending& spent = player.Spent();
        fmt::print("       between matches: {} claims, {} boxes, {} pieces put on, {} upgrades\n", spent.claims,
                   spent.boxes, spent.piecesPutOn, spent.upgrades);
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    using namespace qv;
    // An exception from a run, such as PlayLevel's for a wrong level, ends the remaining seeds too
    // and turns into a message and a failing exit status.
    try {
        const CommandLine options(argc, argv,
                                  {"--seeds", "--first", "--levels", "--matches", "--spend", "--each-match"});
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-balance: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
