/*
 * Keeps the tower's turns and a separate next floor for normal and hard difficulty. Turns move
 * between 0 and MAX_TURNS, and a new day resets them but not the floors.
 */
#include "profile/modes/TowerHandler.h"

#include "core/time/DateTimeManager.h"
#include "engine/scene/Fields.h"
#include "profile/Bookkeeping.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

constexpr int MAX_TURNS = 4;
constexpr int MAX_BOUGHT_TURNS = 2;

DateTime ActiveTime() {
    return {2020, 12, 1};
}

}  // namespace

void TowerHandler::Describe(Fields& fields) {
    fields("BPT", BPT);
    fields("PT", PT);
    fields("TWME", TWME);
    fields("TWMH", TWMH);
}

bool TowerHandler::IsActive() const {
    return ProfileManager::MyProfile()->IsGoodToPlayTower() && DateTimeManager::Now() >= ActiveTime();
}

void TowerHandler::AddTurn() {
    if (PT < MAX_TURNS) ++PT;
}

void TowerHandler::SubtractTurn() {
    if (PT > 0) --PT;
}

// Looks at the purchases alone: AddBoughtTurn raises BPT but not PT, which AddTurn does.
bool TowerHandler::IsEnableAddTurn() const {
    return BPT < MAX_BOUGHT_TURNS;
}

void TowerHandler::WinLevel(int level, LevelDifficulty difficulty) {
    // With TWME at 3, winning floor 3 moves it to 4, while winning floor 2 again changes nothing.
    if (difficulty == LevelDifficulty::NORMAL && level >= TWME) Increase(TWME);
    if (difficulty == LevelDifficulty::HARD && level >= TWMH) Increase(TWMH);
}

void TowerHandler::ResetNewday() {
    BPT = 0;
    // Sets rather than adds: a player with 4 turns left starts the day with 2.
    PT = DAILY_TURNS;
}

}  // namespace qv
