#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Button;
class Label;

/// After a sign-in, sets the account's progress beside the device's and lets the player choose one.
class UIPanelConfirmLogin final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// The settings popup switches it on only for an account without a backup.
    void OnEnable() override { ShowConfirm(); }

    void ShowConfirm();
    void ShowConfirmServerAccountPopup();
    void ConfirmServer();
    void ConfirmDevice();
    void ConfirmNewAccount();

private:
    void ShowDeviceSide(bool hasServerCopy);

    Ref<Label> m_LevelDevice;
    Ref<Label> m_LevelServer;
    Ref<Label> m_TextGemDevice;
    Ref<Label> m_TextGemServer;
    Ref<Label> m_TextGoldDevice;
    Ref<Label> m_TextGoldServer;
    Ref<Button> m_ButtonDevice;
    Ref<Button> m_ButtonServerAccount;
    Ref<Button> m_ButtonNewAccount;
};

}  // namespace qv
