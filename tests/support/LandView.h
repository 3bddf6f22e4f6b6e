#pragma once

#include "engine/scene/Math.h"

namespace qv {

class Camera;
class Room;

/// The corners of the picture, from 0 to 1 across it.
inline constexpr Vec2 PICTURE_CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

/// How far past the land that the room dresses a corner of the picture falls on the land's level; below zero while it
/// is within.
float PastTheLand(const Camera& lens, const Room& room, Vec2 corner);

}  // namespace qv
