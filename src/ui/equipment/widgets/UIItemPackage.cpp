/*
 * Fills the cell of one pack entry with either an icon and amount or an equipment cell.
 * UIItemPackage::Setup picks the path by entry type, and each path turns one child on and the
 * other off, so a cell can be set up again for another entry. The equipment cell is made from its
 * template on first need and then kept.
 */
#include "ui/equipment/widgets/UIItemPackage.h"

#include "core/registries/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

REGISTER_COMPONENT(UIMiscItem);
REGISTER_COMPONENT(UIItemPackage);

void UIMiscItem::Describe(Fields& fields) {
    fields("m_ImageItem", m_ImageItem);
    fields("m_TextAmount", m_TextAmount);
}

void UIMiscItem::Setup(ItemType type, BigNumber amount) {
    Setup(SpriteManager::Instance()->GetItemSprite(type), amount);
}

void UIMiscItem::Setup(const std::string& sprite, BigNumber amount) {
    m_ImageItem->SetSprite(sprite);
    m_TextAmount->SetText(amount.ToString3());
}

void UIItemPackage::Describe(Fields& fields) {
    fields("m_ImageBG", m_ImageBG);
    fields("m_BGSprites", m_BGSprites);
    fields("m_UIMiscItem", m_UIMiscItem);
    fields("m_UIEquipItemPrefab", m_UIEquipItemPrefab);
}

void UIItemPackage::Setup(const ItemPackage& entry) {
    if (entry.it == ItemType::EQUIPMENT) {
        SetupEquipItem(entry);
    } else {
        SetupMiscItem(entry);
    }
}

void UIItemPackage::SetupMiscItem(const ItemPackage& entry) {
    ShowUIMiscItem(true);
    ShowUIEquipItem(false);
    // Both tests are needed: a weapon, helmet or armor entry with a definite i2 keeps the ordinary
    // background and its type's icon, and only RANDOM_EQUIPMENT selects background 1.
    const bool isRandomPiece = IsEquipmentItem(entry.it) && entry.i2 == ItemPackage::RANDOM_EQUIPMENT;
    m_ImageBG->SetSprite(m_BGSprites[isRandomPiece ? 1 : 0]);
    if (isRandomPiece) {
        m_UIMiscItem->Setup(RandomPieceSprite(entry.it), entry.GetAmount());
    } else {
        m_UIMiscItem->Setup(entry.it, entry.GetAmount());
    }
}

void UIItemPackage::SetupEquipItem(const ItemPackage&) {
    ShowUIMiscItem(false);
    // Must come before ShowUIEquipItem, which does nothing while the cell has not been made.
    if (!m_UIEquipItem) m_UIEquipItem = m_UIEquipItemPrefab.Make<UIItem>(GetNode());
    ShowUIEquipItem(true);
}

void UIItemPackage::ShowUIMiscItem(bool isShown) {
    m_UIMiscItem->Self().SetActive(isShown);
}

void UIItemPackage::ShowUIEquipItem(bool isShown) {
    if (m_UIEquipItem) m_UIEquipItem->Self().SetActive(isShown);
}

std::string UIItemPackage::RandomPieceSprite(ItemType type) {
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    switch (type) {
        case ItemType::WEAPON: return sprites->GetEquipmentItemSprite("img-random-weapon");
        case ItemType::HELMET: return sprites->GetEquipmentItemSprite("img-random-helmet");
        case ItemType::ARMOR: return sprites->GetEquipmentItemSprite("img-random-armor");
        // Kinds without a random picture of their own fall back to the icon of their type.
        default: return sprites->GetItemSprite(type);
    }
}

}  // namespace qv
