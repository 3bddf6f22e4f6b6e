#pragma once

#include <string>

#include "core/kinds/StatType.h"

namespace qv {

class Fields;
struct GearDataConfig;

/// One gear: a levelled stat line on a piece of equipment, or picked up in a match.
class GearData {
public:
    static constexpr int MAX_LEVEL = 20;

    void Describe(Fields& fields);

    void Init(int id, int level);
    /// Brings a saved level back under the maximum.
    void Fix();

    /// Null when no gear has this id; such a gear has no stat, no value and no description.
    const GearDataConfig* GetGearDataConfig() const;
    float GetGearValue() const;
    StatType GetGearStatType() const;
    std::string GetGearDescription() const;
    int GetLevel() const { return l; }
    bool IsMax() const { return l >= MAX_LEVEL; }

    int i = 0;  ///< Gear id.
    int l = 0;  ///< Level.

private:
    mutable const GearDataConfig* m_GearDataConfig = nullptr;
};

}  // namespace qv
