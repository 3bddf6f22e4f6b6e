/*
 * Reads skill values and texts by level, and ties a skill on the board to its configuration row,
 * which is looked up once at construction.
 */
#include "data/heroes/SkillConfig.h"

#include "core/text/Format.h"
#include "data/GameData.h"
#include "engine/scene/Fields.h"

namespace qv {

float SkillConfig::GetValue(int level) const {
    // Level 0 is worth nothing and level 1 is the first entry; a negative level or one past the
    // list throws.
    return level == 0 ? 0 : values.at(level - 1);
}

std::string SkillConfig::GetDescriptionFormat() const {
    return GameData::Instance()->GetGameTextByID(descriptionID);
}

std::string SkillConfig::GetDescription(const std::vector<float>& arguments) const {
    // Only the first argument enters the text, and an empty list throws.
    return Format(GetDescriptionFormat(), arguments.at(0));
}

SkillOnBoard::SkillOnBoard(int cellID, int column, int boardRow, int skillID, std::string spriteName)
    : id(cellID),
      col(column),
      row(boardRow),
      skillID1(skillID),
      skillSpriteName(std::move(spriteName)),
      m_SkillConfig(GameData::Instance()->GetSkillConfig(skillID)) {}

StatType SkillOnBoard::GetSkillStatType() const {
    return m_SkillConfig ? m_SkillConfig->statType : StatType::NONE;
}

float SkillOnBoard::GetSkillValue(int level) const {
    // An id without a row gives 0 at any level, so the bounds check in `GetValue` is not reached.
    return m_SkillConfig ? m_SkillConfig->GetValue(level) : 0;
}

void SkillData::Describe(Fields& fields) {
    fields("id", id);
    fields("p", p);
}

void TalentUpgradePrice::Init(int skillLevel, BigNumber gold, int points) {
    level = skillLevel;
    price = gold;
    point = points;
}

}  // namespace qv
