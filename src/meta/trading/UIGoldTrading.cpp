#include "meta/trading/UIGoldTrading.h"

#include "data/GameData.h"
#include "data/items/RewardPackage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {

REGISTER_COMPONENT(UIGoldTrading);

void UIGoldTrading::Describe(Fields& fields) {
    fields("m_ButtonExchange", m_ButtonExchange);
    fields("m_ButtonExchange2", m_ButtonExchange2);
    fields("m_TxtGoldEarn", m_TxtGoldEarn);
    fields("m_TxtGemPrice", m_TxtGemPrice);
    fields("m_GoldTradeID", m_GoldTradeID);
    fields("m_GemPrices", m_GemPrices);
}

void UIGoldTrading::Expose(Operations& operations) {
    operations("Exchange", [this] { Exchange(); });
}

// The offer follows the level passed when the menu was built, and keeps to it while the menu lives.
void UIGoldTrading::OnCreate() {
    const int trade = static_cast<int>(m_GoldTradeID);
    m_GemPrice = m_GemPrices.at(trade);
    m_TxtGemPrice->SetText(std::to_string(m_GemPrice));
    // The rate is a single-precision product, so 30,000 gems would pay a fraction short of a whole amount.
    m_GoldEarn = GameData::Instance()
                     ->GetTradingGoldByLevel(trade + 1, m_GemPrice, ProfileManager::MyProfile()->lv)
                     .RoundToInt();
    m_TxtGoldEarn->SetText(m_GoldEarn.ToString3());
}

void UIGoldTrading::OnUpdate() {
    if (!m_ButtonExchange) return;
    const bool canPay = ProfileManager::MyProfile()->IsEnoughtGem(m_GemPrice);
    m_ButtonExchange->SetInteractable(canPay);
    if (m_ButtonExchange2) m_ButtonExchange2->SetInteractable(canPay);
}

void UIGoldTrading::Exchange() {
    GUIManager::Instance()->ShowConfirmConsumeGem({this, [this] { ExchangeGold(); }});
}

// Gems spent while the question was open must not buy the gold for nothing.
void UIGoldTrading::ExchangeGold() {
    const auto profile = ProfileManager::MyProfile();
    if (m_GemPrice <= 0 || !profile->IsEnoughtGem(m_GemPrice)) return;
    profile->AddGold(m_GoldEarn);
    profile->ConsumeGem(m_GemPrice);
    ProfileManager::Instance()->SaveData(false);
    const RewardPackage gold(GameData::Instance()->GetGameTextByID(Text::PURCHASE_SUCCESS), "Package",
                             {ItemPackage(ItemType::GOLD, m_GoldEarn.ToInt())});
    GameManager::Instance()->ShowRewardPackage(gold, 0);
    AnalysticManager::Instance()->LogTradingGoldPackage(EnumName(m_GoldTradeID));
}

}  // namespace qv
