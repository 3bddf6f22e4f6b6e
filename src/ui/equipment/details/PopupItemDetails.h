#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/kinds/Rarity.h"
#include "data/equipment/StatConfig.h"
#include "profile/tutorial/TutorialType.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Animator;
class Button;
class EquipmentConfigData;
class EquipmentItemData;
class Image;
class Label;
class RectTransform;
class UIItem;
class UIPanelAbility;
class UIPanelGear;
class UIProgressBar;
class UIStat;

/// One piece of equipment in full: its headline stats, rank abilities, special ability, level and gears, with the
/// actions on an owned piece: level it up, wear it, fuse it, lock it against fusing.
class PopupItemDetails final : public UICanvas {
public:
    /// The first upgrades of a profile's life cost nothing.
    static constexpr int FREE_UPGRADES = 3;
    static constexpr int WING_HERO_LEVEL = 10;
    static constexpr float TUTORIAL_DELAY = 0.1f;
    static constexpr int LAYOUT_FRAMES = 5;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnOpened() override;
    void OnClose() override;

    void Setup(int inventoryID, CharacterType selectedCharacter, bool useButton);
    /// A piece of the catalogue, at level 1 and rank 1, without actions.
    void SetupShowItem(int itemID, EquipmentType equipmentType);
    /// After a level-up: the stats count up to their new values.
    void SetupUpgrade(int inventoryID, bool useButton);
    void OnSelectItem(int id);
    void UpdateStats();
    /// The stat lines count up to the values just computed.
    void UpdateStats2() { ShowStats(true); }
    void UpdateAbility() {}

    void OnUpgrade();
    void OnUsingItem();
    void OnOpenFuse();
    void OnLockCombine();
    void OnConfirmYes();
    void OnConfirmNo() {}
    void OnConfirmOK() {}

    const BigNumber& UpgradePrice() const { return m_UpgradePrice; }
    const std::vector<StatConfig>& CurrentStats() const { return m_CurrentStat; }
    int InventoryID() const { return m_InventoryID; }

    int firstCheck = 0;

private:
    void ShowHeader(bool isTinted);
    void UpdateEquipmentInfo();
    void UpdateWeaponInfo(std::vector<StatConfig>& abilities);
    void UpdateOutfitInfo(std::vector<StatConfig>& abilities);
    void UpdateSpecialAbility();
    void UpdateUpgradeStatus();
    void UpdateUseButton();
    void UpdateButtonLockCombine();
    /// At once, or counting up from the values shown.
    void ShowStats(bool isCounting);
    bool IsUpgradeFree() const;
    Routine OfferTutorialLater(TutorialType type);
    Routine OfferFirstTutorial();
    Routine PointAtCloseLater();

    Ref<UIItem> m_UIItem;
    Ref<Label> m_TextItemName, m_TextRarity, m_TextClassName, m_TextPrice, m_TextItemType, m_TextRequireHeroLevel;
    Ref<Label> m_TextSpecAbilityName, m_TextSpecAbilityDes;
    Ref<Image> m_ImageBG, m_ImageRarity, m_ImageSpecialAbility, m_ImageLockStatus, m_ImageButtonLockStatus;
    Ref<Animator> m_LevelUpFx;
    Ref<UIProgressBar> m_UILevelProgress;
    Ref<UIPanelAbility> m_UIPanelAbility;
    std::vector<Ref<UIStat>> m_UIStats;
    std::vector<std::string> m_BGSprites, m_RaritySprites;
    std::vector<std::string> m_LockSprites, m_ButtonLockSprites;
    Ref<Button> m_ButtonUpgrade, m_ButtonUse, m_ButtonFuse, m_ButtonLockCombine;
    Ref<Node> m_PanelMax, m_ImageSelectSkillPoint, m_PanelRequiredHeroLevel, m_PanelSpecialAbility;
    /// The burst of sparks of a level-up.
    Ref<Animator> m_EffectLevelUp;
    Ref<UIPanelGear> m_UIPanelGear;
    int m_ItemConfigID = 0;
    int m_InventoryID = -1;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    CharacterType m_CharacterType = CharacterType::NONE;
    int m_Level = 1;
    Rarity m_Rarity = Rarity::COMMON;
    int m_Rank = 1;
    const EquipmentConfigData* m_DataConfig = nullptr;
    std::shared_ptr<EquipmentItemData> m_EquipItemData;
    bool hasUseButton = false;
    std::vector<StatConfig> m_CurrentStat;
    bool IsNeedToUpdateUI = false;
    BigNumber m_UpgradePrice;
    Ref<RectTransform> m_ContentSizeFitter, m_ContentSizeFitter2;
};

}  // namespace qv
