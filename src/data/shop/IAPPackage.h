#pragma once

#include <string>
#include <vector>

#include "data/items/ItemPackage.h"

namespace qv {

enum class IAP_TYPE {
    NORMAL = 0,
    GEM_PACK = 1,
    GOLD_PACK = 2,
    STARTER_PACK = 3,
    SALE_OFF = 4,
    SUPER_SALE = 5,
    DOUBLE_GEM = 6,
    SUBCRIPTION = 7,
};

/// One pack of the shop's catalogue, found by its product id.
class IAPPackage {
public:
    IAPPackage(int pack, std::string product, IAP_TYPE type, int nameTextID, int descriptionTextID);

    const std::string& GetID() const { return productID; }
    std::string GetTitle() const;
    std::string GetDescription() const;
    int GetCooldownTime() const { return cooldownDay; }
    void SetCooldownTime(int days) { cooldownDay = days; }
    int GetSalePercent() const { return salePercent; }
    void SetSalePercent(int percent) { salePercent = percent; }
    const std::string& GetPrice() const { return isConnectedToStore ? localizedPriceString : price; }
    void SetPrice(const std::string& text);
    int GetTotalEarn() const { return totalSubEarn; }
    int GetVipPoint() const { return vipPoint; }
    /// What an offer card or popup says of the points: "500 VIP POINT", the same in every language.
    std::string GetVipPointLabel() const;
    bool IsDoublePack() const { return iapType == IAP_TYPE::DOUBLE_GEM; }
    bool IsSubscription() const { return iapType == IAP_TYPE::SUBCRIPTION; }

    void AddItemPackages(ItemPackage item);
    std::vector<ItemPackage> GetItemPacks() const { return m_ItemPackages; }
    const std::vector<ItemPackage>& GetRewards() const { return m_ItemPackages; }

    // These read the first or second entry, so they fail for a subscription, which has none.
    int GetDefaultEarn() const;
    int GetGemEarn() const;
    int GetCurrentGemEarn() const { return GetGemEarn(); }
    const ItemPackage& GetOnetimeSubGift() const { return m_ItemPackages.at(0); }
    const ItemPackage& GetDailySubRewards() const { return m_ItemPackages.at(1); }

    int packID;  ///< Not unique.
    std::string productID;
    std::string primeProductID;  ///< The regular pack that a sale pack discounts.
    std::string price;
    std::string currencyCode = "USD";
    std::string localizedPriceString;
    double localizedPrice = 0;
    int salePercent = 0;
    int saleValue = 1;
    int nameID;
    int vipPoint = 0;
    int descriptionID;
    int cooldownDay = 3;
    int subsTime = 0;
    int totalSubEarn = 0;
    bool isConnectedToStore = false;
    bool isEffectByK = false;
    bool isDouble = false;
    IAP_TYPE iapType;
    std::vector<ItemPackage> m_ItemPackages;
};

}  // namespace qv
