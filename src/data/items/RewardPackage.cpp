#include "data/items/RewardPackage.h"

#include "engine/scene/Fields.h"

namespace qv {

RewardPackage::RewardPackage(std::string name, std::string description, std::vector<ItemPackage> items)
    : m_Name(std::move(name)), m_Des(std::move(description)), m_ItemPackages(std::move(items)) {}

void RewardPackage::Describe(Fields& fields) {
    fields("m_Name", m_Name);
    fields("m_Des", m_Des);
    fields("m_ItemPackages", m_ItemPackages);
}

}  // namespace qv
