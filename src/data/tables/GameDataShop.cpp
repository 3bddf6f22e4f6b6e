/*
 * Defines the packs sold for real money and finds them again by pack id, product id or hero. Each
 * loader lists its packs as PackRow values, MakePack turns them into shared objects, and these go
 * into m_IAPPackages and often also into a family list such as m_StarterPacks. Both lists then
 * point to the same object. LoadIAPPack rebuilds the main list; the food and equipment loaders are
 * not part of it and add to that list separately, so they have to run afterwards.
 */
#include "data/GameData.h"

#include "data/loading/Lookup.h"
#include "engine/platform/Log.h"

namespace qv {

namespace {

using enum ItemType;
using Pack = std::shared_ptr<IAPPackage>;

constexpr const char* CHEST_SPRITE = "ico-chest-27";

// One line of a price table. The last two fields have defaults, so that only packs on sale need to
// fill them in.
struct PackRow {
    int packID;
    const char* productID;
    const char* price;
    int vipPoint;
    std::vector<ItemPackage> contents;
    int salePercent = 0;
    const char* primeProductID = "";
};

// Copies everything it needs from the row, which lets the loaders keep their tables as local
// arrays. The title is the same for all packs unless the caller passes another one.
Pack MakePack(const PackRow& row, IAP_TYPE type, int nameID = Text::PACK_TITLE) {
    auto pack = std::make_shared<IAPPackage>(row.packID, row.productID, type, nameID, -1);
    pack->SetPrice(row.price);
    pack->vipPoint = row.vipPoint;
    pack->SetSalePercent(row.salePercent);
    pack->primeProductID = row.primeProductID;
    pack->m_ItemPackages = row.contents;
    return pack;
}

// Gives any item the chest picture, gems and gold included, in place of a picture of its own.
ItemPackage Chest(ItemType type, int amount) {
    return {type, amount, CHEST_SPRITE};
}

// Fixes the kind and the EPIC rarity but leaves the exact piece open through RANDOM_EQUIPMENT.
ItemPackage EpicPieces(EquipmentType type, int count) {
    ItemPackage pieces;
    pieces.initEquipItemRewards(type, ItemPackage::RANDOM_EQUIPMENT, Rarity::EPIC, 1, 1);
    pieces.SetAmount(count);
    return pieces;
}

ItemPackage Recipes(RecipeType type) {
    constexpr int RECIPES_IN_A_PACK = 15;
    ItemPackage recipes;
    recipes.initRecipe(Recipe(type, CharacterType::ALL, RECIPES_IN_A_PACK), RECIPES_IN_A_PACK);
    return recipes;
}

// The first four starter packs differ in their third item, normal boxes or gadium, so the caller
// supplies it.
std::vector<ItemPackage> CurrencyStarter(int gems, int gold, ItemPackage extra, int epicBoxes) {
    return {Chest(GEM, gems), Chest(GOLD, gold), std::move(extra), Chest(EPIC_BOX, epicBoxes)};
}

std::vector<ItemPackage> EquipmentStarter(int gems, EquipmentType type, int pieces, int epicBoxes, int gadium) {
    return {Chest(GEM, gems), EpicPieces(type, pieces), Chest(EPIC_BOX, epicBoxes), Chest(GADIUM, gadium)};
}

// Uses one config id for weapon, helmet and armor alike, so a hero's set needs the same id in all
// three config tables. Adds 1000 gems to the set.
std::vector<ItemPackage> HeroSet(int configID) {
    std::vector<ItemPackage> contents;
    for (ItemType type : {WEAPON, HELMET, ARMOR}) contents.emplace_back().initEquipItem(type, configID, 1, 1);
    contents.emplace_back(GEM, 1000);
    return contents;
}

// Returns the first match, or end(). The iterator is valid only until the list changes. Callers
// that need a position use this, the others use FindPack.
auto FindPlace(const GameData::PackList& packs, std::string_view productID) {
    return std::ranges::find(packs, productID, &IAPPackage::productID);
}

Pack FindPack(const GameData::PackList& packs, std::string_view productID) {
    const auto place = FindPlace(packs, productID);
    return place == packs.end() ? nullptr : *place;
}

// Accepts null, so the callers can pass on the result of a failed search and get an empty id.
std::string PrimeIdOf(const Pack& pack) {
    return pack ? pack->primeProductID : "";
}

}  // namespace

void GameData::LoadIAPPack() {
    Log::Info("Load IAP Package");
    // The loaders below only append to this list, so without clearing it a second call would
    // double every pack. It also removes food and equipment packs from the main list, though not
    // from their families; load those two again after this call.
    m_IAPPackages.clear();
    LoadGemPackage();
    LoadStarterPack();
    LoadPrivillegePackage();
    LoadSalePack();
    LoadRecipeIAPPackage();
    LoadGadiumPackage();
    LoadSuperSalePack();
    LoadSubscriptions();
}

void GameData::LoadGemPackage() {
    const PackRow gems[] = {
        {1, "gempack1", "1.99$", 200, {{GEM, 200, "img-Pack-Gems_01"}}},
        {2, "gempack2", "4.99$", 500, {{GEM, 600, "img-Pack-Gems_02"}}},
        {3, "gempack3", "9.99$", 1000, {{GEM, 1250, "img-Pack-Gems_03"}}},
        {4, "gempack4", "19.99$", 2000, {{GEM, 2700, "img-Pack-Gems_04"}}},
        {5, "gempack5", "49.99$", 5000, {{GEM, 7000, "img-Pack-Gems_05"}}},
        {6, "gempack6", "99.99$", 10000, {{GEM, 17000, "img-Pack-Gems_06"}}},
    };
    const PackRow boxes[] = {
        {7, "normalbox", "4.99$", 500, {Chest(NORMAL_BOX, 10)}},
        {8, "epicbox1", "19.99$", 2000, {Chest(EPIC_BOX, 15)}},
        {9, "epicbox2", "49.99$", 5000, {Chest(EPIC_BOX, 40)}},
        {9, "epicbox3", "99.99$", 10000, {Chest(EPIC_BOX, 90)}},
    };
    // The two tables are separate because their packs get different types.
    for (const PackRow& row : gems) AddIAPPackage(MakePack(row, IAP_TYPE::GEM_PACK));
    for (const PackRow& row : boxes) AddIAPPackage(MakePack(row, IAP_TYPE::NORMAL));
}

// The order of the rows is the order in which GetNextStarterPackByProductID steps through the
// packs, and it fixes the result of GetIndexInStarterPack.
void GameData::LoadStarterPack() {
    constexpr int TIMES_THE_VALUE = 4;
    m_StarterPacks.clear();
    const PackRow rows[] = {
        {10, "starterpack1", "1.99$", 200, CurrencyStarter(300, 50000, Chest(NORMAL_BOX, 10), 1), 65},
        {11, "starterpack2", "4.99$", 500, CurrencyStarter(800, 100000, Chest(NORMAL_BOX, 25), 3), 70},
        {12, "starterpack3", "9.99$", 1000, CurrencyStarter(1600, 250000, Chest(NORMAL_BOX, 50), 6), 70},
        {13, "starterpack4", "14.99$", 1500, CurrencyStarter(2700, 400000, Chest(GADIUM, 50000), 9), 80},
        {13, "pack_30", "19.99$", 2000, EquipmentStarter(3600, EquipmentType::WEAPON, 1, 15, 10000), 80},
        {13, "pack_40", "19.99$", 2000, EquipmentStarter(3600, EquipmentType::ARMOR, 1, 15, 10000), 80},
        {13, "pack_50", "29.99$", 2000, EquipmentStarter(6000, EquipmentType::HELMET, 2, 20, 15000), 80},
        {13, "pack_60", "29.99$", 2000, EquipmentStarter(6000, EquipmentType::HELMET, 2, 20, 15000), 80},
        {13, "pack_70", "49.99$", 2000, EquipmentStarter(10000, EquipmentType::WEAPON, 3, 30, 20000), 80},
        {13, "pack_80", "49.99$", 2000, EquipmentStarter(10000, EquipmentType::ARMOR, 3, 30, 20000), 80},
    };
    for (const PackRow& row : rows) {
        const Pack pack = MakePack(row, IAP_TYPE::STARTER_PACK, Text::BONUS_REWARDS);
        // Set after MakePack because PackRow has no column for it; all starter packs share the
        // value.
        pack->saleValue = TIMES_THE_VALUE;
        AddToFamily(m_StarterPacks, pack);
    }
}

void GameData::LoadPrivillegePackage() {
    const PackRow rows[] = {
        {14, "priority", "4.99$", 500, {{ITEM_PRIORITY, 1, "ico-NormalCard_Card"}}},
        {15, "super_priority", "14.99$", 1500, {{ITEM_HIGH_PRIORITY, 1, "ico-SpecialCard_Card"}}},
    };
    for (const PackRow& row : rows) AddIAPPackage(MakePack(row, IAP_TYPE::NORMAL));
}

void GameData::LoadSalePack() {
    // The last column of the gem rows names the regular pack with the same contents: gempack4_sale
    // holds 2700 gems, as gempack4 does. GetPrimeIdByJudgeSaleID reads that link.
    const PackRow rows[] = {
        {30, "gempack4_sale", "14.99$", 1500, {Chest(GEM, 2700)}, 25, "gempack4"},
        {31, "gempack5_sale", "34.99$", 3500, {Chest(GEM, 7000)}, 35, "gempack5"},
        {32, "gempack6_sale", "69.99$", 7000, {Chest(GEM, 17000)}, 35, "gempack6"},
        {33, "epicbox2_sale", "34.99$", 3500, {Chest(EPIC_BOX, 40)}, 35},
        {34, "gadiumpack2_sale", "14.99$", 1500, {Chest(GADIUM, 50000)}, 25},
        {35, "gadiumpack3_sale", "34.99$", 3500, {Chest(GADIUM, 150000)}, 35},
    };
    m_SalePacks.clear();
    for (const PackRow& row : rows) AddToFamily(m_SalePacks, MakePack(row, IAP_TYPE::SALE_OFF));
}

void GameData::LoadRecipeIAPPackage() {
    const PackRow rows[] = {
        {22, "weaponrecipe_all", "4.99$", 500, {Recipes(RecipeType::Weapon)}},
        {23, "helmetrecipe_all", "4.99$", 500, {Recipes(RecipeType::Helmet)}},
        {24, "armorrecipe_all", "4.99$", 500, {Recipes(RecipeType::Armor)}},
        {25, "wingrecipe_all", "4.99$", 500, {Recipes(RecipeType::Wing)}},
    };
    m_RecipePackages.clear();
    for (const PackRow& row : rows) AddToFamily(m_RecipePackages, MakePack(row, IAP_TYPE::NORMAL));
}

// Gadium packs share the GEM_PACK type with the gem packs and have no family list, so they are
// found through the main list only.
void GameData::LoadGadiumPackage() {
    constexpr const char* SPRITE = "img-Pack-Gems_05";
    const PackRow rows[] = {
        {26, "gadiumpack1", "4.99$", 500, {{GADIUM, 10000, SPRITE}}},
        {27, "gadiumpack2", "19.99$", 2000, {{GADIUM, 50000, SPRITE}}},
        {28, "gadiumpack3", "49.99$", 5000, {{GADIUM, 150000, SPRITE}}},
    };
    for (const PackRow& row : rows) AddIAPPackage(MakePack(row, IAP_TYPE::GEM_PACK));
}

// Kept as a list although it has a single row, so that the family helpers and searches work on it
// unchanged.
void GameData::LoadSuperSalePack() {
    m_SuperSalePacks.clear();
    const PackRow row = {29, "kProductIDPackSuperSale1", "19.99$", 5000, {Chest(GEM, 400)}, 60, "kProductIDPack6"};
    AddToFamily(m_SuperSalePacks, MakePack(row, IAP_TYPE::SUPER_SALE));
}

void GameData::LoadSubscriptions() {
    // Subscriptions carry no items and no VIP points; the pack only identifies the product and its
    // price.
    const PackRow rows[] = {
        {16, "double_gold_week", "0.99$", 0, {}},
        {17, "double_gold_month", "3.99$", 0, {}},
        {18, "double_gold_quarter", "11.99$", 0, {}},
    };
    for (const PackRow& row : rows) AddIAPPackage(MakePack(row, IAP_TYPE::SUBCRIPTION));
}

// Not called by LoadIAPPack. It clears just its own family, so running it twice without
// LoadIAPPack in between puts the food packs into the main list twice.
void GameData::LoadFoodPackages() {
    const PackRow rows[] = {
        {19, "foodpack1", "4.99$", 500, {Chest(FOOD, 2000)}},
        {20, "foodpack2", "9.99$", 1000, {Chest(FOOD, 4500)}},
        {21, "foodpack3", "19.99$", 2000, {Chest(FOOD, 10000)}},
    };
    m_FoodPackages.clear();
    for (const PackRow& row : rows)
        AddToFamily(m_FoodPackages, MakePack(row, IAP_TYPE::STARTER_PACK, Text::BONUS_REWARDS));
}

void GameData::LoadEquipmentPackage() {
    // The order has to match the numeric values of CharacterType, because GetEquipmentIAPPackage
    // uses the hero's value as a position. Each row is paired with its own title in place of the
    // shared one.
    const std::pair<PackRow, int> rows[] = {
        {{36, "larz_pack1", "19.99$", 2000, HeroSet(53)}, Text::LARZ_PACK_TITLE},
        {{37, "hank_pack1", "19.99$", 20000, HeroSet(3)}, Text::HANK_PACK_TITLE},
        {{38, "fenrir_pack1", "19.99$", 20000, HeroSet(103)}, Text::FENRIR_PACK_TITLE},
        {{39, "ada_pack1", "19.99$", 20000, HeroSet(153)}, Text::ADA_PACK_TITLE},
    };
    m_EquipmentPackages.clear();
    for (const auto& [row, title] : rows) AddToFamily(m_EquipmentPackages, MakePack(row, IAP_TYPE::NORMAL, title));
}

void GameData::AddIAPPackage(Pack pack) {
    m_IAPPackages.push_back(std::move(pack));
}

void GameData::AddToFamily(PackList& family, Pack pack) {
    // Copies the pointer before the next line moves it; the other way round the family would
    // receive null. Since both lists share the pack, a change made through one shows in the other.
    family.push_back(pack);
    AddIAPPackage(std::move(pack));
}

Pack GameData::GetEquipmentIAPPackage(CharacterType hero) const {
    // The hero with value 1 owns the first pack. A value of 0 wraps around to the largest size_t,
    // so the single comparison below rejects it along with values that are too high or a list that
    // is not loaded.
    const size_t index = static_cast<size_t>(hero) - 1;
    return index < m_EquipmentPackages.size() ? m_EquipmentPackages[index] : nullptr;
}

// Returns the first pack with the id, and ids are not unique: 13 belongs to several starter packs
// and gives starterpack4, which is loaded first. Use the product id where the exact pack matters.
Pack GameData::GetIAPPackByID(int packID) const {
    const Pack* found = FindFirst(m_IAPPackages, [&](const Pack& pack) { return pack->packID == packID; });
    return found ? *found : nullptr;
}

// Searches the main list, while the next three getters look only in their own family and give null
// for a product sold elsewhere.
Pack GameData::GetIAPPackageByProductID(std::string_view productID) const {
    return FindPack(m_IAPPackages, productID);
}

Pack GameData::GetSalePackByProductID(std::string_view productID) const {
    return FindPack(m_SalePacks, productID);
}

Pack GameData::GetSuperSalePackByProductID(std::string_view productID) const {
    return FindPack(m_SuperSalePacks, productID);
}

Pack GameData::GetStarterPackByProductID(std::string_view productID) const {
    return FindPack(m_StarterPacks, productID);
}

Pack GameData::GetNextStarterPackByProductID(std::string_view productID) const {
    const auto place = FindPlace(m_StarterPacks, productID);
    if (place == m_StarterPacks.end()) return nullptr;
    // The last pack is its own successor: starterpack1 leads to starterpack2, but pack_80 leads to
    // pack_80. Stepping back from end() is valid because the match above proves that the list is
    // not empty.
    return *std::min(place + 1, m_StarterPacks.end() - 1);
}

// Leads from a sale to its regular product, so gempack5_sale gives gempack5. An unknown product
// gives an empty string.
std::string GameData::GetPrimeIdByJudgeSaleID(std::string_view productID) const {
    return PrimeIdOf(GetSalePackByProductID(productID));
}

std::string GameData::GetPrimeIdBySuperSaleID(std::string_view productID) const {
    return PrimeIdOf(GetSuperSalePackByProductID(productID));
}

// Counts from 0, so pack_30 gives 4. An unknown product also gives 0, the same as the first pack;
// a caller that must tell them apart can check with GetStarterPackByProductID.
int GameData::GetIndexInStarterPack(std::string_view productID) const {
    const auto place = FindPlace(m_StarterPacks, productID);
    return place == m_StarterPacks.end() ? 0 : static_cast<int>(place - m_StarterPacks.begin());
}

// Gives true when the product is found among the starter packs.
bool GameData::IsInvalidStarterPack(std::string_view productID) const {
    return GetStarterPackByProductID(productID) != nullptr;
}

}  // namespace qv
