/*
 * Draws an inventory piece as a cell with picture, rarity, level, stars and optional marks. Setup
 * and SetupOnFuse both go through Fill, which stores the values, resets the marks and then picks
 * the sprites; SetupOnFuse also animates the newest star. UIItemSlot wraps such a cell and empties
 * itself when it is tapped, while UIItemFlashChange passes its image update on as an event. Marks
 * set by a caller must follow the setup, or Fill clears them.
 */
#include "ui/equipment/widgets/UIItem.h"

#include "core/events/EventManager.h"
#include "core/registries/SoundManager.h"
#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr int FIRST_FLASHING_RANK = 3;
constexpr float NEW_STAR_SCALE = 3;
constexpr Vec3 NEW_STAR_TURN{0, 0, 180};
constexpr float NEW_STAR_SECONDS = 1;
// Lifts the tooltip 0.8 metres, converted to canvas units, above the item's position.
constexpr Vec3 TOOLTIP_RISE{0, 0.8f * Canvas::UNITS_PER_METRE, 0};

// Several marks are optional on a cell; one that is not assigned is skipped.
void ShowIfPresent(Ref<Node> mark, bool isShown) {
    if (mark) mark->SetActive(isShown);
}

}  // namespace

REGISTER_COMPONENT(UIItem);
REGISTER_COMPONENT(UIItemMenu);
REGISTER_COMPONENT(UIItemSlot);
REGISTER_COMPONENT(UIItemFlashChange);
REGISTER_COMPONENT(UIItemAndGear);

void UIItem::Describe(Fields& fields) {
    fields("m_ImageItem", m_ImageItem);
    fields("m_ImageRarity", m_ImageRarity);
    fields("m_ImageHeroIcon", m_ImageHeroIcon);
    fields("m_TextID", m_TextID);
    fields("m_TextLevel", m_TextLevel);
    fields("m_PanelStar", m_PanelStar);
    fields("m_Stars", m_Stars);
    fields("m_PanelLock", m_PanelLock);
    fields("m_RaritySprites", m_RaritySprites);
    fields("m_HeroIconSprite", m_HeroIconSprite);
    fields("m_SelectedTick", m_SelectedTick);
    fields("m_PanelDeactive", m_PanelDeactive);
    fields("m_ContentParent", m_ContentParent);
    fields("m_FlashImage", m_FlashImage);
}

void UIItem::Expose(Operations& operations) {
    operations("OnClick", [this] { OnClick(); });
}

void UIItem::Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                   CharacterType characterType, int level, int rank) {
    ShowIfPresent(m_PanelStar, true);
    ActiveItem(true);
    Fill(inventoryID, deviceID, equipmentType, rarity, characterType, level, rank);
}

void UIItem::SetupOnFuse(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                         CharacterType characterType, int level, int rank) {
    Fill(inventoryID, deviceID, equipmentType, rarity, characterType, level, rank);
    // Rank 3 animates the star at index 2. Rank 0, or a rank above the number of stars, has no
    // star of its own, so nothing is animated.
    if (rank < 1 || rank > std::ssize(m_Stars)) return;
    const Ref<Node> star = m_Stars[rank - 1];
    star->SetLocalScale(NEW_STAR_SCALE);
    // The star starts half a turn back and at three times its size. Turning by +180 degrees from
    // -180 brings it upright just as its scale reaches 1.
    star->SetLocalEulerAngles(-NEW_STAR_TURN);
    Tween::Scale(star, 1, NEW_STAR_SECONDS).SetEase(Ease::IN_BACK);
    Tween::LocalRotateBy(star, NEW_STAR_TURN, NEW_STAR_SECONDS);
}

