#pragma once

#include <array>
#include <string>

#include "core/BigNumber.h"
#include "data/items/ItemPackage.h"
#include "engine/scene/Template.h"

namespace qv {

class Image;
class Label;
class UIItem;

/// An icon with an amount in its short form.
class UIMiscItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(ItemType type, BigNumber amount);
    void Setup(const std::string& sprite, BigNumber amount);

    Ref<Image> m_ImageItem;
    Ref<Label> m_TextAmount;
};

/// The cell of one entry of a pack.
class UIItemPackage final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const ItemPackage& entry);
    void SetupMiscItem(const ItemPackage& entry);
    void SetupEquipItem(const ItemPackage& entry);
    void ShowUIMiscItem(bool isShown);
    void ShowUIEquipItem(bool isShown);

    /// The picture of a piece of that kind that is still to be drawn.
    static std::string RandomPieceSprite(ItemType type);

    Ref<UIMiscItem> m_UIMiscItem;

private:
    Ref<Image> m_ImageBG;
    /// For an ordinary entry, and for a random piece.
    std::array<std::string, 2> m_BGSprites;
    Ref<UIItem> m_UIEquipItem;
    Template m_UIEquipItemPrefab;
};

}  // namespace qv
