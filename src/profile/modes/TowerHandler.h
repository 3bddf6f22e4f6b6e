#pragma once

#include "data/modes/GameMode.h"

namespace qv {

class Fields;

/// The floors reached in the tower and the day's turns.
class TowerHandler {
public:
    static constexpr int DAILY_TURNS = 2;

    void Describe(Fields& fields);

    /// True once the tower has opened and the player has come far enough for it.
    bool IsActive() const;
    void AddTurn();
    void SubtractTurn();
    void AddBoughtTurn() { ++BPT; }
    bool IsEnableAddTurn() const;
    void WinLevel(int level, LevelDifficulty difficulty);
    void ResetNewday();
    void ResetTower() { *this = {}; }

    int BPT = 0;           ///< Turns bought today.
    int PT = DAILY_TURNS;  ///< Turns left.
    int TWME = 1;          ///< Next floor at normal difficulty.
    int TWMH = 1;          ///< Next floor at hard difficulty.
};

}  // namespace qv
