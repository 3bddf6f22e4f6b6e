/*
 * Connects five buttons to their click handlers and can grey out the one for the current state.
 * Setting `m_CurrentState` has no effect on the buttons until `UpdateButtonState` is called.
 */
#include "ui/shell/menu/PanelMainButton.h"

#include <map>

#include "engine/ui/Button.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(PanelMainButton);

void PanelMainButton::Describe(Fields& fields) {
    fields("m_ButtonBox", m_ButtonBox);
    fields("m_ButtonInventory", m_ButtonInventory);
    fields("m_ButtonLevel", m_ButtonLevel);
    fields("m_ButtonMission", m_ButtonMission);
    fields("m_ButtonShop", m_ButtonShop);
    fields("m_CurrentState", m_CurrentState);
}

void PanelMainButton::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonBox, this, &PanelMainButton::OnOpenBox);
    GUIManager::AddClickEvent(m_ButtonInventory, this, &PanelMainButton::OnOpenInventory);
    GUIManager::AddClickEvent(m_ButtonLevel, this, &PanelMainButton::OnOpenLevel);
    GUIManager::AddClickEvent(m_ButtonMission, this, &PanelMainButton::OnOpenMission);
    GUIManager::AddClickEvent(m_ButtonShop, this, &PanelMainButton::OnOpenShop);
}

void PanelMainButton::UpdateButtonState() {
    const std::map<UIID, Ref<Button>> buttons = {
        {UIID::POPUP_BOX, m_ButtonBox},     {UIID::POPUP_INVENTORY, m_ButtonInventory},
        {UIID::POPUP_LEVEL, m_ButtonLevel}, {UIID::POPUP_MISSION, m_ButtonMission},
        {UIID::POPUP_SHOP, m_ButtonShop},
    };
    // Without this test a state that has no button, such as the initial `PANEL_INGAME`, would
    // match none of the five and enable them all.
    if (!buttons.contains(m_CurrentState)) return;
    // With `POPUP_SHOP` as the state, the shop button goes off and the other four go on.
    for (const auto& [state, button] : buttons) button->SetInteractable(state != m_CurrentState);
}

}  // namespace qv
