#include "match/rooms/kit/RoomKit.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/camera/CameraFollower.h"
#include "engine/render/Camera.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/Scenery.h"
#include "engine/scene/Layers.h"
#include "engine/world/Collider.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/RoomFixtures.h"
#include "match/rooms/RoomKinds.h"
#include "match/rooms/kit/RoomSetting.h"
#include "match/spawning/SpawnPointKinds.h"

namespace qv {
namespace {

/// The layer decides what crosses an obstacle, so all are this high, however low they look.
constexpr float OBSTACLE_HEIGHT = 4;
/// From the floor's edge to the triggers that kill what has strayed out.
constexpr float BORDER_GAP = 4;
constexpr float BORDER_THICKNESS = 4;
/// How near the spot that the camera looks at may come to the near, far and side walls.
constexpr float CAMERA_NEAR_MARGIN = 5;
constexpr float CAMERA_FAR_MARGIN = 7;
constexpr float CAMERA_SIDE_MARGIN = 4.6f;
/// The tallest window that the game is laid out for, 9:20. Every window shows as much across the room, and a taller
/// one more of it up and down, so this one shows the most land.
constexpr Vec2 TALLEST_WINDOW{540, 1200};
/// The camera's shaker sways and rolls the lens a little way past where the follower puts it.
constexpr float SHAKE_REACH = RoomGrid::CELL_SIZE;

struct Obstacle {
    std::string_view marks;
    std::string_view layer;
    /// Shots break on what is tagged so; they fly over low cover and water by their layers.
    bool stopsShots;
};

constexpr Obstacle OBSTACLES[] = {
    {"# ", "Default", true}, {"HP", "Wall", true}, {"=C", "WallTrigger", false}, {"~O", "Water", false}};
constexpr std::string_view WALL_TAG = "Undestruction";

struct Fixture {
    char mark;
    std::string_view templateName;
};

constexpr Fixture FIXTURES[] = {
    {Mark::BARREL, "traps/Barrel"}, {Mark::SPIKES, "traps/Spikes"},         {Mark::HIDDEN_SPIKES, "traps/HiddenSpikes"},
    {Mark::PUSHER, "traps/Pusher"}, {Mark::DRONE_POD, "fixtures/DronePod"},
};

const Shorthand SETTING_SHORTHAND("setting",
                                  [](const Json& value, Json& node) { node.Slot("RoomKit").Set("m_Setting", value); });
const Shorthand MAP_SHORTHAND("map", [](const Json& value, Json& node) { node.Slot("RoomKit").Set("m_Map", value); });
const Shorthand SPAWNS_SHORTHAND("spawns",
                                 [](const Json& value, Json& node) { node.Slot("RoomKit").Set("m_Spawns", value); });

/// Adds the field's name to what is thrown.
template <class Work>
void Reading(std::string_view field, Work work) {
    try {
        work();
    } catch (const DataError& error) {
        throw error.Under(field);
    }
}

SpawnPlan ReadPlan(const Json& json) {
    SpawnPlan plan;
    if (json.IsString()) {
        FromJson(json, plan.enemy);
    } else {
        FromJson(json, plan);
    }
    if (static_cast<bool>(plan.enemy) != plan.waves.empty()) throw DataError("give either an enemy or waves");
    return plan;
}

uint64_t SeedOf(std::string_view name) {
    uint64_t seed = 0;
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

}  // namespace

REGISTER_COMPONENT(RoomKit);

void SpawnPlan::Describe(Fields& fields) {
    fields("enemy", enemy);
    fields("amount", amount);
    fields("every", every);
    fields("within", within);
    fields("pauses", pauses);
    fields("waves", waves);
}

void RoomKit::Describe(Fields& fields) {
    fields("m_Setting", m_Setting);
    fields("m_Map", m_Map);
    fields("m_Spawns", m_Spawns);
}

void RoomKit::OnBuild() {
    Reading("m_Setting",
            [&] { GetComponent<BaseMap>()->m_BakedLightPrefab = Template::Require("settings/" + m_Setting); });
    Reading("m_Map", [&] { m_Grid.emplace(m_Map); });
    PlaceMarkers();
    BuildObstacles();
    BuildBorder();
    BuildFixtures();
    Reading("m_Spawns", [&] { BuildSpawnPoints(); });
    m_Land = LandInView();
}

void RoomKit::OnCreate() {
    Dress();
}

void RoomKit::Dress() {
    if (std::exchange(m_IsDressed, true)) return;
    const auto setting = GetComponent<BaseMap>()->m_BakedLightPrefab.Read<RoomSetting>();
    setting->Dress(*m_Grid, m_Land, *GetComponent<Scenery>(), SeedOf(Self().Name()));
    Self().FindChild("Gate")->GetComponent<Model>()->SetPalette(setting->m_Palette);
}

void RoomKit::PlaceMarkers() {
    const auto place = [this](std::string_view name, Vec3 position) {
        Self().FindChild(name)->SetLocalPosition(position);
    };
    const Cell gate = m_Grid->Find(Mark::GATE).front();
    const Vec2 reach = m_Grid->InnerReach();
    place("Gate", m_Grid->CenterOf(gate));
    place("End", m_Grid->CenterOf(gate + RoomGrid::SOUTH));
    place("Start", m_Grid->CenterOf(m_Grid->Find(Mark::START).front()));
    place("Top", {0, 0, reach.y});
    place("Bottom", {0, 0, -reach.y});
    place("Left", {-reach.x, 0, 0});
    place("Right", {reach.x, 0, 0});

    const float behind = Template::Require("BattleCamera").Read<CameraFollower>()->CamZOffeset;
    const auto map = GetComponent<BaseMap>();
    map->m_CameraMinZ = std::min(CAMERA_NEAR_MARGIN - reach.y, 0.f) - behind;
    map->m_CameraMaxZ = std::max(reach.y - CAMERA_FAR_MARGIN, 0.f) - behind;
    map->m_CameraReachX = std::max(reach.x - CAMERA_SIDE_MARGIN, 0.f);
}

CellBlock RoomKit::LandInView() const {
    const Node& rig = Template::Require("BattleCamera").Prototype();
    const auto follower = rig.GetComponent<CameraFollower>();
    const auto lens = rig.GetComponentInChildren<Camera>(true);
    const auto map = GetComponent<BaseMap>();
    const float ground = map->m_BakedLightPrefab.Read<RoomSetting>()->m_GroundHeight;
    const Vec3 home = rig.Position();
    const float behind = follower->CamZOffeset;

    // The follower keeps the spot that it looks at within its bounds. Framing a boss, it draws back as far as it goes
    // and carries that spot past them to keep the boss and the hero in the picture, but not past the walls that they
    // stand within.
    Vec2 low(-map->m_CameraReachX, map->m_CameraMinZ + behind), high(map->m_CameraReachX, map->m_CameraMaxZ + behind);
    float drawnBack = 1;
    if (const auto room = GetComponent<Room>(); room && room->m_RoomType == RoomType::BOSS_ROOM) {
        low = glm::min(low, -m_Grid->InnerReach());
        high = glm::max(high, m_Grid->InnerReach());
        drawnBack = std::max(follower->m_MaxDrawBack, follower->m_MaxDrawBackIfRoom);
    }

    // Each corner of the picture meets the land's level at a point that moves in a straight line as the rig moves
    // across and along the room or draws back, so the picture's ground is bounded where the rig is at its ends.
    const Mat4 fromClip = glm::inverse(lens->WorldToClipIn(TALLEST_WINDOW));
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = fromClip * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 from = unproject(corner, -1), along = unproject(corner, 1) - from;
        if (along.y >= 0) throw DataError("the battle camera sees past the land's level, up to the horizon");
        for (const float drawBack : {1.f, drawnBack}) {
            for (const Vec2& spot : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
                const Vec3 place(spot.x, home.y * drawBack, spot.y - behind * drawBack);
                const Vec3 eye = from + place - home;
                const Vec3 onGround = eye + along * ((ground - eye.y) / along.y);
                least = glm::min(least, Vec2(onGround.x, onGround.z));
                most = glm::max(most, Vec2(onGround.x, onGround.z));
            }
        }
    }
    // From room space (x across, z away from the camera) to the cells that hold those points, the map's among them.
    const auto column = [&](float x) { return RoundToInt(x / RoomGrid::CELL_SIZE + (m_Grid->Columns() - 1) / 2.f); };
    const auto row = [&](float z) { return RoundToInt((m_Grid->Rows() - 1) / 2.f - z / RoomGrid::CELL_SIZE); };
    least -= SHAKE_REACH;
    most += SHAKE_REACH;
    return {{std::min(column(least.x), 0), std::min(row(most.y), 0)},
            {std::max(column(most.x), m_Grid->Columns() - 1), std::max(row(least.y), m_Grid->Rows() - 1)}};
}

void RoomKit::BuildObstacles() {
    for (const Obstacle& obstacle : OBSTACLES) {
        for (const CellBlock& block : m_Grid->Blocks(obstacle.marks)) {
            const Ref<Node> box = AddBox("Obstacle", obstacle.layer, m_Grid->CenterOf(block), RoomGrid::SizeOf(block));
            box->GetComponent<Collider>()->SetSolid(true);
            if (obstacle.stopsShots) box->SetTag(std::string(WALL_TAG));
        }
    }
}

void RoomKit::BuildBorder() {
    const Vec2 reach = m_Grid->InnerReach() + BORDER_GAP + BORDER_THICKNESS / 2;
    for (const Cell& side : RoomGrid::SIDES) {
        const Vec2 size = side.x == 0 ? Vec2(reach.x * 2, BORDER_THICKNESS) : Vec2(BORDER_THICKNESS, reach.y * 2);
        AddBox("Border", "Trap", RoomGrid::DirectionOf(side) * Vec3(reach.x, 0, reach.y), size)->SetTag("MapBorder");
    }
}

void RoomKit::BuildFixtures() {
    for (const Fixture& fixture : FIXTURES) {
        for (const Cell& cell : m_Grid->Find(fixture.mark)) Add(fixture.templateName, m_Grid->CenterOf(cell));
    }
    BuildSaws(Mark::SAW_ACROSS, RoomGrid::EAST);
    BuildSaws(Mark::SAW_ALONG, RoomGrid::SOUTH);

    for (const CellBlock& run : m_Grid->Runs(Mark::LASER_GATE, RoomGrid::EAST)) {
        const auto gate = Add("fixtures/LaserGate", m_Grid->CenterOf(run));
        const float width = RoomGrid::SizeOf(run).x;
        gate->FindChild("Beams")->SetLocalScale({width, 1, 1});
        gate->FindChild("Left")->SetLocalPosition({-width / 2, 0, 0});
        gate->FindChild("Right")->SetLocalPosition({width / 2, 0, 0});
    }

    std::vector<Ref<Node>> pads;
    for (const Cell& cell : m_Grid->Find(Mark::TELEPORTER))
        pads.push_back(Add("fixtures/Teleporter", m_Grid->CenterOf(cell)));
    for (size_t i = 0; i < pads.size(); ++i) pads[i]->GetComponent<Teleporter>()->m_OtherGate = pads[1 - i];
}

void RoomKit::BuildSaws(char mark, Cell direction) {
    for (const CellBlock& run : m_Grid->Runs(mark, direction)) {
        const auto track = Add("traps/Saw", m_Grid->CenterOf(run));
        if (direction == RoomGrid::SOUTH) track->SetLocalEulerAngles({0, 90, 0});
        const float reach = Distance(m_Grid->CenterOf(run.first), m_Grid->CenterOf(run.last)) / 2;
        track->FindChild("Left")->SetLocalPosition({-reach, 0, 0});
        track->FindChild("Right")->SetLocalPosition({reach, 0, 0});
    }
}

void RoomKit::BuildSpawnPoints() {
    for (const auto& entry : m_Spawns) {
        const std::string& letter = entry.first;
        Reading(letter, [&] {
            const bool isLetter = letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z';
            const std::vector<Cell> cells = isLetter ? m_Grid->Find(letter[0]) : std::vector<Cell>();
            if (cells.empty()) throw DataError("the map has no such letter");
            const SpawnPlan plan = ReadPlan(entry.second);
            for (const Cell& cell : cells) BuildSpawnPoint(plan, m_Grid->CenterOf(cell));
        });
    }
    if (const auto waveRoom = GetComponent<RoomWave>(); waveRoom && waveRoom->m_EnemyQueues.empty()) {
        throw DataError("a wave room needs a point with waves");
    }
}

void RoomKit::BuildSpawnPoint(const SpawnPlan& plan, Vec3 position) {
    const auto room = GetComponent<Room>();
    const bool isWave = !plan.waves.empty();
    const auto node = Add(isWave       ? "spawning/WavePoint"
                          : plan.every ? "spawning/TimedPoint"
                                       : "spawning/InstancePoint",
                          position, "Spawns");
    const auto point = node->GetComponent<SpawnPoint>();
    point->enemyPrefab = isWave ? plan.waves.front() : plan.enemy;
    point->amount = isWave ? static_cast<int>(plan.waves.size()) : plan.amount;
    node->SetName(fmt::format("{}---{}---{}",
                              isWave       ? "Wave"
                              : plan.every ? "Timing"
                                           : "Instant",
                              point->amount, point->enemyPrefab.Name()));
    room->m_SpawnPoints.push_back(point);

    if (const auto timed = point.As<TimingSpawnPoint>()) {
        timed->m_SpawnRate = *plan.every;
        timed->m_Collider->SetRadius(plan.within);
        timed->IsPauseWhenPlayerOutside = plan.pauses;
    } else if (const auto wave = point.As<WaveSpawnPoint>()) {
        if (room->m_RoomType != RoomType::WAVE_ROOM) throw DataError("only a wave room releases waves");
        for (const Template& enemy : plan.waves) {
            wave->m_EnemyQueues.push_back(enemy.InstantiateInactive(Self().FindChild("Reserves")));
        }
        // The room runs as many waves as its longest list needs.
        room->m_EnemyQueues.resize(1);
        auto& longest = room->m_EnemyQueues.front().enemyQueue;
        if (plan.waves.size() > longest.size()) longest = plan.waves;
    }
}

Ref<Node> RoomKit::Add(std::string_view templateName, Vec3 position, std::string_view group) {
    const auto node = Template::Require(templateName).Instantiate(Self().FindChild(group));
    node->SetLocalPosition(position);
    return node;
}

Ref<Node> RoomKit::AddBox(std::string name, std::string_view layer, Vec3 center, Vec2 size) {
    const auto node = Node::Create(std::move(name), Self().FindChild("Colliders"));
    node->SetLayer(Layers::IndexOf(layer));
    node->SetLocalPosition(center);
    const auto collider = node->AddComponent<Collider>();
    collider->SetSize({size.x, OBSTACLE_HEIGHT, size.y});
    collider->SetCenter({0, OBSTACLE_HEIGHT / 2, 0});
    return node;
}

}  // namespace qv
