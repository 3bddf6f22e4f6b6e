/*
 * Runs the tiles that sell goods for gems. The panel hands each tile a trade, the tile shows it
 * and keeps its buttons enabled only while the player can pay, and a press asks for confirmation
 * before Exchange takes the gems, grants the goods, saves and shows the reward. Setup has to come
 * before any exchange, as it supplies both price and goods.
 */
#include "meta/trading/UIPanelTrading.h"

#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/items/RewardPackage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

/// Fills as many tiles as there are trades.
void Fill(const std::vector<Ref<UIGemTrading>>& tiles, const std::vector<TradingPackage>& trades) {
    // Stops at the shorter list. With 3 tiles and 2 trades the third tile is left as it is, and
    // trades beyond the last tile are not shown.
    for (size_t i = 0; i < tiles.size() && i < trades.size(); ++i) tiles[i]->Setup(trades[i]);
}

}  // namespace

REGISTER_COMPONENT(UIGemTrading);
REGISTER_COMPONENT(UIPanelTrading);

void UIGemTrading::Describe(Fields& fields) {
    fields("m_GemPrice", m_GemPrice);
    fields("m_ImageItem", m_ImageItem);
    fields("m_TextPrice", m_TextPrice);
    fields("m_TextAmount", m_TextAmount);
    fields("m_ButtonExchange", m_ButtonExchange);
    fields("m_ButtonExchange2", m_ButtonExchange2);
}

void UIGemTrading::Expose(Operations& operations) {
    operations("OnExchange", [this] { OnExchange(); });
}

void UIGemTrading::Setup(const TradingPackage& trade) {
    // The goods are copied into the tile, so it does not depend on the list of trades staying
    // alive.
    m_ItemPackage = trade.itemPackage;
    m_GemPrice = trade.price;
    m_ImageItem->SetSprite(SpriteManager::Instance()->GetItemSprite(m_ItemPackage.it));
    m_TextPrice->SetText(std::to_string(m_GemPrice));
    m_TextAmount->SetText(std::to_string(m_ItemPackage.GetAmount()));
}

void UIGemTrading::OnUpdate() {
    const bool canPay = ProfileManager::MyProfile()->IsEnoughtGem(m_GemPrice);
    // Either button may be absent from a tile.
    for (const Ref<Button>& button : {m_ButtonExchange, m_ButtonExchange2}) {
        if (button) button->SetInteractable(canPay);
    }
}

// Spends nothing itself; the payment waits for the confirmation.
void UIGemTrading::OnExchange() {
    GUIManager::Instance()->ShowConfirmConsumeGem({this, [this] { Exchange(); }});
}

// Gems spent while the question was open must not buy the goods for nothing.
void UIGemTrading::Exchange() {
    const auto profile = ProfileManager::MyProfile();
    // The price test also turns away a tile whose price is still 0 because no trade was set.
    if (m_GemPrice <= 0 || !profile->IsEnoughtGem(m_GemPrice)) return;
    profile->ConsumeGem(m_GemPrice);
    // The reward window shows what ProcessItemPack returns, not the tile's own package. Payment
    // and grant both precede the save, so neither is saved without the other.
    const ItemPackage granted = ProfileManager::ProcessItemPack(m_ItemPackage);
    ProfileManager::Instance()->SaveData(false);
    GameManager::Instance()->ShowRewardPackage(
        RewardPackage(GameData::Instance()->GetGameTextByID(Text::PURCHASE_SUCCESS), "Package", {granted}), 0);
}

void UIPanelTrading::Describe(Fields& fields) {
    fields("m_UIGadiumTradings", m_UIGadiumTradings);
    fields("m_UIFoodTradings", m_UIFoodTradings);
}

void UIPanelTrading::Setup() {
    Fill(m_UIGadiumTradings, GameData::GetGadiumTradingPackages());
    Fill(m_UIFoodTradings, GameData::GetFoodTradingPackages());
}

}  // namespace qv
