/*
 * Turns a reward entry into a cell, extending UIItem with an amount and a plain frame. Setup sends
 * equipment types to SetupEquipment, which needs a configuration to fill the base cell; a piece
 * without one goes to SetupUnknownPiece, and everything else to SetupItem. The paths switch the
 * same labels and reset the same picture offsets, so a cell can pass from one kind of reward to
 * another.
 */
#include "ui/equipment/widgets/UIItemReward.h"

#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "meta/vip/PopupPrivilegeCard.h"
#include "ui/equipment/widgets/UIItemPackage.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr float ITEM_INSET = 20;

}  // namespace

REGISTER_COMPONENT(UIItemReward);

void UIItemReward::Describe(Fields& fields) {
    UIItem::Describe(fields);
    fields("m_Amount", m_Amount);
    fields("m_PlainFrame", m_PlainFrame);
}

void UIItemReward::Expose(Operations& operations) {
    UIItem::Expose(operations);
    operations("OnOpenPrivilegeSenior", [this] { OnOpenPrivilegeSenior(); });
}

void UIItemReward::Setup(const ItemPackage& entry) {
    if (IsEquipmentItem(entry.it) || entry.it == ItemType::EQUIPMENT) {
        SetupEquipment(entry);
    } else {
        SetupItem(entry);
    }
}

void UIItemReward::SetupEquipment(const ItemPackage& entry) {
    const EquipmentConfigData* config = GameData::Instance()->GetEquipmentConfigData(entry.i2, entry.it);
    // No configuration for this i2 and type means that rarity, hero and equipment type cannot be
    // read, so the piece is drawn as an unknown one.
    if (!config) return SetupUnknownPiece(entry);
    m_ItemType = entry.it;
    m_Amount->Self().SetActive(false);
    m_TextLevel->Self().SetActive(true);
    // The zero inset undoes the ITEM_INSET that an earlier item may have left on this cell.
    ShowPicture(GetSpriteByID(entry), 0);
    UIItem::Setup(NOT_OWNED, entry.i2, config->equipmentType, config->rarity, config->characterType, 1, 1);
}

void UIItemReward::SetupUnknownPiece(const ItemPackage& entry) {
    // SetupItem has to run first, because the lines below replace the picture, amount visibility
    // and frame that it sets.
    SetupItem(entry);
    ShowPicture(UIItemPackage::RandomPieceSprite(entry.it), ITEM_INSET);
    m_Amount->Self().SetActive(entry.am > 1);
    const int rarity = static_cast<int>(entry.GetRarity());
    // Rarity counts from 1 here while the sprites count from 0, so rarity 3 takes
    // m_RaritySprites[2]. Zero keeps the plain frame, and a rarity beyond the list makes at()
    // throw.
    if (rarity > 0) m_ImageRarity->SetSprite(m_RaritySprites.at(rarity - 1));
}

void UIItemReward::SetupItem(const ItemPackage& entry) {
    m_ItemType = entry.it;
    m_Amount->Self().SetActive(true);
    // The hero icon and the star panel are optional and are tested before use; the labels, the
    // picture and the frame are required.
    if (m_ImageHeroIcon) m_ImageHeroIcon->Self().SetActive(false);
    m_TextID->Self().SetActive(false);
    m_TextLevel->Self().SetActive(false);
    if (m_PanelStar) m_PanelStar->SetActive(false);
    for (const Ref<Node>& star : m_Stars) star->SetActive(false);
    m_ImageRarity->SetSprite(m_PlainFrame);
    ShowPicture(GetSpriteByID(entry), ITEM_INSET);
    m_Amount->SetText(fmt::format("x{}", entry.am));
}

void UIItemReward::ShowPicture(const std::string& sprite, float inset) {
    m_ImageItem->SetSprite(sprite);
    // An inset of 20 gives the offsets (20, 20) and (-20, -20); an inset of 0 sets both to zero.
    m_ImageItem->GetRect()->SetOffsets(Vec2(inset), Vec2(-inset));
}

void UIItemReward::OnOpenPrivilegeSenior() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const auto popup = screens->GetUICanvasByID<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD);
    if (!popup) return;
    popup->Setup(true);
    screens->ShowUIPopup(popup, false);
}

std::string UIItemReward::GetSpriteByID(const ItemPackage& entry) {
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    if (IsEquipmentItem(entry.it)) return sprites->GetEquipmentItemSprite(entry.i2, entry.it, 1);
    if (entry.it == ItemType::COURIER) return sprites->GetCourierItemSprite(entry.i2);
    return sprites->GetItemSprite(entry.it);
}

}  // namespace qv
