#pragma once

#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/StatType.h"

namespace qv {

class Fields;

/// One skill: the stat it raises and its value at each of its levels.
struct SkillConfig {
    static constexpr int MAX_LEVEL = 20;

    /// 0 at level 0.
    float GetValue(int level) const;
    std::string GetDescriptionFormat() const;
    /// The description of the first value.
    std::string GetDescription(const std::vector<float>& arguments) const;

    int id = 0;
    StatType statType = StatType::NONE;
    int descriptionID = -1;
    std::vector<float> values;
};

/// One cell of the skill tree.
class SkillOnBoard {
public:
    SkillOnBoard(int cellID, int column, int boardRow, int skillID, std::string spriteName);

    /// Null when the cell names no skill.
    const qv::SkillConfig* SkillConfig() const { return m_SkillConfig; }
    StatType GetSkillStatType() const;
    float GetSkillValue(int level) const;

    int id;  ///< Also the skill's id in the profile.
    int col;
    int row;
    int skillID1;
    std::string skillSpriteName;

private:
    const qv::SkillConfig* m_SkillConfig;
};

/// The points that the player has spent on one cell, which are its level.
struct SkillData {
    SkillData() = default;
    SkillData(int cellID, int points) : id(cellID), p(points) {}

    void Describe(Fields& fields);

    int id = 0;
    int p = 0;
};

/// The gold and skill points that one skill level costs.
struct TalentUpgradePrice {
    void Init(int skillLevel, BigNumber gold, int points);

    int level = 0;
    BigNumber price;
    int point = 0;
};

}  // namespace qv
