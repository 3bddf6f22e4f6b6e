/*
 * Keeps a gear's id and level and answers for its stat, value and text through a configuration row
 * found by id and cached.
 */
#include "data/equipment/GearData.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/scene/Fields.h"

namespace qv {

void GearData::Describe(Fields& fields) {
    fields("i", i);
    fields("l", l);
}

void GearData::Init(int id, int level) {
    i = id;
    l = level;
    m_GearDataConfig = GameData::Instance()->GetGearConfigData(id);
}

void GearData::Fix() {
    l = std::min(l, MAX_LEVEL);
}

const GearDataConfig* GearData::GetGearDataConfig() const {
    // Covers a gear whose fields were filled without `Init`. An id with no row is looked up again
    // on each call, and a cached row stays even if `i` is changed later.
    if (!m_GearDataConfig) m_GearDataConfig = GameData::Instance()->GetGearConfigData(i);
    return m_GearDataConfig;
}

float GearData::GetGearValue() const {
    const GearDataConfig* config = GetGearDataConfig();
    return config ? config->GetGearValue(l) : 0;
}

StatType GearData::GetGearStatType() const {
    const GearDataConfig* config = GetGearDataConfig();
    return config ? config->statType : StatType::NONE;
}

std::string GearData::GetGearDescription() const {
    const GearDataConfig* config = GetGearDataConfig();
    return config ? config->GetGearDescription(l) : "";
}

}  // namespace qv
