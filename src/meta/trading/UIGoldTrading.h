#pragma once

#include <array>

#include "core/BigNumber.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Label;

/// A tile of the gold section: gems for gold, more of it the further the player has come.
class UIGoldTrading final : public Component {
public:
    enum class GoldTradeID { Trade1 = 0, Trade2 = 1, Trade3 = 2, Trade4 = 3, Trade5 = 4, Trade6 = 5 };

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Asks first; the trade itself is the answer's yes.
    void Exchange();
    void ExchangeGold();

    int GemPrice() const { return m_GemPrice; }
    const BigNumber& GoldEarn() const { return m_GoldEarn; }

private:
    Ref<Button> m_ButtonExchange, m_ButtonExchange2;
    Ref<Label> m_TxtGoldEarn, m_TxtGemPrice;
    GoldTradeID m_GoldTradeID = GoldTradeID::Trade1;
    std::array<int, 6> m_GemPrices{100, 1000, 2000, 5000, 10000, 30000};
    BigNumber m_GoldEarn;
    int m_GemPrice = 0;
};

}  // namespace qv
