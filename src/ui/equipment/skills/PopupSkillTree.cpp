/*
 * Draws a board of skills and sells the next level of the selected one for gold and skill points.
 * ReloadBoard ties the cells to their board entries and to the profile's skills. OnSkillSelected
 * then stores the selected skill with its price and fills the details, and OnSkillUpgrade opens
 * the confirm panel, which OnConfirmLearn or OnCancelLearn closes. These steps share the selected
 * cell, the selected skill and the two costs, so the board must be loaded before a selection, and
 * a selection made before a payment.
 */
#include "ui/equipment/skills/PopupSkillTree.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/heroes/SkillConfig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/online/AnalysticManager.h"
#include "profile/PlayerProfile.h"
#include "ui/equipment/EquipmentUi.h"

namespace qv {

using namespace EquipmentUi;

namespace {

std::string LevelOfMost(int level) {
    return std::to_string(level) + "/" + std::to_string(SkillConfig::MAX_LEVEL);
}

}  // namespace

REGISTER_COMPONENT(UISkill);
REGISTER_COMPONENT(UISkillTreeDetails);
REGISTER_COMPONENT(PopupSkillTree);

void UISkill::Describe(Fields& fields) {
    fields("m_ID", m_ID);
    fields("m_SkillID", m_SkillID);
    fields("m_LevelText", m_LevelText);
    fields("m_SkillImg", m_SkillImg);
    fields("m_Pointer", m_Pointer);
    fields("m_Button", m_Button);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_FaderNonActive", m_FaderNonActive);
}

void UISkill::SetupSkillAction(Action action) {
    // ReloadBoard calls this again on the same cell at each reload, so the handler of the last
    // reload is removed before the new one is added.
    m_Button->m_OnClick.Clear();
    GUIManager::AddClickEvent(m_Button, std::move(action));
}

void UISkill::SetItemSKillImage(const std::string& sprite) {
    m_SkillImg->SetSprite(sprite);
}

void UISkill::OnSelect() {
    Show(m_Pointer, true);
}

void UISkill::OnNonSelect() {
    Show(m_Pointer, false);
}

void UISkill::SkillActive() {
    Show(m_FaderNonActive, false);
}

void UISkill::SkillNonActive() {
    Show(m_FaderNonActive, true);
    if (m_ButtonUpgrade) Show(m_ButtonUpgrade, false);
}

namespace {

// The level text may stand on a plate of its own, which goes with it.
Ref<Node> LevelPlate(const UISkill& cell) {
    // A label that hangs directly on the cell has no plate. Its parent is then the cell, and
    // returning that would hide the whole skill, so the label's own node is returned.
    const Ref<Node> parent = cell.m_LevelText->Self().Parent();
    return parent == cell.GetNode() ? cell.m_LevelText->GetNode() : parent;
}

}  // namespace

void UISkill::UpdateLevelUI(int level) {
    Show(LevelPlate(*this), true);
    Show(m_LevelText, true);
    m_LevelText->SetText(LevelOfMost(level));
}

void UISkill::DisableLevelUI() {
    Show(LevelPlate(*this), false);
}

const SkillConfig* UISkill::GetSkillConfig() const {
    return m_SkillOnBoard ? m_SkillOnBoard->SkillConfig() : nullptr;
}

void UISkillTreeDetails::Describe(Fields& fields) {
    fields("m_ImageSkill", m_ImageSkill);
    fields("m_TextSkillPoint", m_TextSkillPoint);
    fields("m_TextSkillDescription", m_TextSkillDescription);
}

void UISkillTreeDetails::Setup(int skillID, const std::string& sprite, int level, const SkillConfig* config) {
    m_SkillID = skillID;
    m_ImageSkill->SetSprite(sprite);
    m_TextSkillPoint->SetText(LevelOfMost(level));
    // A skill at level 0 is described with its level 1 value, so the text tells what the first
    // level would give. Without a config the description is empty.
    const float value = config ? config->GetValue(std::max(level, 1)) : 0;
    m_TextSkillDescription->SetText(config ? config->GetDescription({value}) : "");
}

void PopupSkillTree::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_PanelConfirmLearnSkill", m_PanelConfirmLearnSkill);
    fields("m_ImageConfirmSkill", m_ImageConfirmSkill);
    fields("m_UISkills", m_UISkills);
    fields("m_UISkillTree1", m_UISkillTree1);
    fields("m_UISkillTree2", m_UISkillTree2);
    fields("m_UISkillTree3", m_UISkillTree3);
    fields("m_UISkillTreeDetails", m_UISkillTreeDetails);
    fields("m_TextGoldCost", m_TextGoldCost);
    fields("m_TextSkillCost", m_TextSkillCost);
    fields("m_TextSkillName", m_TextSkillName);
    fields("m_TextSkillPointRemain", m_TextSkillPointRemain);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ResetSkillPoint", m_ResetSkillPoint);
    fields("m_PanelCost", m_PanelCost);
}

