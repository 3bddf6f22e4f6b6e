#pragma once

#include <string>

#include "core/kinds/StatType.h"

namespace qv {

class Fields;

/// The text that describes a rank line of one stat.
struct StatDescription {
    std::string GetDescriptionFormat() const;

    StatType statType = StatType::NONE;
    int descriptionID = 0;
};

/// One tip of the loading screen.
struct GameTip {
    std::string GetGameTip() const;

    int id = 0;
};

/// The text that describes one kind of achievement.
struct DescriptionInfo {
    void Init(int kind, int textID);
    void Describe(Fields& fields);
    std::string GetDesFormat() const;

    int id = 0;
    std::string desFormat;
    int desFormatTextID = 0;
};

}  // namespace qv
