/*
 * Casts a corner of the picture onto the ground plane and measures it against the rectangle of the
 * room's land.
 */
#include "support/LandView.h"

#include "engine/render/Camera.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "match/rooms/kit/RoomSetting.h"

namespace qv {

float PastTheLand(const Camera& lens, const Room& room, Vec2 corner) {
    const RoomKit& kit = *room.GetComponent<RoomKit>();
    const float ground = room.GetComponent<BaseMap>()->m_BakedLightPrefab.Read<RoomSetting>()->m_GroundHeight;
    const RoomGrid& grid = kit.Grid();
    const CellBlock land = kit.Land();
    const float half = RoomGrid::CELL_SIZE / 2;
    const Vec3 farLeft = grid.CenterOf(land.first), nearRight = grid.CenterOf(land.last);
    // The centres of the outer cells are half a cell short of the edges. The first cell has the
    // least x but the greatest z, so z is taken crosswise.
    const Vec2 least(farLeft.x - half, nearRight.z - half), most(nearRight.x + half, farLeft.z + half);
    const Vec3 near = lens.ViewportToWorldPoint(Vec3(corner, 1));
    const Vec3 far = lens.ViewportToWorldPoint(Vec3(corner, 2));
    // From y 10 to y 8 with the ground at 0, the factor is 5: the point lies beyond `far` on the
    // same ray. The ray must not be level.
    const Vec3 onGround = Mix(near, far, (near.y - ground) / (near.y - far.y));
    const Vec2 at(onGround.x, onGround.z);
    const Vec2 past = glm::max(least - at, at - most);
    // Within the land all differences are negative, and the greatest is minus the distance to the
    // nearest edge. Off a corner it is the larger of the two overshoots, not the straight
    // distance.
    return std::max(past.x, past.y);
}

}  // namespace qv
