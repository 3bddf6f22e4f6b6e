#include <fmt/format.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "measure/Measures.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

constexpr double TARGET = 200;
constexpr double DEFAULT_MINUTES = 5;
constexpr double CHECK_SECONDS = 1;

}  // namespace

/// The bot plays the campaign from level 1 on, undrawn, one level after another. The hero is kept alive, so that no
/// time passes in the offer to revive.
int MeasurePace(const MeasureOptions& options) {
    const double minutes = options.minutes > 0 ? options.minutes : DEFAULT_MINUTES;
    Harness game;
    if (options.profile) game.SeedProfileFrom(*options.profile);
    game.Start();
    WaitUntilSettled(game);

    int level = 1;
    double played = 0;
    double spent = 0;
    while (played < minutes * 60) {
        ProfileManager::MyProfile()->AddEnergyToMax();
        StartBattle(game, {.number = level});
        KeepTheHeroAlive(game);
        game.SetBot(true);
        const Stopwatch watch;
        double inLevel = 0;
        while (IngameManager::Instance() && !IngameManager::Instance()->IsEndGame && played + inLevel < minutes * 60) {
            game.Wait(CHECK_SECONDS);
            inLevel += CHECK_SECONDS;
        }
        spent += watch.Seconds();
        played += inLevel;
        game.SetBot(false);
        game.m_BeforeFrame = nullptr;
        GoToMainMenu(game);
        level = level % 20 + 1;
    }
    fmt::print(
        "pace: play without drawing runs {:.0f} times real time (target {:.0f}): {:.0f} s of play in {:.1f} s, "
        "up to level {}\n",
        played / spent, TARGET, played, spent, level);
    return EXIT_SUCCESS;
}

}  // namespace qv
