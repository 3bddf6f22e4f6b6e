/*
 * Copies the weapon ids into a drone and builds its name, description and icon name from the id,
 * so id 3 gives ico-drone-3.
 */
#include "data/companions/DroneDataConfig.h"

namespace qv {

void DroneDataConfig::InitWeapons(const std::vector<int>& weaponIDs) {
    weapons = weaponIDs;
}

std::string DroneDataConfig::GetName() const {
    return "Drone " + std::to_string(id);
}

std::string DroneDataConfig::GetDescription() const {
    return "Description Drone " + std::to_string(id);
}

std::string DroneDataConfig::GetDroneIconSpriteName() const {
    return "ico-drone-" + std::to_string(id);
}

}  // namespace qv