void UIItem::Fill(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                  CharacterType characterType, int level, int rank) {
    m_InventoryID = inventoryID;
    m_DeviceID = deviceID;
    m_EquipmentType = equipmentType;
    m_Rarity = rarity;
    m_CharacterType = characterType;
    m_Level = level;
    m_Rank = rank;
    m_TextID->SetText(std::to_string(inventoryID));
    m_TextLevel->SetText(fmt::format("{} {}", GameData::Instance()->GetGameTextByID(Text::ITEM_LEVEL_SHORT), level));
    // Rank 3 of five stars shows indices 0 to 2. A rank above the number of stars shows them all.
    for (int i = 0; i < std::ssize(m_Stars); ++i) m_Stars[i]->SetActive(i < rank);
    ActiveFlashImage(rank >= FIRST_FLASHING_RANK);
    SetSelect(false);
    // Reads the ids, rank, rarity and hero stored above, so it must come after them.
    UpdateImage();
    // The lock is reset for a reused cell; a caller that wants it sets it afterwards, as
    // UIPanelItemList does in FillCell.
    SetLockCombine(false);
}

void UIItem::UpdateImage() {
    m_ImageItem->SetSprite(SpriteManager::Instance()->GetEquipmentItemSprite(m_DeviceID, m_EquipmentType, m_Rank));
    // Rarity values start at 1 and the sprites at 0, so rarity 1 takes sprite 0. A rarity of 0 or
    // one beyond the list makes at() throw. The hero icons below are indexed by the hero's value
    // without this shift.
    m_ImageRarity->SetSprite(m_RaritySprites.at(static_cast<int>(m_Rarity) - 1));
    if (!m_ImageHeroIcon) return;
    const bool isBoundToHero = m_CharacterType > CharacterType::NONE;
    if (isBoundToHero) m_ImageHeroIcon->SetSprite(m_HeroIconSprite.at(static_cast<int>(m_CharacterType)));
    m_ImageHeroIcon->Self().SetActive(isBoundToHero);
}

void UIItem::ActiveItem(bool isActive) {
    // The state is stored even on a cell without the panel, so code can still ask for it.
    // SetLockCombine does the same with IsLock.
    IsActive = isActive;
    ShowIfPresent(m_PanelDeactive, !isActive);
}

void UIItem::ActiveFlashImage(bool isShown) {
    ShowIfPresent(m_FlashImage, isShown);
}

void UIItem::SetSelect(bool isSelected) {
    ShowIfPresent(m_SelectedTick, isSelected);
}

void UIItem::SetLockCombine(bool isLock) {
    IsLock = isLock;
    ShowIfPresent(m_PanelLock, isLock);
}

void UIItem::ShowContent(bool isShow) {
    // The cell's own node stays active, so a list can still find it and lay it out.
    ShowIfPresent(m_ContentParent, isShow);
}

void UIItem::OnPointerExit() {
    GUIManager::Instance()->HideToast();
}

void UIItem::DoHoverDefault() {
    GUIManager::Instance()->ShowToast(Position() + TOOLTIP_RISE);
}

void UIItemSlot::Describe(Fields& fields) {
    fields("m_UIItem", m_UIItem);
}

void UIItemSlot::Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                       CharacterType characterType, int level, int rank) {
    m_UIItem->Self().SetActive(true);
    m_UIItem->Setup(inventoryID, deviceID, equipmentType, rarity, characterType, level, rank);
    IsFill = true;
    // Set after the item's Setup. A tap on the item then clears this slot instead of selecting the
    // piece.
    m_UIItem->SetOnClickCallback({this, [this] { OnClearSlot(); }});
}

void UIItemSlot::OnClearSlot() {
    SoundManager::Instance()->PlayButtonClick(ClickType::Click, Position());
    // The hidden item keeps the ids of its last piece, so IsFill is what tells whether the slot
    // holds one.
    IsFill = false;
    m_UIItem->Self().SetActive(false);
}

void UIItemFlashChange::Expose(Operations& operations) {
    operations("UpdateImage", [this] { UpdateImage(); });
}

void UIItemFlashChange::UpdateImage() {
    // Draws nothing itself; the listeners of this event do the change.
    EventManager::TriggerEvent(Event::UPDATE_ITEM_IMAGE);
}

}  // namespace qv
