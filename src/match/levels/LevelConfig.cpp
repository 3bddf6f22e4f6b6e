/*
 * Hands out the rooms of each mode by index and puts some of the lists in random order. The
 * lookups share EntryOrNone, so a number outside a list yields an empty template instead of an
 * error. ConfigWorld differs: its draw has to run before a level can be asked for.
 */
#include "match/levels/LevelConfig.h"

#include <fmt/format.h>

#include "core/utility/Utilss.h"
#include "engine/scene/Random.h"

namespace qv {
namespace {

// With three entries, 2 gives the last one, while -1 and 3 give an empty template.
Template EntryOrNone(const std::vector<Template>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : Template();
}

// Lets "rooms" be written directly on a node and passes it on to the LevelConfig slot.
const Shorthand ROOMS_SHORTHAND("rooms",
                                [](const Json& value, Json& node) { node.Slot("LevelConfig").Set("rooms", value); });

}  // namespace

REGISTER_COMPONENT(LevelConfig);
REGISTER_COMPONENT(EndlessConfig);
REGISTER_COMPONENT(BossConfig);
REGISTER_COMPONENT(ConfigWorld);

std::string LevelConfig::CampaignName(int world, int level) {
    return fmt::format("WorldConfig/World_{}_Level_{}", world, level);
}

void LevelConfig::Describe(Fields& fields) {
    fields("world", world);
    fields("rooms", rooms);
}

Template LevelConfig::GetNextRoomPrefab(int id) const {
    return EntryOrNone(rooms, id);
}

void EndlessConfig::Describe(Fields& fields) {
    fields("waveList", waveList);
}

Template EndlessConfig::GetNextWavePrefab(int id) const {
    return EntryOrNone(waveList, id);
}

void EndlessConfig::reshuffle(std::vector<Template>& rooms) {
    const int count = static_cast<int>(rooms.size());
    // Swaps each place with itself or a later one, which relies on Range leaving out its upper
    // bound.
    for (int i = 0; i < count; ++i) std::swap(rooms[i], rooms[Random::Range(i, count)]);
}

void BossConfig::Describe(Fields& fields) {
    fields("waveList", waveList);
}

void BossConfig::LoadBoss() {
    waveList = Template::InFolder("BossMode/Data");
}

Template BossConfig::GetBossByID(int id) const {
    const Template room = EntryOrNone(waveList, id);
    return room ? room : EntryOrNone(waveList, 0);
}

void ConfigWorld::Describe(Fields& fields) {
    fields("world", world);
    fields("RoomAmount", RoomAmount);
    fields("levels", levels);
}

void ConfigWorld::GenerateLevelList() {
    std::vector<Template> shuffled = levels;
    Utilss::Shuffle(shuffled);
    // Drawing from a shuffled copy keeps levels in order and uses no entry twice; at throws if
    // RoomAmount exceeds the candidates.
    for (int i = 0; i < RoomAmount; ++i) spawningLevels.push_back(shuffled.at(i));
}

}  // namespace qv
