/*
 * Raises a courier's speed and vision level by level and derives its form and next food cost from
 * the level. LevelUp adds one step to the current values. Update starts again from the stored base
 * values and replays the steps, so repeated calls don't pile up.
 */
#include "data/companions/CourierDataConfig.h"

#include <utility>

namespace qv {

CourierDataConfig::CourierDataConfig(int courierID, std::string name, std::string flyingName, int level, int speed,
                                     int vision, std::vector<int> foods, CourierBuyType buyType, int cost,
                                     int speedStepPercent, int visionStepPercent, Rarity rarity)
    : id(courierID),
      n(std::move(name)),
      fn(std::move(flyingName)),
      lv(level),
      m_Speed(speed),
      m_Vision(vision),
      m_Foods(std::move(foods)),
      m_BuyType(buyType),
      m_cost(cost),
      m_SIPercent(speedStepPercent),
      m_VIPercent(visionStepPercent),
      m_Rarity(rarity),
      m_BaseSpeed(speed),
      m_BaseVision(vision) {}

CourierForm CourierDataConfig::GetCourierForm() {
    m_Form = lv == m_MaxLevel ? CourierForm::Fly : CourierForm::Walk;
    return m_Form;
}

int CourierDataConfig::GetCost() const {
    // The list starts with the cost due at level 1. Level 0 or a list that is too short makes at()
    // throw std::out_of_range.
    return lv >= m_MaxLevel ? 0 : m_Foods.at(lv - 1);
}

void CourierDataConfig::LevelUp() {
    if (lv >= m_MaxLevel) return;
    ++lv;
    ApplyLevelStep();
}

void CourierDataConfig::Update(int level) {
    IsUnlocked = true;
    lv = level;
    m_Speed = m_BaseSpeed;
    m_Vision = m_BaseVision;
    // The level comes from a save, so it is no bound for the loop.
    for (int step = 0; step < level && step < m_MaxLevel; ++step) ApplyLevelStep();
}

void CourierDataConfig::ApplyLevelStep() {
    // Steps compound and integer division drops the fraction: 105 at 10 % becomes 115, then 126.
    m_Speed += m_Speed * m_SIPercent / 100;
    m_Vision += m_Vision * m_VIPercent / 100;
}

}  // namespace qv
