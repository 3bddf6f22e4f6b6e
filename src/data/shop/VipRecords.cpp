/*
 * Appends items and benefit lines to the VIP records, in call order.
 */
#include "data/shop/VipRecords.h"

#include <utility>

namespace qv {

void VipConfig::AddBenefitDescription(std::string description) {
    benefitDescriptions.push_back(std::move(description));
}

void VipPackage::AddVipItem(ItemType type, int amount) {
    items.emplace_back(type, amount);
}

void VipPackage::AddVipItem(ItemPackage item) {
    items.push_back(std::move(item));
}

// The parameters come in the opposite order to the fields of `BenefitDes`, which holds the type
// first.
void VipPackage::AddBenefitDescription(std::string text, int type) {
    permanentBenefitDescriptions.push_back({type, std::move(text)});
}

}  // namespace qv
