#pragma once

#include <string>
#include <vector>

#include "data/items/RewardPackage.h"

namespace qv {

/// The one-time reward of a VIP rank and the benefit lines shown for it.
struct VIPClass {
    static std::string format(const std::string& text, int /*value*/) { return text; }

    int VIP = 0;
    std::vector<ItemPackage> m_listPacks;
    std::vector<std::string> m_listInfors;
};

/// One permanent benefit line of a VIP package.
struct BenefitDes {
    int type = 0;
    std::string des;
};

/// A VIP rank with its description lines.
struct VipConfig {
    void AddBenefitDescription(std::string description);

    int vip = 0;
    std::vector<std::string> benefitDescriptions;
};

/// The items and permanent benefits of a VIP level.
struct VipPackage {
    void AddVipItem(ItemType type, int amount);
    void AddVipItem(ItemPackage item);
    /// VIP levels grant no cards.
    void AddCard(int /*cardID*/) {}
    void AddBenefitDescription(std::string text, int type);
    std::vector<ItemPackage> GetPackage() const { return items; }
    std::vector<BenefitDes> GetPermanentBenefitDescriptions() const { return permanentBenefitDescriptions; }

    int id = 0;
    int requiredVipPoint = 0;
    std::vector<ItemPackage> items;
    std::vector<BenefitDes> permanentBenefitDescriptions;
};

enum class PrivilegeRewardType { Senior_Instantly = 0, Senior_Daily = 1, Junior_Instantly = 2, Junior_Daily = 3 };

/// The senior privilege card's daily reward at one VIP rank.
struct PrivilegeData {
    int VIP = 0;
    RewardPackage m_rewardPackage;
};

}  // namespace qv
