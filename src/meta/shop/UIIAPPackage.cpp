/*
 * Fills the shop's tiles for regular packs and recipe packs. Each tile looks its pack up by
 * product id, then asks SaleInPlaceOf whether a running sale discounts it; if so, the sale's pack
 * replaces the regular one and its label goes on the frame. Price and contents are read after that
 * swap, so they are the sale's. The recipe list creates its tiles through a pool and hands each
 * one a pack from the catalogue.
 */
#include "meta/shop/UIIAPPackage.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/crafting/UIItemRecipe.h"

namespace qv {
namespace {

constexpr const char* DAILY_SALE_FRAME = "SALE OFF";
constexpr const char* DOUBLE_FRAME = "X2";

}  // namespace

// Works backwards from the sale: the profile names the running sale, the game data gives the
// regular pack it discounts, and that id is compared with productID. An empty sale id counts as no
// sale and is not looked up.
std::optional<SaleInPlace> SaleInPlaceOf(const std::string& productID) {
    const auto profile = ProfileManager::MyProfile();
    const Ref<GameData> data = GameData::Instance();
    std::optional<SaleInPlace> sale;
    const std::string& superSale = profile->GetSuperSaleIdCurrent();
    if (!superSale.empty() && data->GetPrimeIdBySuperSaleID(superSale) == productID) {
        const auto pack = data->GetSuperSalePackByProductID(superSale);
        sale = SaleInPlace{pack, fmt::format("{}%", pack->GetSalePercent())};
    }
    // When both discount the pack, the day's sale wins.
    const std::string& dailySale = profile->GetJudgeSaleIdCurrent();
    if (!dailySale.empty() && data->GetPrimeIdByJudgeSaleID(dailySale) == productID) {
        sale = SaleInPlace{data->GetSalePackByProductID(dailySale), DAILY_SALE_FRAME};
    }
    return sale;
}

REGISTER_COMPONENT(UIIAPPackage);
REGISTER_COMPONENT(UIIAPPackageRecipe);
REGISTER_COMPONENT(UIShopRecipe);

void UIIAPPackage::Describe(Fields& fields) {
    fields("m_ProductID", m_ProductID);
    fields("m_TextPrice", m_TextPrice);
    fields("m_TextEarn", m_TextEarn);
    fields("m_TxtSale", m_TxtSale);
    fields("m_TextVipPoint", m_TextVipPoint);
    fields("m_FrameSaleObj", m_FrameSaleObj);
}

// Can be called again on the same tile, so the frame is hidden first and comes back only if a sale
// or a double offer calls for it. An unknown product id leaves the texts as they were.
void UIIAPPackage::Setup() {
    ShowFrameSale(false);
    m_IAPPackage = GameData::Instance()->GetIAPPackageByProductID(m_ProductID);
    if (!m_IAPPackage) return;
    if (const auto sale = SaleInPlaceOf(m_ProductID)) {
        m_IAPPackage = sale->pack;
        ShowFrameSale(true);
        SetTextSale(sale->label);
    }
    // Bound after the swap above, so price, points and the double flag come from the sale's pack
    // when there is one.
    const IAPPackage& pack = *m_IAPPackage;
    m_TextPrice->SetText(pack.GetPrice());
    if (m_TextVipPoint) {
        m_TextVipPoint->SetText(
            fmt::format("+{} {}", pack.GetVipPoint(), GameData::Instance()->GetGameTextByID(Text::VIP_POINTS)));
    }
    if (m_TextEarn && !pack.GetRewards().empty()) m_TextEarn->SetText(std::to_string(pack.GetGemEarn()));
    // This comes last on purpose: on a discounted pack that is also doubled, the double label
    // replaces the sale's.
    if (pack.isDouble) {
        ShowFrameSale(true);
        SetTextSale(DOUBLE_FRAME);
    }
}

void UIIAPPackage::ShowFrameSale(bool isShown) {
    if (m_FrameSaleObj) m_FrameSaleObj->SetActive(isShown);
}

void UIIAPPackage::SetTextSale(const std::string& text) {
    if (m_TxtSale) m_TxtSale->SetText(text);
}

void UIIAPPackageRecipe::Describe(Fields& fields) {
    fields("m_TxtPrice", m_TxtPrice);
    fields("m_TxtSale", m_TxtSale);
    fields("m_FrameSale", m_FrameSale);
    fields("m_UIItemRecipe", m_UIItemRecipe);
}

// Only the product id is taken from the argument; the pack itself is fetched again from the game
// data. m_ProductID stays that of the regular pack even when a sale's pack is shown.
void UIIAPPackageRecipe::Setup(const IAPPackage& pack) {
    m_ProductID = pack.productID;
    m_FrameSale->SetActive(false);
    m_IAPPackage = GameData::Instance()->GetIAPPackageByProductID(m_ProductID);
    if (!m_IAPPackage) return;
    if (const auto sale = SaleInPlaceOf(m_ProductID)) {
        m_IAPPackage = sale->pack;
        m_FrameSale->SetActive(true);
        m_TxtSale->SetText(sale->label);
    }
    const IAPPackage& shown = *m_IAPPackage;
    const std::vector<ItemPackage>& entries = shown.GetRewards();
    // The cell shows a copy: the catalogue's recipe keeps its own count.
    if (!entries.empty() && entries.front().GetRecipe()) {
        Recipe recipe = *entries.front().GetRecipe();
        recipe.am = shown.GetDefaultEarn();
        m_UIItemRecipe->Setup(recipe);
    }
    m_TxtPrice->SetText(shown.GetPrice());
}

void UIShopRecipe::Describe(Fields& fields) {
    fields("m_UIIAPRecipePrefab", m_UIIAPRecipePrefab);
    fields("m_Root", m_Root);
}

// Runs whenever the list is enabled, so a sale that began or ended since the last time is picked
// up. Tiles beyond the number of packs are switched off: with 4 tiles and 3 packs, tile 3 is
// hidden.
void UIShopRecipe::Setup() {
    m_RecipeList = GameData::Instance()->GetRecipePackages();
    const int count = static_cast<int>(m_RecipeList.size());
    m_Pool.Init(count, m_UIIAPRecipePrefab, m_Root);
    for (int i = 0; i < m_Pool.Count(); ++i) {
        m_Pool[i]->Self().SetActive(i < count);
        if (i < count) m_Pool[i]->Setup(*m_RecipeList[i]);
    }
}

}  // namespace qv
