#pragma once

#include "data/modes/GameMode.h"
#include "ui/shell/UIID.h"

namespace qv {

class Harness;

struct Battle {
    GameMode mode = GameMode::CAMPAIGN;
    /// The level, the floor or the boss's index.
    int number = 1;
    LevelDifficulty difficulty = LevelDifficulty::NORMAL;
    EndlessDifficulty endlessDifficulty = EndlessDifficulty::NORMAL;
};

/// Runs frames until the game has started up and no scene change is under way.
void WaitUntilSettled(Harness& game);
/// Does what the mode screen's Play button does, whether or not the player has reached that far, and runs frames
/// until the match has begun.
void StartBattle(Harness& game, const Battle& battle);
/// The same, from a settled scene, without running a frame.
void AskForBattle(const Battle& battle);
/// From any scene; nothing when it is there already.
void GoToMainMenu(Harness& game);
/// Whether that screen is the topmost popup.
bool IsOnTop(UIID id);
/// After the result screen's Home: answers what a win may ask on the way (a rating, the bonus for a video) and runs
/// frames until the menu is there.
void TakeTheWayHome(Harness& game);

enum class GiftAnswer { CLAIM, CLOSE };
/// On entering, the main menu shows the daily gift above the dashboard while today's is unclaimed, or on some entries
/// an offer. This answers them by taps, claiming the gift first or not, and waits until they have gone; nothing when
/// none is shown.
void AnswerTheMenuOpening(Harness& game, GiftAnswer answer);

}  // namespace qv
