#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "engine/scene/Callback.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class Image;
class Label;
class SkillOnBoard;
struct SkillConfig;
struct SkillData;

/// One skill on the board: its picture, its level, and a cover while it is not learnt yet.
class UISkill final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetupSkillAction(Action action);
    void SetItemSKillImage(const std::string& sprite);
    void OnSelect();
    void OnNonSelect();
    void SkillActive();
    void SkillNonActive();
    void UpdateLevelUI(int level);
    void DisableLevelUI();
    /// Null while the cell names no skill.
    const SkillConfig* GetSkillConfig() const;

    const SkillOnBoard* m_SkillOnBoard = nullptr;
    std::shared_ptr<SkillData> m_SkillData;
    int m_ID = 0;
    int m_SkillID = 0;
    Ref<Label> m_LevelText;
    Ref<Image> m_SkillImg;
    Ref<Node> m_Pointer;
    Ref<Button> m_Button, m_ButtonUpgrade;
    Ref<Node> m_FaderNonActive;
};

/// What the selected skill does at its level.
class UISkillTreeDetails final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int skillID, const std::string& sprite, int level, const SkillConfig* config);

private:
    Ref<Image> m_ImageSkill;
    Ref<Label> m_TextSkillPoint, m_TextSkillDescription;
    int m_SkillID = 0;
};

/// The talent board that all heroes share: skill points and gold raise each skill by a level, up to 20.
class PopupSkillTree final : public UICanvas {
public:
    static constexpr int FIRST_SKILL = 11;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void Setup();
    void OnSkillSelected(int skillID);
    void OnSkillUpgrade(const std::shared_ptr<SkillData>& skill);
    void OnConfirmLearn();
    void OnCancelLearn();
    /// A developer aid: forgets every skill, and gives nothing back.
    void ResetSkill();

    Ref<UISkill> SelectedCell() const { return m_UISelectedSkill; }
    const BigNumber& GoldCost() const { return m_GoldCost; }
    int SkillPointCost() const { return m_SkillPointCost; }

private:
    void ReloadBoard();
    bool CanPay() const;

    const std::vector<SkillOnBoard>* m_HeroSkillOnBoard = nullptr;
    Ref<Node> m_PanelConfirmLearnSkill;
    Ref<Image> m_ImageConfirmSkill;
    std::vector<Ref<UISkill>> m_UISkills, m_UISkillTree1, m_UISkillTree2, m_UISkillTree3;
    Ref<UISkill> m_UISelectedSkill;
    Ref<UISkillTreeDetails> m_UISkillTreeDetails;
    Ref<Label> m_TextGoldCost, m_TextSkillCost, m_TextSkillName, m_TextSkillPointRemain;
    Ref<Button> m_ButtonUpgrade, m_ResetSkillPoint;
    Ref<Node> m_PanelCost;
    int m_SkillPointCost = 1;
    BigNumber m_GoldCost = BigNumber(5000);
    std::shared_ptr<SkillData> m_SelectedSkill;
};

}  // namespace qv
