#pragma once

#include <functional>
#include <string>

namespace qv {

class Harness;

/// The longest that the bot may spend in one room before it counts as stuck, in virtual seconds. The slowest boss
/// takes it about a minute and a half.
inline constexpr double ROOM_SECONDS = 200;

/// Lets the bot fight, a second at a time, until `isDone`. Fails the test, naming the room and what is left alive in
/// it, when the hero falls, when the match ends without a win, or when a room holds the bot longer than ROOM_SECONDS.
/// Returns how many rooms it met.
int FightThrough(Harness& game, const std::function<bool()>& isDone);

/// The campaign's level, won; a tower floor or a boss, beaten.
bool IsWon();

/// Where the bot is, with what is left alive there.
std::string DescribeRoom();

}  // namespace qv
