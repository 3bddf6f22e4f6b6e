#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class CourierDataConfig;
class Image;
class Label;
class UIProgressBar;

/// One courier in the list: its picture, its level, and a lock while it is not bought.
class UICourierItemGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(std::shared_ptr<CourierDataConfig> courier, Action onClick);
    void UpdateData();
    void UpdateLevelText();
    void OnSelect();
    void OnDeSelect();
    bool IsSelected() const;
    void SetLock(bool isUnlocked);

    std::shared_ptr<CourierDataConfig> data;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_Level;
    Ref<Button> m_Button;
    Ref<Node> m_Selector, m_Lock;
};

/// Shows a courier's model in the form of its level: on foot, then flying from the last level.
void ActiveCourierForm(Ref<Node> model, int level);

/// Every courier: buy a locked one, feed an owned one up to its last level, and send one along into matches.
class PopupCourier final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void Setup();
    void OnClickItem(int id);
    void UpdateUICourier();
    void UpdateUIPanel(std::shared_ptr<CourierDataConfig> courier);
    void OnUpgrade();
    void OnBuyGoldCourier();
    void OnBuyGemCourier();
    void EquipCourier();
    /// True shows the models, false hides them under a message.
    void Deactive3DObject(bool isShown);
    void OnConfirmYes();
    void OnConfirmYesGoFood();
    void OnConfirmNo();
    void OnConfirmOK();
    void ActiveSelectedPetIntro();

    int CurrentCourierID() const { return currentIndexSelect; }

private:
    Ref<UICourierItemGroup> SelectedCell() const;
    void Warn(int messageID, void (PopupCourier::*onYes)());

    std::vector<std::pair<Ref<UICourierItemGroup>, Ref<Node>>> m_Dic;
    std::vector<Ref<Node>> m_ObjCourier, m_PetIntroModel;
    int currentIndexSelect = 1;
    bool firstTimeOpen = true;
    Template m_StudioPrefab;
    Ref<Node> m_Studio;
    Ref<Label> m_TextSpeed, m_TextVision, m_TextFood, m_TextName, m_TextLevel, m_TextUpgradeCost, m_TextGoldPrice,
        m_TextGemPrice, m_TextEquip, m_TextRarity;
    Ref<Image> m_ImageRarity;
    std::vector<std::string> m_SpriteRarity;
    Ref<Button> m_ButtonUpgrade, m_ButtonBuyGold, m_ButtonBuyGem, m_ButtonEquip;
    Ref<Node> Maximum, Upgradeable, m_UpgradeEffect, m_Blocker, m_ListParent;
    Ref<UIProgressBar> m_LevelProgress;
    Template m_CellPrefab;
};

/// The menu's copy of the courier that goes along into matches.
class UICourierManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void UpdateCourierUI();

private:
    std::vector<Ref<Node>> m_ObjCourier;
};

}  // namespace qv
