/*
 * Turns a bought product or a reward entry into changes of the player's profile. OnBuyIAPSuccess
 * looks the product up, and GrantProduct chooses by product ID between a premium term, a privilege
 * card and a list of contents. Contents pass through ProcessItemPack, which sorts an entry into
 * equipment, recipe or plain amount and answers what was given, so that a random draw reaches the
 * reward panel as the piece drawn. The purchase is recorded and saved before the screens hear of
 * it.
 */
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "meta/online/AnalysticManager.h"
#include "profile/Bookkeeping.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

/// The products that grant their contents, entry by entry.
constexpr std::string_view CONTENT_PACKS[] = {
    "pack_30",          "pack_40",       "pack_50",          "pack_60",         "pack_70",          "pack_80",
    "normalbox",        "epicbox1",      "epicbox2",         "epicbox3",        "epicbox2_sale",    "gempack1",
    "gempack2",         "gempack3",      "gempack4",         "gempack5",        "gempack6",         "gempack4_sale",
    "gempack5_sale",    "gempack6_sale", "gadiumpack1",      "gadiumpack2",     "gadiumpack3",      "gadiumpack2_sale",
    "gadiumpack3_sale", "foodpack1",     "foodpack2",        "foodpack3",       "starterpack1",     "starterpack2",
    "starterpack3",     "starterpack4",  "weaponrecipe_all", "armorrecipe_all", "helmetrecipe_all", "wingrecipe_all"};

// A type other than weapon, helmet and armor draws from the wings. The caller tests the answer for
// null before it uses it.
const EquipmentConfigData* DrawEquipment(EquipmentType type, Rarity rarity) {
    const Ref<GameData> data = GameData::Instance();
    switch (type) {
        case EquipmentType::WEAPON: return data->GetRandomWeaponConfigDataByRarity(rarity, false);
        case EquipmentType::HELMET: return data->GetRandomHelmetConfigDataByRarity(rarity, false);
        case EquipmentType::ARMOR: return data->GetRandomArmorConfigDataByRarity(rarity, false);
        default: return data->GetRandomWingConfigDataByRarity(rarity, false);
    }
}

// `i2` holds either the config ID of one piece or RANDOM_EQUIPMENT, which asks for a draw of the
// pack's rarity. A draw writes the ID it found into `granted`, so the profile and the panel get
// the same piece. One call adds one piece, whatever the pack's amount; GrantProduct repeats the
// call for more.
void GrantEquipment(EquipmentType type, const ItemPackage& pack, ItemPackage& granted) {
    granted.i2 = pack.i2;
    if (pack.i2 == ItemPackage::RANDOM_EQUIPMENT) {
        granted.SetRarity(pack.GetRarity());
        if (const EquipmentConfigData* config = DrawEquipment(type, pack.GetRarity())) granted.i2 = config->id;
    }
    ProfileManager::MyProfile()->AddEquipmentItem(granted.i2, type);
}

// A type without a case here leaves the profile unchanged.
void GrantAmount(ItemType type, int amount) {
    const auto profile = ProfileManager::MyProfile();
    switch (type) {
        case ItemType::GOLD: return profile->AddGold(amount);
        case ItemType::GEM: return profile->AddGem(amount);
        case ItemType::NORMAL_BOX: return profile->AddBoxNormal(amount);
        case ItemType::EPIC_BOX: return profile->AddBoxEpic(amount);
        case ItemType::LEGEND_BOX: return profile->AddBoxLegend(amount);
        case ItemType::LEGEND_KEY: return profile->AddBoxLegendKey(amount);
        case ItemType::ENERGY: return profile->AddEnergy(amount, false);
        case ItemType::FOOD: return profile->AddCourierFood(amount);
        case ItemType::GADIUM: return profile->AddGadium(amount);
        default: return;
    }
}

/// Answers what the reward panel should show for it.
std::vector<ItemPackage> GrantProduct(const IAPPackage& pack) {
    const auto profile = ProfileManager::MyProfile();
    const std::string& productID = pack.productID;
    std::vector<ItemPackage> granted;
    // The premium terms add nothing to `granted`, so the reward panel gets an empty list for them.
    if (productID == "double_gold_week") {
        profile->SetPremium(PremiumMember::WEEK, true);
    } else if (productID == "double_gold_month") {
        profile->SetPremium(PremiumMember::MONTH, true);
        AnalysticManager::Instance()->LogSubscribe(productID);
    } else if (productID == "double_gold_quarter") {
        profile->SetPremium(PremiumMember::QUARTER, true);
    } else if (productID == "priority") {
        // The first reward is only shown: it does not pass through ProcessItemPack, and the
        // benefit comes from activating the card. `at(0)` throws when the product has no rewards,
        // and does so before the card is activated.
        granted.push_back(pack.GetRewards().at(0));
        profile->ActivePrivilegeCard();
    } else if (productID == "super_priority") {
        granted.push_back(pack.GetRewards().at(0));
        profile->ActiveSeniorPrivilegeCard();
    } else if (Contains(std::span(CONTENT_PACKS), productID)) {
        for (const ItemPackage& item : pack.GetRewards()) {
            // ProcessItemPack adds one piece of equipment per call but the whole amount of
            // anything else, so only equipment is repeated. A weapon entry with amount 3 makes
            // three calls, each with its own draw if it is random; 500 gold makes one call that
            // adds 500.
            const int grants = ToEquipmentType(item.it) ? item.GetAmount() : 1;
            for (int i = 0; i < grants; ++i) granted.push_back(ProfileManager::ProcessItemPack(item));
        }
    }
    // A product ID that matches no branch arrives here with an empty list.
    return granted;
}

}  // namespace

ItemPackage ProfileManager::ProcessItemPack(const ItemPackage& pack) {
    ItemPackage granted(pack.it, pack.GetAmount());
    if (const std::optional<EquipmentType> equipment = ToEquipmentType(pack.it)) {
        GrantEquipment(*equipment, pack, granted);
    } else if (const std::optional<RecipeType> recipe = ToRecipeType(pack.it)) {
        // `granted` was built from the type and amount alone, so the character is read from
        // `pack`.
        MyProfile()->AddRecipe(*recipe, pack.GetRecipeCharacterType(), granted.am);
    } else {
        GrantAmount(granted.it, granted.am);
    }
    return granted;
}

void ProfileManager::OnBuyIAPSuccess(const std::string& productID) {
    const auto pack = GameData::Instance()->GetIAPPackageByProductID(productID);
    // An unknown product grants no items and 0 VIP points, but the purchase is still recorded,
    // saved and announced.
    const std::vector<ItemPackage> granted = pack ? GrantProduct(*pack) : std::vector<ItemPackage>();
    const int vipPoints = pack ? pack->vipPoint : 0;

    m_LocalProfile->AddBoughtIAP(productID);
    m_LocalProfile->AddVipPoint(vipPoints);
    // This applies to every purchase, whatever the product.
    m_LocalProfile->SetRemoveAds(true);
    // Saving comes before the events and the callback, so whatever they set off finds the purchase
    // already saved.
    SaveData(true);
    for (const char* event : {Event::TURN_OFF_LOADING, Event::BUY_IAP_SUCCESS, Event::UPDATE_SHOP}) {
        EventManager::TriggerEvent(event);
    }
    Log::Info("Buy Success");
    m_OnBuySuccess();
    GameManager::Instance()->ShowRewardPackage(
        RewardPackage(GameData::Instance()->GetGameTextByID(Text::PURCHASE_SUCCESS), "Package", granted), vipPoints);
}

}  // namespace qv
