#pragma once

#include "engine/scene/Json.h"

namespace qv {

/// What the game can put in a leaderboard entry's scores. It builds each score from figures of the same entry, each
/// within what play can reach; an entry whose scores are anything else was made by hand, and would rank above every
/// player who plays.
namespace ScoreRules {

/// Throws a DataError under the first member that the game could not have written.
void Check(const Json& entry);

}  // namespace ScoreRules
}  // namespace qv
