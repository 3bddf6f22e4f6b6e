#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "match/rooms/kit/RoomGrid.h"

namespace qv {

/// What a letter of a room's map releases. A bare name stands for one enemy that is there from the start.
struct SpawnPlan {
    void Describe(Fields& fields);

    Template enemy;
    int amount = 1;
    /// With this many seconds, the enemies come one by one once the hero is `within` reach.
    std::optional<float> every;
    float within = 7;
    /// The timer stands still while the hero is out of reach.
    bool pauses = false;
    /// In a wave room: the enemy of each wave.
    std::vector<Template> waves;
};

/// Builds a room from a map of marks: its colliders, gate, traps, spawn points, camera limits and scenery. It fills in
/// the nodes of rooms/base/Room, and explains itself in docs/rooms.md. Shorthands: "setting", "map", "spawns".
class RoomKit final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBuild() override;
    void OnCreate() override;

    /// Places its scenery, once. It is done when the room is first switched on, or earlier, while it is still off.
    void Dress();

    const RoomGrid& Grid() const { return m_Grid.value(); }
    /// The cells that its setting dresses: the map, and the land around it that the battle camera can show.
    CellBlock Land() const { return m_Land; }

private:
    void PlaceMarkers();
    CellBlock LandInView() const;
    void BuildObstacles();
    void BuildBorder();
    void BuildFixtures();
    void BuildSaws(char mark, Cell direction);
    void BuildSpawnPoints();
    void BuildSpawnPoint(const SpawnPlan& plan, Vec3 position);
    Ref<Node> Add(std::string_view templateName, Vec3 position, std::string_view group = "Fixtures");
    Ref<Node> AddBox(std::string name, std::string_view layer, Vec3 center, Vec2 size);

    std::string m_Setting;
    std::vector<std::string> m_Map;
    /// Read late, since a plan has two forms.
    std::map<std::string, Json> m_Spawns;
    std::optional<RoomGrid> m_Grid;
    CellBlock m_Land{};
    bool m_IsDressed = false;
};

}  // namespace qv
