#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Character;
class Courier;
class CourierDataConfig;
class Drone;
class HeroHealthBar;
class Joystick;

/// Owns the hero of a match: builds it from the profile, steers it with the joystick and rebuilds it for a revive.
class Player final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Character> GetCharacter() const { return m_Character; }
    Ref<Courier> GetCourier() const { return m_Courier; }
    const std::vector<Ref<Drone>>& GetUsingDrones() const;

    void InitCharacter(int selectedCharacterID, Vec3 spawnPosition);
    void InitCourier(const std::shared_ptr<CourierDataConfig>& cd);
    void Revive();

    void SetCharacterIngameLevel(int amount);
    void SetCharacterHPPer(int per);
    void SetCharacterShieldPer(int per);
    /// The courier comes along.
    void SetCharacterPos(Vec3 pos);
    void SendInputToCharcter(Vec3 movement);
    void ShowHP();
    void EquipDrone(int droneID);
    void EquipDroneByName(int droneID, const std::string& droneName);

private:
    Ref<HeroHealthBar> m_HeroHealthBar;
    Ref<Character> m_Character;
    Ref<Courier> m_Courier;
    Ref<Joystick> joystick;
    bool isNewJoystick = false;
};

}  // namespace qv
