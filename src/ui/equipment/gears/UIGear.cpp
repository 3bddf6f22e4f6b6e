/*
 * Draws one gear slot: icon, level frame, level number and lock. One Setup takes the gear itself
 * and treats none as a locked, empty slot; the other takes just a kind, for previews.
 */
#include "ui/equipment/gears/UIGear.h"

#include "core/registries/SpriteManager.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "data/equipment/GearData.h"
#include "data/equipment/GearDataConfig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Animator.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(UIGear);

void UIGear::Describe(Fields& fields) {
    fields("m_ImageGear", m_ImageGear);
    fields("m_ImageGearBorder", m_ImageGearBorder);
    fields("m_PanelLock", m_PanelLock);
    fields("m_ButtonClick", m_ButtonClick);
    fields("m_TextLevel", m_TextLevel);
    fields("m_NonGearSprite", m_NonGearSprite);
    fields("m_Animator", m_Animator);
}

// The button is optional, so a view that just displays a gear can go without it.
void UIGear::OnCreate() {
    if (m_ButtonClick) GUIManager::AddClickEvent(m_ButtonClick, this, &UIGear::OnClick);
}

void UIGear::Setup(std::shared_ptr<GearData> gear, int slotID, Callback<int> onClick) {
    m_SlotID = slotID;
    m_GearData = std::move(gear);
    m_OnClick = std::move(onClick);
    SetLock(!m_GearData);
    if (!m_GearData) {
        m_ImageGear->SetSprite(m_NonGearSprite);
        ShowFrame(1);
        m_TextLevel->SetText("");
        return;
    }
    // Fix runs before the level and kind are read, so what is shown is the gear's state after it.
    m_GearData->Fix();
    m_Level = m_GearData->l;
    ShowIcon(m_GearData->i);
    ShowFrame(m_Level);
    m_TextLevel->SetText(ToText(m_Level));
}

// The level is ignored, and the frame and level text stay as they were; PopupUpgradeGear shows the
// levels in labels of its own.
void UIGear::Setup(int gearID, int /*level*/, int slotID, Callback<int> onClick) {
    m_SlotID = slotID;
    m_OnClick = std::move(onClick);
    ShowIcon(gearID);
    SetLock(false);
}

void UIGear::SetLock(bool isLocked) {
    m_PanelLock->SetActive(isLocked);
}

void UIGear::SetTriggerAnimator(std::string_view trigger) {
    m_Animator->SetTrigger(trigger);
}

void UIGear::ShowIcon(int gearID) {
    // A kind with no config gets the same picture as an empty slot.
    const GearDataConfig* config = GameData::Instance()->GetGearConfigData(gearID);
    m_ImageGear->SetSprite(config ? SpriteManager::Instance()->GetGearSprite(config->GetGearSpriteName())
                                  : m_NonGearSprite);
}

// The border follows the rarity that belongs to the level, so an empty slot passes 1.
void UIGear::ShowFrame(int level) {
    m_ImageGearBorder->SetSprite(SpriteManager::Instance()->GetGearBorderSprite(GameData::GetGearRarityByLevel(level)));
}

}  // namespace qv
