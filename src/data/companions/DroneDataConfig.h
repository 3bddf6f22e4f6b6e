/*
 * Holds the data of one drone, with setters for its id and weapon ids and texts that are built
 * from the id on each call.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enemies/Movement.h"

namespace qv {

enum class DroneType { COMMON = 0, ATTACK = 1, SUPPORT = 2 };

/// One drone and the guns it carries.
struct DroneDataConfig {
    void Init(int droneID) { id = droneID; }
    void InitWeapons(const std::vector<int>& weaponIDs);

    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetDroneIconSpriteName() const;

    int id = 0;
    int nameID = 0;
    int descriptionID = 0;
    DroneType m_DroneType = DroneType::COMMON;
    // Empty until assigned directly; neither Init nor InitWeapons fills it.
    std::optional<Movement> movement;
    std::vector<int> weapons;
};

}  // namespace qv
