#pragma once

#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/kinds/Rarity.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace qv {

class Image;
class Label;

/// The cell that shows a piece of equipment. Its template may leave out any of the marks.
class UIItem : public Component {
public:
    /// The inventory id of a piece that is only shown.
    static constexpr int NOT_OWNED = -1;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Also clears the tick, the dimming and the lock.
    void Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity, CharacterType characterType,
               int level, int rank);
    /// For a piece that has just gained a rank: its newest star spins in.
    void SetupOnFuse(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                     CharacterType characterType, int level, int rank);
    void UpdateImage();
    void ActiveItem(bool isActive);
    void ActiveFlashImage(bool isShown);
    void SetSelect(bool isSelected);
    void SetLockCombine(bool isLock);
    void ShowContent(bool isShow);
    void SetOnClickCallback(Action callback) { m_OnClickCallback = std::move(callback); }

    virtual void OnClick() { m_OnClickCallback(); }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit();
    virtual void DoHoverDefault();

    int m_InventoryID = 0;
    int m_DeviceID = 0;
    int m_Rank = 0;
    int m_Level = 0;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    Rarity m_Rarity = Rarity::COMMON;
    CharacterType m_CharacterType = CharacterType::ALL;
    Ref<Image> m_ImageItem;
    Ref<Image> m_ImageRarity;
    Ref<Image> m_ImageHeroIcon;
    Ref<Label> m_TextID;
    Ref<Label> m_TextLevel;
    Ref<Node> m_PanelStar;
    std::vector<Ref<Node>> m_Stars;
    Ref<Node> m_PanelLock;
    /// By rarity, from common.
    std::vector<std::string> m_RaritySprites;
    /// By the hero's number; the first is unused.
    std::vector<std::string> m_HeroIconSprite;
    Ref<Node> m_SelectedTick;
    Ref<Node> m_PanelDeactive;
    Ref<Node> m_ContentParent;
    Ref<Node> m_FlashImage;
    Action m_OnClickCallback;
    bool IsActive = true;
    bool IsLock = false;

private:
    void Fill(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity, CharacterType characterType,
              int level, int rank);
};

/// The cell of a piece in the menu, such as a spare piece in the inventory's grid.
class UIItemMenu final : public UIItem {};

/// A slot that empties itself when its cell is tapped.
class UIItemSlot final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity, CharacterType characterType,
               int level, int rank);
    void OnClearSlot();

    bool IsFill = false;
    Ref<UIItem> m_UIItem;
};

/// Lets the clip of a rank-up tell the moment at which the picture changes, by its event "UpdateImage".
class UIItemFlashChange final : public Component {
public:
    void Expose(Operations& operations) override;
    void UpdateImage();
};

/// Marks a node that shows a piece together with its gears.
class UIItemAndGear final : public Component {};

}  // namespace qv
