#pragma once

#include "match/items/MiscItem.h"

namespace qv {

/// A piece of gold, food or gadium, which flies to the magnet that catches it.
class GoldItem final : public MiscItem {
public:
    void OnUpdate() override;

    void Setup(BigNumber amount);
    void SetItemType(ItemType type) { m_Item.init(type, 0); }
    BigNumber GetAmount() const override { return m_Amount; }
    void Absorb(Ref<Node> magnet) override;

private:
    BigNumber m_Amount;
    bool m_IsAbsorbing = false;
    Ref<Node> m_AbsorbTarget;
};

}  // namespace qv
