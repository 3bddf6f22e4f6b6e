#pragma once

#include <string>
#include <vector>

#include "core/kinds/Rarity.h"

namespace qv {

enum class CourierBuyType { Gem = 0, Gold = 1 };
enum class CourierForm { Walk = 0, Fly = 1 };

/// One courier: its definition together with the level that the player has brought it to.
class CourierDataConfig {
public:
    CourierDataConfig() = default;
    CourierDataConfig(int courierID, std::string name, std::string flyingName, int level, int speed, int vision,
                      std::vector<int> foods, CourierBuyType buyType, int cost, int speedStepPercent,
                      int visionStepPercent, Rarity rarity);

    /// A courier flies at its last level.
    CourierForm GetCourierForm();
    /// The food needed for the next level; 0 at the last.
    int GetCost() const;
    void LevelUp();
    /// Unlocks the courier and gives it the speed and vision of that level.
    void Update(int level);
    void SetUnlock() { IsUnlocked = true; }
    bool isUnlocked() const { return IsUnlocked; }

    int id = 0;
    std::string n;   ///< Name.
    std::string fn;  ///< Name of the flying form.
    int lv = 0;
    int m_Speed = 0;
    int m_Vision = 0;
    std::vector<int> m_Foods;
    CourierBuyType m_BuyType = CourierBuyType::Gem;
    int m_cost = 0;
    bool IsUnlocked = false;
    int m_SIPercent = 0;
    int m_VIPercent = 0;
    int m_MaxLevel = 10;
    CourierForm m_Form = CourierForm::Walk;
    Rarity m_Rarity{};
    int m_BaseSpeed = 0;
    int m_BaseVision = 0;

private:
    void ApplyLevelStep();
};

}  // namespace qv
