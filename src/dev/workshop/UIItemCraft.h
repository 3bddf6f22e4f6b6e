#pragma once

#include "ui/equipment/widgets/UIItem.h"

namespace qv {

class CraftingUI;

/// A piece on the workshop's bench, or one of the bench's four slots. Its craft value grows with rarity, rank and
/// level.
class UIItemCraft final : public UIItem {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Lays this piece in the bench's first free slot.
    void AddToSlot();
    /// Takes this piece back off the bench.
    void RemoveFromSlot();
    int CraftValue();

    Ref<CraftingUI> CUI;
    /// The piece's place in the inventory; for a slot, the place of the piece it holds.
    int SlotID = 0;
    /// The craft value gained per rank above the first.
    float RarityV = 0;
    float BaseValue = 0;
    /// The craft value gained per level.
    float LvValue = 0;
    bool InUse = false;
    Ref<Node> Blocker;
};

}  // namespace qv
