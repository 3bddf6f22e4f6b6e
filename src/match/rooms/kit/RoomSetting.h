#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "match/rooms/kit/RoomGrid.h"

namespace qv {

class Scenery;

/// The models that give a room the look of one world. It stands on that world's light, in templates/settings.
/// Each cell takes one model of its list at random, so a name that is listed twice is twice as common.
class RoomSetting final : public Component {
public:
    using Models = std::vector<std::string>;

    void Describe(Fields& fields) override;

    /// Places the room's floor, walls, props and surroundings on the cells of `land`, which holds the map and the
    /// land around it. The same seed gives the same room.
    void Dress(const RoomGrid& grid, CellBlock land, Scenery& scenery, uint64_t seed) const;

    std::string m_Palette;
    Models m_Floor;
    Models m_Litter;
    /// The outer walls face +Z, into the room.
    Models m_SideWalls;
    Models m_FarWalls;
    Models m_Corners;
    Models m_HighWalls;
    Models m_Pillars;
    Models m_Cover;
    Models m_Crates;
    Models m_Liquid;
    /// Stands on each edge of a pool, facing +Z into it.
    Models m_Banks;
    /// The land round the room, and what stands on it.
    Models m_Ground;
    Models m_Props;
    /// Props that take two cells each way.
    Models m_Landmarks;
    float m_GroundHeight = 0;
    /// The shares of the floor's cells that are littered, and of the land's that hold a prop.
    float m_LitterShare = 0;
    float m_PropShare = 0;
    /// Rock and ice stand at any angle and size; machines keep to the grid.
    bool m_IsNatural = false;
};

}  // namespace qv
