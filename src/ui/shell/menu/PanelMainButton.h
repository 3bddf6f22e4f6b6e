#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/UIID.h"

namespace qv {

class Button;

/// A bar of five buttons that lead nowhere; the menu uses the tab bar instead.
class PanelMainButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void OnOpenBox() {}
    void OnOpenInventory() {}
    void OnOpenLevel() {}
    void OnOpenMission() {}
    void OnOpenShop() {}
    /// Disables the button of `m_CurrentState` and enables the others. A state without a button changes nothing.
    void UpdateButtonState();

    UIID m_CurrentState = UIID::PANEL_INGAME;

private:
    Ref<Button> m_ButtonBox, m_ButtonInventory, m_ButtonLevel, m_ButtonMission, m_ButtonShop;
};

}  // namespace qv
