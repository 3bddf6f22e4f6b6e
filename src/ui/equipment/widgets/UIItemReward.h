#pragma once

#include "data/items/ItemPackage.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

/// The cell of a reward: a piece of equipment, or an item with its amount.
class UIItemReward final : public UIItem {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void Setup(const ItemPackage& entry);
    void SetupEquipment(const ItemPackage& entry);
    void SetupItem(const ItemPackage& entry);
    static std::string GetSpriteByID(const ItemPackage& entry);
    void OnOpenPrivilegeSenior();

    Ref<Label> m_Amount;
    ItemType m_ItemType = ItemType::GOLD;

private:
    /// One that is still to be drawn, and so has no design yet.
    void SetupUnknownPiece(const ItemPackage& entry);
    void ShowPicture(const std::string& sprite, float inset);

    /// The frame of whatever has no rarity.
    std::string m_PlainFrame;
};

}  // namespace qv
