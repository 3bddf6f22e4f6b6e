#pragma once

#include <string>

#include "engine/scene/Callback.h"

namespace qv {

class UICharacterProfile;

/// What the victory and the defeat screen have in common.
namespace MatchResult {

/// A game text and a number: "Level 7".
std::string Numbered(int textID, int number);
/// Shows the selected hero, with a level-up if it gained one in this match.
void FillHeroCard(Ref<UICharacterProfile> card);
/// Starts the campaign level of the match's record anew, or else the selected one; offers energy when that is short.
void Replay();
/// Runs the action after an interstitial if one is due, and otherwise at once.
void AfterInterstitial(Action action);

}  // namespace MatchResult
}  // namespace qv
