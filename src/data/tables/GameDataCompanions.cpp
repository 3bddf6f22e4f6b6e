/*
 * Loads the drone, drone weapon and courier price tables and builds the one courier from them.
 * `LoadPetPrice` has to run before `LoadCourierConfig`, which copies the prices into the courier's
 * food costs. Lookups of drones go by id, while a courier is shared through `shared_ptr`.
 */
#include "data/GameData.h"

#include "data/loading/EquipmentRows.h"
#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"

namespace qv {

void GameData::LoadDrone() {
    ReadRows(RequireAsset("Drone"), [&](const TableRow& row) {
        DroneDataConfig drone;
        drone.Init(row.Int("ID"));
        drone.InitWeapons(row.GuardedIntList("Weapon"));
        AddRecord(m_DroneDataConfigs, drone.id, drone);
    });
}

void GameData::LoadDroneWeapon() {
    ReadRows(RequireAsset("DroneWeapon"), [&](const TableRow& row) {
        const WeaponConfigData gun = ReadDroneWeapon(row);
        AddRecord(m_DroneWeaponDataConfigs, gun.id, gun);
    });
}

void GameData::LoadPetPrice() {
    ReadRows(RequireAsset("PetPrice"), [&](const TableRow& row) {
        const PriceData price = ReadPrice(row);
        AddRecord(m_PetPrices, price.level, price);
    });
}

void GameData::LoadCourierConfig() {
    std::vector<int> foods;
    // Prices of 0, 10 and 20 become food costs of 10 and 20; only the first zero is taken out.
    for (const auto& [level, price] : m_PetPrices) foods.push_back(price.price);
    // The first level comes with the courier.
    if (const auto free = std::ranges::find(foods, 0); free != foods.end()) foods.erase(free);

    constexpr int SPEED = 33, VISION = 80, GOLD_COST = 50000, STEP_PERCENT = 5;
    m_CourierDataConfig = {std::make_shared<CourierDataConfig>(1, "Gyro", "Master Gyro", 1, SPEED, VISION, foods,
                                                               CourierBuyType::Gold, GOLD_COST, STEP_PERCENT,
                                                               STEP_PERCENT, Rarity::COMMON)};
}

const DroneDataConfig* GameData::GetDroneConfigData(int id) const {
    return FindRecord(m_DroneDataConfigs, id);
}

const WeaponConfigData* GameData::GetDroneWeaponConfigData(int id) const {
    return FindRecord(m_DroneWeaponDataConfigs, id);
}

int GameData::GetUpgradePetPrice(int level) const {
    return RequireRecord(m_PetPrices, level, "courier price for level").price;
}

// Rebuilds the list on each call, so a courier obtained earlier stays alive but is no longer the
// object in the list.
GameData::CourierList GameData::GetAllCourierConfigData() {
    LoadCourierConfig();
    return m_CourierDataConfig;
}

std::shared_ptr<CourierDataConfig> GameData::GetCourierDataByID(int id) const {
    const auto* found = FindFirst(m_CourierDataConfig, [&](const auto& courier) { return courier->id == id; });
    // An unknown id yields the first courier, so the list must have been built before this is
    // called.
    return found ? *found : m_CourierDataConfig.front();
}

}  // namespace qv
