#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace qv {

/// The rooms of a campaign level or a tower floor, in the order of play.
class LevelConfig final : public Component {
public:
    /// "WorldConfig/World_1_Level_7". Levels are numbered through all worlds.
    static std::string CampaignName(int world, int level);

    void Describe(Fields& fields) override;

    /// Empty outside the list.
    Template GetNextRoomPrefab(int id) const;
    int TotalRoom() const { return static_cast<int>(rooms.size()); }

    int world = 0;
    std::vector<Template> rooms;
};

/// The rooms of one world of endless mode, or the boss rooms of all four.
class EndlessConfig final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Empty past the end.
    Template GetNextWavePrefab(int id) const;
    Template GetBossByWorld(int world) const { return GetNextWavePrefab(world - 1); }
    int TotalRoom() const { return static_cast<int>(waveList.size()); }
    void LoadWaveOfWorld(int world) { reshuffle(waveList); }
    static void reshuffle(std::vector<Template>& rooms);

    std::vector<Template> waveList;
};

/// The rooms of boss mode, by boss number.
class BossConfig final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes every template under "BossMode/Data".
    void LoadBoss();
    /// The first room for an unknown boss; empty only when there are none.
    Template GetBossByID(int id) const;
    int TotalRoom() const { return static_cast<int>(waveList.size()); }

    std::vector<Template> waveList;
};

/// An authoring aid that picks some of a world's candidate levels at random.
class ConfigWorld final : public Component {
public:
    void Describe(Fields& fields) override;

    void GenerateLevelList();
    Template GetLevelPrefab(int id) const { return spawningLevels.at(id); }

    int world = 0;
    int RoomAmount = 0;
    std::vector<Template> levels;
    std::vector<Template> spawningLevels;
};

}  // namespace qv
