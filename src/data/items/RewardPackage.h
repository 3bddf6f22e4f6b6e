#pragma once

#include <string>
#include <vector>

#include "data/items/ItemPackage.h"

namespace qv {

/// A named list of rewards, as carried by a mail or shown on the reward panel.
struct RewardPackage {
    RewardPackage() = default;
    RewardPackage(std::string name, std::string description, std::vector<ItemPackage> items);

    void Describe(Fields& fields);

    const std::string& GetTitle() const { return m_Name; }
    const std::string& GetDes() const { return m_Des; }

    std::string m_Name = "Test Pack";
    std::string m_Des = "Des";
    std::vector<ItemPackage> m_ItemPackages;
};

}  // namespace qv
