#pragma once

#include <vector>

#include "data/items/ItemPackage.h"
#include "data/shop/TradingPackage.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;

/// A tile that trades a fixed number of gems for gadium or courier food.
class UIGemTrading final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnUpdate() override;

    void Setup(const TradingPackage& trade);
    /// Asks first; the trade itself is the answer's yes.
    void OnExchange();
    void Exchange();

    int GemPrice() const { return m_GemPrice; }
    const ItemPackage& Goods() const { return m_ItemPackage; }

private:
    int m_GemPrice = 0;
    ItemPackage m_ItemPackage;
    Ref<Image> m_ImageItem;
    Ref<Label> m_TextPrice, m_TextAmount;
    Ref<Button> m_ButtonExchange, m_ButtonExchange2;
};

/// The gadium-and-food section's two rows of gem trades.
class UIPanelTrading final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup();

private:
    std::vector<Ref<UIGemTrading>> m_UIGadiumTradings, m_UIFoodTradings;
};

}  // namespace qv