void PopupSkillTree::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("OnConfirmLearn", [this] { OnConfirmLearn(); });
    operations("OnCancelLearn", [this] { OnCancelLearn(); });
    operations("ResetSkill", [this] { ResetSkill(); });
}

void PopupSkillTree::OnCreate() {
    m_ID = UIID::POPUP_SKILLTREE;
    Init(false);
}

void PopupSkillTree::OnFirstFrame() {
    UICanvas::OnFirstFrame();
    // m_SelectedSkill is read at the tap and not here, so one handler serves whatever is selected
    // by then.
    GUIManager::AddClickEvent(m_ButtonUpgrade, {this, [this] { OnSkillUpgrade(m_SelectedSkill); }});
}

void PopupSkillTree::Setup() {
    m_HeroSkillOnBoard = &GameData::Instance()->GetCharacterSkill();
    // ReloadBoard links the cells to their board entries, so it has to run before the pictures are
    // set below and before the first skill is selected.
    ReloadBoard();
    EventManager::TriggerEvent(Event::UPDATE_CHARACTER);
    Show(m_PanelConfirmLearnSkill, false);
    for (const Ref<UISkill>& cell : m_UISkills) {
        if (cell->m_SkillOnBoard) {
            cell->SetItemSKillImage(SpriteManager::Instance()->GetSkillSprite(cell->m_SkillOnBoard->skillSpriteName));
        }
    }
    OnSkillSelected(FIRST_SKILL);
}

void PopupSkillTree::ReloadBoard() {
    // ResetSkill can lead here before Setup has run.
    if (!m_HeroSkillOnBoard) m_HeroSkillOnBoard = &GameData::Instance()->GetCharacterSkill();
    const PlayerProfile& profile = Profile();
    for (const Ref<UISkill>& cell : m_UISkills) {
        // Both links are cleared before the search, so that a skill gone from the profile, as
        // after ResetSkill, is covered again. The match is on m_ID, not m_SkillID. This link is a
        // raw pointer into the game data's list and holds just as long as that list stays in
        // place.
        cell->m_SkillOnBoard = nullptr;
        for (const SkillOnBoard& entry : *m_HeroSkillOnBoard) {
            if (entry.id == cell->m_ID) cell->m_SkillOnBoard = &entry;
        }
        cell->m_SkillData = nullptr;
        if (cell->m_ButtonUpgrade) Show(cell->m_ButtonUpgrade, false);
        for (const auto& skill : profile.GetSkillTreeData()) {
            if (skill->id == cell->m_ID) cell->m_SkillData = skill;
        }
        if (cell->m_SkillData) {
            cell->SkillActive();
            cell->UpdateLevelUI(cell->m_SkillData->p);
        } else {
            cell->SkillNonActive();
            cell->DisableLevelUI();
        }
        cell->SetupSkillAction({this, [this, id = cell->m_ID] { OnSkillSelected(id); }});
    }
    m_TextSkillPointRemain->SetText(std::to_string(profile.GetSkillPoint()));
}

// Tests the costs that OnSkillSelected stored last, so the skill to be paid for must be the one
// selected.
bool PopupSkillTree::CanPay() const {
    const PlayerProfile& profile = Profile();
    return profile.IsEnoughSkillPoint(m_SkillPointCost) && profile.IsEnoughGold(m_GoldCost);
}

