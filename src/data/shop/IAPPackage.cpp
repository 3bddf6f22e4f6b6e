/*
 * Builds a shop pack and derives its texts and gem yield; names are kept as text ids and looked up
 * on each call.
 */
#include "data/shop/IAPPackage.h"

#include "data/GameData.h"

namespace qv {

IAPPackage::IAPPackage(int pack, std::string product, IAP_TYPE type, int nameTextID, int descriptionTextID)
    : packID(pack),
      productID(std::move(product)),
      nameID(nameTextID),
      descriptionID(descriptionTextID),
      iapType(type) {}

std::string IAPPackage::GetTitle() const {
    return GameData::Instance()->GetGameTextByID(nameID);
}

std::string IAPPackage::GetVipPointLabel() const {
    return fmt::format("{} VIP POINT", vipPoint);
}

std::string IAPPackage::GetDescription() const {
    return GameData::Instance()->GetGameTextByID(descriptionID);
}

// Both texts are set, so `GetPrice` gives the same answer whether or not the store is connected.
void IAPPackage::SetPrice(const std::string& text) {
    localizedPriceString = text;
    price = text;
}

void IAPPackage::AddItemPackages(ItemPackage item) {
    m_ItemPackages.push_back(std::move(item));
}

int IAPPackage::GetDefaultEarn() const {
    return m_ItemPackages.at(0).GetAmount();
}

int IAPPackage::GetGemEarn() const {
    // A first entry of 500 yields 1000 when `isDouble` is set.
    return isDouble ? 2 * GetDefaultEarn() : GetDefaultEarn();
}

}  // namespace qv