void PopupSkillTree::OnSkillSelected(int skillID) {
    const GameData& data = *GameData::Instance();
    const PlayerProfile& profile = Profile();
    for (const Ref<UISkill>& cell : m_UISkills) {
        if (cell->m_ID != skillID) {
            cell->OnNonSelect();
            continue;
        }
        if (cell->m_SkillData) {
            m_SelectedSkill = cell->m_SkillData;
            // The price is that of the next level: a skill at 4 looks up 5. Where there is no
            // entry, nothing further can be bought, so the cost panel is hidden and the button
            // disabled.
            const TalentUpgradePrice* price = data.GetTalentUpgradePriceConfig(m_SelectedSkill->p + 1);
            Show(m_PanelCost, price != nullptr);
            if (price) {
                m_GoldCost = price->price;
                m_SkillPointCost = price->point;
                const bool hasGold = profile.IsEnoughGold(m_GoldCost);
                const bool hasPoints = profile.IsEnoughSkillPoint(m_SkillPointCost);
                ShowPrice(m_TextGoldCost, m_GoldCost.ToString3(), hasGold);
                ShowPrice(m_TextSkillCost, std::to_string(m_SkillPointCost), hasPoints);
                m_ButtonUpgrade->SetInteractable(hasGold && hasPoints);
            } else {
                m_ButtonUpgrade->SetInteractable(false);
            }
        } else {
            // A skill of a branch not reached yet shows what its first level would cost.
            m_SelectedSkill = nullptr;
            if (const TalentUpgradePrice* first = data.GetTalentUpgradePriceConfig(1)) {
                m_GoldCost = first->price;
                m_SkillPointCost = first->point;
            }
            Show(m_PanelCost, true);
            ShowPrice(m_TextGoldCost, m_GoldCost.ToString3(), true);
            ShowPrice(m_TextSkillCost, std::to_string(m_SkillPointCost), true);
            // There is no SkillData to raise here, so the button stays off even when the balance
            // would cover the price.
            m_ButtonUpgrade->SetInteractable(false);
        }
        m_TextGoldCost->SetText(m_GoldCost.ToString3());
        m_TextSkillCost->SetText(std::to_string(m_SkillPointCost));
        cell->OnSelect();
        m_UISelectedSkill = cell;
    }
    // Null until some cell has matched. If an unknown id comes after a known one, the details of
    // the earlier cell are drawn again.
    if (!m_UISelectedSkill) return;
    const std::string sprite =
        m_UISelectedSkill->m_SkillOnBoard
            ? SpriteManager::Instance()->GetSkillSprite(m_UISelectedSkill->m_SkillOnBoard->skillSpriteName)
            : "";
    const int level = m_UISelectedSkill->m_SkillData ? m_UISelectedSkill->m_SkillData->p : 0;
    m_UISkillTreeDetails->Setup(m_UISelectedSkill->m_SkillID, sprite, level, m_UISelectedSkill->GetSkillConfig());
}

void PopupSkillTree::OnSkillUpgrade(const std::shared_ptr<SkillData>& skill) {
    if (!skill || !CanPay()) return;
    // Brings the stored costs up to date before the panel opens. The argument may be
    // m_SelectedSkill itself, which this call assigns anew, so it is not read afterwards.
    OnSkillSelected(skill->id);
    Show(m_PanelConfirmLearnSkill, true);
    m_ImageConfirmSkill->SetSprite(m_UISelectedSkill->m_SkillImg->Sprite());
}

// The price is tested again here: the balance may have changed since the panel opened, and a refused payment must
// not raise the skill.
void PopupSkillTree::OnConfirmLearn() {
    Show(m_PanelConfirmLearnSkill, false);
    // The selected cell and skill must belong together. Selecting a covered cell sets
    // m_SelectedSkill to null, which ends the purchase here.
    if (!m_UISelectedSkill || !m_SelectedSkill || m_SelectedSkill->id != m_UISelectedSkill->m_ID) return;
    PlayerProfile& profile = Profile();
    if (CanPay()) {
        // Both costs are charged before OnSkillSelected replaces them with those of the following
        // level. Going from level 4 to 5, the level 5 price is paid, and after the upgrade the
        // level 6 price is stored.
        profile.SpendSkillPoint(m_SkillPointCost);
        profile.ConsumeGold(m_GoldCost);
        const int level = profile.UpgradeSkillDataByID(m_SelectedSkill->id);
        OnSkillSelected(m_SelectedSkill->id);
        AnalysticManager::Instance()->LogLearnSkillPoint(level, m_SelectedSkill->id);
        ProfileManager::Instance()->SaveData(false);
    }
    ReloadBoard();
    EventManager::TriggerEvent(Event::UPDATE_CHARACTER);
    EventManager::TriggerEvent(Event::UPDATE_EQUIPMENT);
    ReloadBoard();
    // ReloadBoard redraws the cells and the remaining points but not the price or the details, so
    // the selection is repeated last.
    OnSkillSelected(m_SelectedSkill->id);
}

void PopupSkillTree::OnCancelLearn() {
    Show(m_PanelConfirmLearnSkill, false);
}

void PopupSkillTree::ResetSkill() {
    Profile().ResetSkillData();
    ReloadBoard();
    // Also replaces m_SelectedSkill, which would otherwise keep the forgotten SkillData alive and
    // offer it for an upgrade.
    OnSkillSelected(FIRST_SKILL);
}

}  // namespace qv
